/*
 * Pulls touched balls into the cannon, turns them into a single shot and hands control back after
 * the burst. OnTriggerEnter lists the balls and takes control away, OnPhysicsStep drags the listed
 * ones in, and the first arrival starts a chain of delayed calls: StartShow, Shoot, Fly, Burst,
 * GiveInputBack. isBallTouched and animationStarted let the takeover and the show start once until
 * the road is enabled again. What the first touch locks is given back in Burst and GiveInputBack,
 * so breaking the chain would leave the player without control.
 */
#include "roads/rooms/CannonRoad.h"

#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "foundation/scheduling/Run.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

constexpr std::string_view kSettingsKey = "cannon road settings";

MovementController& Aim() { return Hub().MovementController(); }

/// The way to `target` and the distance to it, both across the ground only.
Vec3 LevelWay(Vec3 from, Vec3 target) { return WithY(target, from.y) - from; }

}  // namespace

std::string CannonRoad::GetData() const {
    return ToJsonText(CannonRoadData{
        .vector3 = targetMovePoint->LocalPosition(), .floorPieceData = floorPiece->GetData(), .ballCount = ballCount});
}

// Text that cannot be read leaves the landing point and count as they are now, and a bad count or
// point is replaced on its own without costing the other values. The rest puts the road back to
// its state before the show.
void CannonRoad::SetData(const std::string& text) {
    const CannonRoadData defaults{targetMovePoint->LocalPosition(), {}, ballCount};
    CannonRoadData data = TryJson(kSettingsKey, text, defaults).value_or(defaults);
    data.ballCount = WithinOr("cannon road ballCount", data.ballCount, 0, kMostBalls, defaults.ballCount);
    if (!std::isfinite(data.vector3.x) || !std::isfinite(data.vector3.y) || !std::isfinite(data.vector3.z)) {
        ReportBadValue("cannon road vector3", "the landing point is not a finite position");
        data.vector3 = defaults.vector3;
    }
    targetMovePoint->SetLocalPosition(data.vector3);
    cannonBall->gameObject.SetActive(false);
    cannonAnimator->SetEnabled(false);
    // A zero scale means not taken yet. It is read once, so later calls restore this value and not
    // one the show may have changed.
    if (cannonBallDefaultScale == Vec3{0}) cannonBallDefaultScale = cannonBall->LocalScale();
    balls.clear();
    // Fly hangs the ball on the road itself, so a reset has to put it back under the animated
    // part.
    cannonBall->SetParent(*animatedCannonBall);
    cannonBall->SetLocalScale(cannonBallDefaultScale);
    floorPiece->SetData(data.floorPieceData);
    ballCount = data.ballCount;
}

// Adds up the two straight legs over the top of the arc, so a farther target takes longer. Legs of
// 25 and 25 with a multiplier of 0.02 give 1 second.
float CannonRoad::FlightSeconds() const {
    const auto [middle, landing] = FlightPoints();
    const Vec3 start = cannonBall->Position();
    return (Distance(start, middle) + Distance(middle, landing)) * durationMultiplier;
}

// With start and target both at height 0 and targetUp at 10, the landing lies at 2 and the top at
// 1 + 10 = 11. Both are measured from where the cannon ball stands, so they have to be read before
// the flight moves it.
std::array<Vec3, 2> CannonRoad::FlightPoints() const {
    const Vec3 landing = targetMovePoint->Position() + kUp * kLandingLift;
    return {(cannonBall->Position() + landing) / 2.f + kUp * targetUp, landing};
}

void CannonRoad::OnCreate() { targetMovePoint->gameObject.SetActive(false); }

void CannonRoad::OnEnable() { animationStarted = isBallTouched = false; }

void CannonRoad::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || IsListed(balls, *ball)) return;
    ListOnce(balls, *ball);
    ball->Body().SetVelocity({});
    // Later balls are stopped and listed like the first, but the takeover below must happen once.
    if (std::exchange(isBallTouched, true)) return;
    isHolding = true;
    Hub().Holders().Hold(*this);
    Bus().Fire<GameEvents::OnCloneRaised>();
    Aim().DisableMovementInput();
    Aim().LockManuelInput();
    Hub().CameraMovement().SetForceTarget(*cameraPoint, kCameraForceSeconds);
}

// Arrive erases from the list, so arrivals are gathered first and handled after the loop.
void CannonRoad::OnPhysicsStep() {
    std::vector<Ball*> arrived;
    for (const auto& ball : balls) {
        if (!ball) continue;
        const Vec3 way = LevelWay(ball->transform.Position(), insidePoint->Position());
        // A ball straight above or below the point has no level direction, and normalizing a zero
        // vector would give NaN.
        ball->Body().AddForce((SqrLength(way) < 1e-10f ? Vec3{} : Normalized(way)) * pullForce * kPhysicsStepSeconds);
        if (Length(way) < closeDistance) arrived.push_back(ball.Get());
    }
    for (Ball* ball : arrived) Arrive(*ball);
}

void CannonRoad::Arrive(Ball& ball) {
    std::erase(balls, Lease<Ball>(ball));
    ball.Remove(false);
    if (!std::exchange(animationStarted, true)) StartShow();
}

void CannonRoad::StartShow() {
    cannonAnimator->SetEnabled(true);
    MakeDisplayBalls();
    const float wait = RemoteValues::CannonWaitDuration();
    Run::After(this, wait, [this] { Shoot(); });
}

void CannonRoad::ClearDisplayBalls() {
    for (const auto& ball : std::exchange(spawnedBalls, {})) {
        if (!ball) continue;
        // Undoes what MakeDisplayBalls set, before the ball is handed back.
        ball->SetIsKinematic(false);
        ball->ControlCollider(true);
        ball->Remove(false);
    }
}

void CannonRoad::MakeDisplayBalls() {
    ClearDisplayBalls();
    for (const auto& point : ballPoints) {
        Ball* ball = BallPooling::Instance()->SpawnBallAtPosition(point->Position(), true, false);
        if (!ball) continue;
        ball->LockClampSpeed();
        ball->OnTriggerFree();
        ball->SetIsKinematic(true);
        ball->ControlCollider(false);
        ball->transform.SetParent(*point);
        spawnedBalls.emplace_back(*ball);
        // The ball sitting where the cannon ball hangs is remembered, so that Shoot can hide it
        // when the real one appears in its place.
        if (point.Get() == cannonBall->Parent()) cannonBallReplacement = Lease<Ball>(*ball);
    }
}

// Both delays count from here: the row is cleared after aimWaitDuration and the flight starts
// after mergeWaitDuration, whichever comes first.
void CannonRoad::Shoot() {
    cannonAnimator->Play(MERGE_HASH);
    cannonBall->gameObject.SetActive(true);
    if (cannonBallReplacement) cannonBallReplacement->gameObject.SetActive(false);
    Run::After(this, aimWaitDuration, [this] { ClearDisplayBalls(); });
    Run::After(this, mergeWaitDuration, [this] { Fly(); });
}

void CannonRoad::Fly() {
    CameraMovement& camera = Hub().CameraMovement();
    camera.DisableForceTarget();
    camera.SetSecondaryTarget(*cannonBall, false, false, 0);
    const float seconds = FlightSeconds();
    const auto [middle, landing] = FlightPoints();
    // Free of the merging clip, which would hold it in the barrel.
    cannonBall->SetParent(transform);
    tween::Path(this, *cannonBall, {middle, landing}, seconds, PathType::CatmullRom)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Burst(); });
}

void CannonRoad::Burst() {
    // The flight ends kLandingLift above the target, and this equal drop brings the burst down to
    // the target point itself.
    const Vec3 at = cannonBall->Position() - kUp * kBurstDrop;
    cannonBall->gameObject.SetActive(false);
    if (std::exchange(isHolding, false)) Hub().Holders().Release(*this);
    // The input comes back whatever the burst holds; with none the empty road decides.
    if (ballCount > 0)
        BallPooling::Instance()->SpawnBallsAtPositionExplotion(ballCount, at, true, true);
    else
        BallContainer::Instance().WatchEmptyRoad();
    Run::After(this, kInputBackDelay, [this] { GiveInputBack(); });
}

// Reverses the takeover of the first touch and points the camera at the follower again, since Fly
// had aimed it at the cannon ball.
void CannonRoad::GiveInputBack() {
    GameStatusHandler& hub = Hub();
    Aim().EnableMovementInput();
    Aim().UnLockManuelInput();
    hub.CameraMovement().SetSecondaryTargetNull();
    hub.CameraMovement().SetTarget(hub.Follower().CameraTarget());
    Bus().Fire(GameEvents::OnChangeThrowAction{true});
    Bus().Fire<GameEvents::OnCloneRaised>();
    hub.Thrower().ResumeWatch();
}

}  // namespace vorrkal
