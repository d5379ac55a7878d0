#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace vorrkal {

class Ball;
class RoadPathHandler;

/// Moves the player rig: onto the ball while it is aimed, and along the road after the farthest ball during a throw.
class Follower : public Component {
public:
    Ref<Transform> cameraRoot;
    Ref<Transform> cameraTarget;
    Ref<Transform> indicator;  ///< Behind the ball, on the aim line.

    void Init();
    void MovePlayer();
    void MovePath();
    void Dispose() { move.End(); }

    void SetForceTargetBall(Ball& ball);
    void ResetForceTarget() { forceTargetBall = nullptr; }
    /// Tilts the view up, for the finish.
    void ChangeCameraAngle();
    Vec3 GetLookDirection() const;
    Transform& CameraTarget() const { return *cameraTarget; }

private:
    void OnCreate() override;
    void OnDisable() override { Dispose(); }
    void StartMove(void (Follower::*step)());
    const Ball* FollowedPlayerBall() const;
    void FaceRoadAhead(const Ball& ball);
    void FollowPlayerBall();
    void FollowFarthestBall();
    void MoveByDistance(Vec3 followed, float distance);
    void ApplyCameraOffsets();

    Ref<RoadPathHandler> road;
    Lease<Ball> forceTargetBall;
    Subscription move;
    bool isFinished = false;
    bool controlCameraTarget = true;
};

}  // namespace vorrkal
