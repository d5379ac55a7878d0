#pragma once

#include "engine/particles/ParticleSystem.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Takes every ball but the player's.
class FishTrap : public Component {
public:
    /// With it a ball bursts and is lost; without, it is caught and shrinks away.
    Ref<ParticleSystem> TouchedVfx;
    Subject<> onBallTaken;

private:
    void OnTriggerEnter(Collider& other) override;
    void Burst(Ball& ball);
    static void Catch(Ball& ball);
};

}  // namespace vorrkal
