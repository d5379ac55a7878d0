#pragma once

#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// The poses of the two rings and the entry, in world space, as a level file keeps them.
struct PortalGatewayData {
    float ToExitMoveTime = 0.5f;
    Vec3 EnterPosition, ExitPosition, ColliderCenter;
    Quat EnterRotation, ExitRotation, ThrowDirection;
    float ColliderRadius = 1;

    void Fields(auto& f) {
        f("ToExitMoveTime", ToExitMoveTime)("EnterPosition", EnterPosition)("EnterRotation", EnterRotation);
        f("ExitPosition", ExitPosition)("ExitRotation", ExitRotation)("ThrowDirection", ThrowDirection);
        f("ColliderCenter", ColliderCenter)("ColliderRadius", ColliderRadius);
    }
};

/// Pulls the balls that reach its entry ring in for a moment, then the camera flies to the exit ring and the same
/// number leaves it. Works once a level.
class PortalGateway : public Component, public ICustomData {
public:
    float toExitMoveTime = 0.5f;  ///< Seconds of the camera's flight to the exit.
    Ref<SphereCollider> sphereCollider;
    Ref<MeshRenderer> enterRenderer, exitRenderer;  ///< Their material's `progress` is the opening of the ring.
    Ref<Transform> enter, exit;
    Ref<Transform> throwDirection;                        ///< Balls leave along its forward.
    float portalStartSize = 0.25f, portalMinSize = 0.5f;  ///< The entry's opening as it closes.
    float portalMaxSize = 0.85f;                          ///< The rings' opening while the portal is open.

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    int EnteredBallCount() const { return enteredBallCount; }

private:
    PortalGatewayData CurrentData() const;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Activate();
    void TakeIn(Ball& ball);
    void ClosePortal(bool wait);
    void SpawnBalls();
    void OnReleased(const std::vector<Ref<Ball>>& balls);
    void SetOpening(MeshRenderer& ring, float opening) const;

    std::vector<Lease<Ball>> enteredBalls;
    int enteredBallCount = 0;
    bool active = false;
    bool canTakeBall = true;
    Tween portalCloseSequence;
};

}  // namespace vorrkal
