#pragma once

#include "roads/ramp/CurveCarrier.h"

namespace vorrkal {

/// Jumps the balls of a throw over a gap.
class Ramp : public CurveCarrier {
public:
    Curve combineCurve;  ///< How much of the sideways pull acts, over progress.

private:
    float Lift() const override { return 1; }
    void Blend(Vec3& pull, float progress) const override;
    void OnFirstCatch() override;
    void OnStreamStart() override;
    void CleanUp() override;

    bool pullsAlongX = false;
};

/// Blows the balls of a throw up and over what stands on the road, and sets them down beyond it. It shows its wind
/// as it starts and hides it a while after the first arrival.
class FanZone : public CurveCarrier {
public:
    static constexpr float kDropReach = 10;  ///< How far below its end point the fan looks for the ground.
    static constexpr float kHideAfter = 3;   ///< Seconds from the rig's hand-back to hiding the wind.

    Subject<> onShowElements, onHideElements;
    bool IsEndPointDetected() const { return isEndPointDetected; }

private:
    void OnStart() override;
    void OnEnable() override;
    float Lift() const override { return 0; }
    void OnStreamStart() override;
    void CleanUp() override;
    /// Puts the end point on the ground below it, once an enable.
    void DropEndPoint();

    bool isEndPointDetected = false;
};

}  // namespace vorrkal
