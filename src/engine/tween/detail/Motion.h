#pragma once

#include <optional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine::detail {

/// What tweens and sequences share: a delay, loops, an ease and callbacks.
class Motion {
public:
    Motion(Owner owner, double duration) : owner(owner), duration(std::max(duration, 0.0)) {}
    virtual ~Motion() = default;

    bool IsAlive() const { return !isKilled && owner.IsAlive(); }
    /// With its delay and its loops.
    double Length() const;
    /// Goes to that many seconds from the beginning of its delay. Callbacks run only on the way forward.
    void Seek(double seconds);
    /// Goes back to before its beginning.
    void Rewind();

    Owner owner;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    Curve curve;
    bool isRelative = false;
    bool isSpeedBased = false;
    std::optional<float> lookAhead;
    std::string id;
    Token target = Token::Ended();
    Tween::Callback onStart, onUpdate, onStepComplete, onComplete;

    bool usesRealTime = false;
    bool isPaused = false;
    bool isKilled = false;
    bool isNested = false;
    bool isComplete = false;
    double elapsed = 0;
    int completedLoops = 0;
    /// For a delayed call: when it is due, in real time.
    std::optional<double> due;

private:
    /// Takes the start values.
    virtual void Begin() {}
    /// 0 is the start and 1 the goal; eases and incremental loops go beyond.
    virtual void Show(double /*progress*/) {}
    /// Before a loop that restarts, and when rewound.
    virtual void Reset() {}

    void ShowLoop(int loop, double fraction);
    int LoopsDoneAt(double seconds) const;
    void Call(const Tween::Callback& callback) const;

    bool hasBegun = false;
};

/// Changes one value.
class Tweener : public Motion {
public:
    using Step = std::function<void(float progress)>;
    /// Reads the start values and returns what shows each moment.
    using Prepare = std::function<Step(Tweener&)>;

    Tweener(Owner owner, float seconds, Prepare prepare) : Motion(owner, seconds), prepare(std::move(prepare)) {}
    /// Turns a speed into a duration.
    void SetDistance(float distance) {
        if (isSpeedBased) duration = duration > 0 ? distance / duration : 0;
    }

private:
    void Begin() override { step = prepare(*this); }
    void Show(double progress) override { step(float(progress)); }

    Prepare prepare;
    Step step;
};

class Timeline : public Motion {
public:
    explicit Timeline(Owner owner) : Motion(owner, 0) { ease = Ease::Linear; }

    void Insert(double at, std::shared_ptr<Motion> motion);
    void Shift(double seconds);

    double lastAppendedAt = 0;

private:
    struct Entry {
        double at;
        std::shared_ptr<Motion> motion;
    };
    void Show(double progress) override;
    void Reset() override;

    std::vector<Entry> entries;  ///< In order of their start.
    double shownTime = 0;
};

class TweenRunner : public Object {
public:
    static TweenRunner& Instance();
    TweenRunner();

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> motion) {
        motions.push_back(motion);
        return motion;
    }
    void KillIf(const std::function<bool(const Motion&)>& matches);
    float timeScale = 1;  ///< Of every tween, on top of the game's time scale for those that follow it.

private:
    void Update();

    std::vector<std::shared_ptr<Motion>> motions;
};

}  // namespace engine::detail
