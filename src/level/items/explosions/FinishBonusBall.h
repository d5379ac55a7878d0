#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "engine/physics/Collider.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The road's side of the finish-ball booster: a big ball that bursts into a multiple of the ball-count upgrade. It
/// exists only while the booster is on, from its start level, and outside challenge and boss levels. The first one
/// the player meets is live; every later one is dormant until `OnFinishRWBallActivate`.
class FinishBonusBall : public Component {
public:
    Ref<GameObject> interactableObject;    ///< The live look.
    Ref<GameObject> uninteractableObject;  ///< The faded look, shown while dormant if the remote settings want it.
    Ref<Collider> collider;
    Subject<> onBurst;  ///< Just before it is hidden.

    bool IsLive() const { return isLive; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    static bool IsWanted();
    void SetLive(bool live);
    void SpawnBalls(Vec3 at);

    bool isLive = false;
};

}  // namespace vorrkal
