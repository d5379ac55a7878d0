#pragma once

#include "engine/tween/Tween.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

/// Level files store these numbers.
enum class TweenAnimationType { None, Move, LocalMove, Rotate, LocalRotate, Scale };

struct DOAnimationData {
    TweenAnimationType animationType = TweenAnimationType::None;
    RotateMode rotateMode = RotateMode::Shortest;
    float duration = 1;
    float delay = 0;
    int loopCount = 1;  ///< -1 is for ever.
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isRelative = false;
    Vec3 endValueV3;
    void Fields(auto& f) {
        f("animationType", animationType)("rotateMode", rotateMode)("duration", duration)("delay", delay);
        f("loopCount", loopCount)("loopType", loopType)("ease", ease)("isRelative", isRelative);
        f("endValueV3", endValueV3);
    }
};

/// Plays one tween on its object when it starts.
class TweenAnimation : public Component {
public:
    DOAnimationData settings;

private:
    void OnStart() override;
    Tween CreateTween();
};

/// Lets a level change the tween that an item plays.
class DOAnimationSetter : public Component, public ICustomData {
public:
    Ref<TweenAnimation> animation;

    void SetData(const std::string& data) override;
    std::string GetData() const override;
    void SetAnimation(const DOAnimationData& data) { animation->settings = data; }
};

}  // namespace vorrkal
