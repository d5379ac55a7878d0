#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The parts of a button in the road. Balls find its surface by their ground ray.
struct FloorButton {
    Ref<Transform> cap;
    Ref<ParticleSystem> buttonParticle, buttonClosedParticle;  ///< While it waits, and as it is pressed.
    Ref<Collider> buttonCollider;

    /// From now on, balls roll over its surface while they are inside `buttonCollider`.
    void CarryBalls(Owner owner) const;
    void Press() const;
};

/// The first ball of any type presses it.
class ButtonTrigger : public Component {
public:
    FloorButton button;

    void OnBallTriggered();

private:
    void OnCreate() override;

    bool isTriggered = false;
};

}  // namespace vorrkal
