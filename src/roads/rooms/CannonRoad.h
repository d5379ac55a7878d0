#pragma once

#include "engine/animation/Animator.h"
#include "level/data/ItemContracts.h"
#include "level/floor/FloorPiece.h"
#include "roads/rooms/RoomHolders.h"

namespace vorrkal {

/// The settings text of a cannon road.
struct CannonRoadData {
    Vec3 vector3;  ///< The landing point, in the piece's space.
    std::string floorPieceData;
    int ballCount = 10;

    void Fields(auto& f) { f("vector3", vector3)("floorPieceData", floorPieceData)("ballCount", ballCount); }
};

/// A road piece with a cannon. The balls that roll in are pulled into its mouth and vanish; the first to arrive
/// starts the show: a row of balls in the cannon merges into one cannon ball, which flies in an arc to the landing
/// point and bursts into `ballCount` balls. The player has no control from the first ball in until just after the
/// burst.
class CannonRoad : public Component, public ICustomData, public SwallowingRoomHolder {
public:
    static constexpr int kMostBalls = 500;
    static constexpr float kInputBackDelay = 0.5f, kLandingLift = 2, kBurstDrop = 2;
    static constexpr float kCameraForceSeconds = 0.4f;
    static constexpr const char* MERGE_HASH = "MergeAndShoot";

    int ballCount = 10;
    Ref<Transform> cannonBall;  ///< Hidden until the shot.
    Ref<Transform> insidePoint, cameraPoint, targetMovePoint;
    float pullForce = 500, targetUp = 10, durationMultiplier = 0.02f;
    float aimWaitDuration = 1, mergeWaitDuration = 1, closeDistance = 3;
    Ref<FloorPiece> floorPiece;
    std::vector<Ref<Transform>> ballPoints;
    Ref<Transform> animatedCannonBall;
    Ref<Animator> cannonAnimator;

    std::string GetData() const override;
    void SetData(const std::string& data) override;

    HolderKind Kind() const override { return HolderKind::Cannon; }

    int DisplayBallCount() const { return int(spawnedBalls.size()); }
    bool IsShowStarted() const { return animationStarted; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;
    void Arrive(Ball& ball);
    void StartShow();
    void MakeDisplayBalls();
    void ClearDisplayBalls();
    void Shoot();
    void Fly();
    void Burst();
    void GiveInputBack();
    /// The top of the arc and the landing.
    std::array<Vec3, 2> FlightPoints() const;
    /// From where the cannon ball stands now.
    float FlightSeconds() const;

    Vec3 cannonBallDefaultScale{0};
    std::vector<Lease<Ball>> spawnedBalls, balls;
    Lease<Ball> cannonBallReplacement;
    bool animationStarted = false;
    bool isBallTouched = false;
    bool isHolding = false;
};

}  // namespace vorrkal
