#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subject.h"

namespace engine {

enum class TouchPhase { Down, Move, Up, Cancel };
enum class Key { Backspace, Enter, Left, Right };

/// A finger on the screen, or the mouse while its button is held. Points are canvas pixels from the bottom left.
struct Finger {
    /// Real seconds after which a touch is no longer a tap.
    static constexpr float kTapThreshold = 0.2f;

    bool IsHeldPastTap() const { return age > kTapThreshold; }

    int id = 0;
    TouchPhase phase = TouchPhase::Down;  ///< The last thing that it did.
    Vec2 position, startPosition;
    Vec2 delta;     ///< Since the last frame.
    float age = 0;  ///< Real seconds since it went down.
    /// As it went down or up, before the UI reacted.
    bool isOverGui = false;
};

/// The fingers. Whatever plays the game feeds them with `Touch`; they change only in a frame's input phase.
class Input : public Object {
public:
    static Input& Instance();
    Input();

    /// Queues what a finger did. Anything but `Down` from a finger that is not down is ignored.
    void Touch(int id, TouchPhase phase, Vec2 canvasPoint);

    /// Oldest first. A finger that lifts stays in the list for that frame.
    const std::vector<Finger>& Fingers() const { return fingers; }
    /// The mean movement of the fingers since the last frame.
    Vec2 MeanDelta() const;

    /// `Clear` removes every listener at once; the canvas keeps working, since it listens to `onAnyTouch`.
    Subject<const Finger&> onFingerDown;
    Subject<const Finger&> onFingerUp;  ///< Also for a cancelled touch.

    /// Every change, before the two above.
    Subject<const Finger&> onAnyTouch;
    /// Set by the canvas.
    std::function<bool(Vec2 point)> overGuiTest;
    /// Set by the debug console: a touch that it takes never becomes a finger.
    std::function<bool(int id, TouchPhase phase, Vec2 point)> intercept;

    /// The keyboard, which only the debug console uses.
    Subject<const std::string&> onText;
    Subject<Key> onKey;

private:
    struct Event {
        int id;
        TouchPhase phase;
        Vec2 point;
    };

    void BeginFrame();
    void Handle(const Event& event);

    std::vector<Event> queue;
    std::vector<Finger> fingers;
};

/// The share of the remaining way that an approach at `rate` per second covers in `seconds`; 1 for a negative rate.
inline float DampenFactor(float rate, float seconds) { return rate < 0 ? 1 : 1 - std::exp(-rate * seconds); }

}  // namespace engine
