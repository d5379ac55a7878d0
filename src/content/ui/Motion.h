#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

/// Decorative motion, which runs on real time from the moment its object is shown. Each owns one property of the
/// object's Transform: put it on a wrapper when the rules move that property too.
namespace vorrkal::kit {

class Motion : public Component {
private:
    virtual void Pose(float seconds) = 0;
    void OnEnable() override;
    void OnUpdate() override;

    float age = 0;
};

/// Springs up to its full size.
class PopIn : public Motion {
    void Pose(float seconds) override;
};

/// Appears, slowly at first: a screen has a moment to arrange itself. Its object needs a CanvasGroup.
class FadeIn : public Motion {
    void Pose(float seconds) override;
};

/// Breathes, to draw the eye.
class Pulse : public Motion {
public:
    explicit Pulse(float amount = 0.05f) : amount(amount) {}

private:
    void Pose(float seconds) override;

    float amount;
};

/// Swings to and fro about its parent's centre.
class Sway : public Motion {
public:
    Sway(Vec2 reach, float period) : reach(reach), period(period) {}

private:
    void Pose(float seconds) override;

    Vec2 reach;
    float period;
};

/// Turns clockwise.
class Spin : public Motion {
public:
    explicit Spin(float degreesPerSecond = 20) : degreesPerSecond(degreesPerSecond) {}

private:
    void Pose(float seconds) override;

    float degreesPerSecond;
};

}  // namespace vorrkal::kit
