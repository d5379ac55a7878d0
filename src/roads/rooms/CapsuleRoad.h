#pragma once

#include "roads/rooms/RoomHolders.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// A closed glass capsule over the road. The first ball turns the aiming off and the camera onto it, and every ball is
/// pulled towards a point inside; once the balls are past the entry a door drops shut behind them. A while later the
/// floor of its front half breaks: the balls over it fall through and are lost, and those behind the middle go on along
/// the road. The first ball at the exit gives the aiming back, or else the broken floor does. It works once a scene.
class CapsuleRoad : public Component, public CapsuleHolder {
public:
    static constexpr float kPullImpulse = 10, kDropImpulse = 15, kTopSpeed = 35;
    static constexpr float kDoorSeconds = 1, kCameraSeconds = 0.75f, kUselessAfterSeconds = 2;

    Ref<GameObject> floor;
    std::vector<Ref<Transform>> floorPieces;
    Ref<Transform> door;
    Ref<Collider> ballDetectionCollider;
    Ref<Collider> exitCollider;
    Ref<Collider> pushCollider;  ///< Its forward is the way it pushes.
    float force = 12;
    Ref<Transform> insideBallTarget;
    Ref<Transform> cameraTarget;
    PhysicsMaterial defaultMaterial;
    PhysicsMaterial noBounceMaterial;

    bool IsDoorClosed() const { return isDoorClosed; }
    bool IsFloorOpened() const { return isFloorOpened; }
    const std::vector<Lease<Ball>>& Balls() const { return balls; }

private:
    void OnStart() override;
    void OnBallEntered(Collider& other);
    void OnCloseDoor();
    void StartFloorTimer();
    void BreakFloor();
    void OnFloorOpened();
    void Drop(Ball& ball);
    void OnPushBalls(Collider& other);
    void OnBallExit(Collider& other);
    void Deactivate();
    /// In front of the middle, it falls through the broken floor.
    bool IsOverFloor(const Ball& ball) const;

    std::vector<Lease<Ball>> balls;
    bool activated = false;
    bool isDoorClosed = false;
    bool isFloorOpened = false;
};

}  // namespace vorrkal
