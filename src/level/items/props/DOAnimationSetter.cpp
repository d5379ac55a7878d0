/*
 * Builds one tween from stored settings and starts it with the object, and lets level data replace
 * those settings. They are read once, at the start, so a change made later does not reach a tween
 * that already runs.
 */
#include "level/items/props/DOAnimationSetter.h"

#include "level/data/ItemSettings.h"

namespace vorrkal {

void TweenAnimation::OnStart() {
    const Tween motion = CreateTween();
    motion.SetDelay(settings.delay).SetLoops(settings.loopCount, settings.loopType).SetEase(settings.ease);
    // Makes the end value an offset from the start value.
    if (settings.isRelative) motion.SetRelative();
}

Tween TweenAnimation::CreateTween() {
    const Vec3 goal = settings.endValueV3;
    const float seconds = settings.duration;
    switch (settings.animationType) {
        case TweenAnimationType::Move: return tween::Move(this, transform, goal, seconds);
        case TweenAnimationType::LocalMove: return tween::LocalMove(this, transform, goal, seconds);
        case TweenAnimationType::Rotate: return tween::Rotate(this, transform, goal, seconds, settings.rotateMode);
        case TweenAnimationType::LocalRotate:
            return tween::LocalRotate(this, transform, goal, seconds, settings.rotateMode);
        case TweenAnimationType::Scale: return tween::Scale(this, transform, goal, seconds);
        // `None` or an unknown number gives an empty tween, on which `OnStart` still sets the
        // delay, loops and ease.
        default: return {};
    }
}

void DOAnimationSetter::SetData(const std::string& data) { SetAnimation(ReadItemSettings(data, animation->settings)); }

std::string DOAnimationSetter::GetData() const { return ToJsonText(animation->settings); }

}  // namespace vorrkal
