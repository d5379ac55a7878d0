#include "session/camera/Follower.h"

#include "foundation/events/GameEvents.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadHandler.h"

namespace vorrkal {
namespace {

constexpr float kFollowRate = 6;  // Per second.

CameraSettings& Settings() { return GameConfigs::Instance().camera; }

/// Swings about the world's origin: the direction by angle, the length evenly.
Vec3 SwingTowards(Vec3 from, Vec3 to, float t) {
    const float angle = Radians(Angle(from, to));
    if (std::sin(angle) < 1e-3f) return Lerp(from, to, t);
    const Vec3 direction = Normalized(from) * std::sin((1 - t) * angle) + Normalized(to) * std::sin(t * angle);
    return Normalized(direction) * Lerp(Length(from), Length(to), t);
}

}  // namespace

void Follower::OnCreate() {
    Bus().Subscribe<GameEvents::OnGameNotRevived>(this, &Follower::Dispose);
    Bus().Subscribe<GameEvents::OnCameraTriggerEnter>(this, [this] { controlCameraTarget = false; });
    Bus().Subscribe<GameEvents::OnCameraResetTrigger>(this, [this] { controlCameraTarget = true; });
    Bus().Subscribe<GameEvents::OnReachedFinish>(this, [this] { isFinished = true; });
    Bus().Subscribe<GameEvents::OnFinishEnded>(this, [this] { Dispose(); });
}

void Follower::Init() {
    road = Scene::Current().Find<RoadPathHandler>();
    // What a camera trigger added in an earlier attempt must not add up with what it adds in this one.
    GameConfigs::Instance().Initialize();
    Settings().rotationOffset = {};
    MoveByDistance(transform.Position(), road->gameObject.Get<RoadHandler>().distanceTravelled);
    transform.SetRotation({});
}

void Follower::MovePlayer() {
    if (const Ball* ball = FollowedPlayerBall()) FaceRoadAhead(*ball);
    StartMove(&Follower::FollowPlayerBall);
}

/// Turns the rig, and so the aim at rest, towards the road's middle a little ahead: along the road beside the ball
/// that would point at the rail on a bend, or out to sea from a ball by the rail.
void Follower::FaceRoadAhead(const Ball& ball) {
    const float lookAhead = GameConfigs::Instance().aimLookAhead;
    if (lookAhead <= 0 || !road) return;
    const VertexPath& path = road->path();
    const EndOfPathInstruction end = RoadConfigs::Instance().endOfPathInstruction;
    // Measured afresh on the whole road: a ball that rolled back may lie off the stretch that the swarm is kept to.
    const float distance = path.GetClosestDistanceAlongPath(ball.transform.Position());
    const Vec3 ahead = WithY(path.GetPointAtDistance(distance + lookAhead, end) - ball.transform.Position(), 0);
    if (SqrLength(ahead) < 1e-6f) return;
    const float pitch = ToEuler(path.GetRotationAtDistance(distance, end)).x;
    transform.SetRotation(Euler(pitch, Degrees(std::atan2(ahead.x, ahead.z)), 0));
}

void Follower::MovePath() {
    ApplyCameraOffsets();
    StartMove(&Follower::FollowFarthestBall);
}

void Follower::StartMove(void (Follower::*step)()) {
    cameraTarget->SetLocalPosition({});
    cameraTarget->SetLocalRotation({});
    Dispose();
    move = EveryFrame().Subscribe(this, [this, step] { (this->*step)(); });
}

void Follower::SetForceTargetBall(Ball& ball) { forceTargetBall = ball; }
void Follower::ChangeCameraAngle() { Settings().rotationOffset = {-20, 0, 0}; }

Vec3 Follower::GetLookDirection() const {
    const Ball* ball = BallContainer::Instance().GetPlayerBall();
    return ball ? Normalized(ball->transform.Position() - indicator->Position()) : Vec3{};
}

const Ball* Follower::FollowedPlayerBall() const {
    return forceTargetBall ? forceTargetBall.Get() : BallContainer::Instance().GetPlayerBall();
}

void Follower::FollowPlayerBall() {
    const Ball* ball = FollowedPlayerBall();
    if (!ball) return;
    transform.SetPosition(ball->transform.Position());
    ApplyCameraOffsets();
    if (controlCameraTarget) cameraTarget->SetRotation(LookRotation(transform.Position() - indicator->Position()));
}

void Follower::FollowFarthestBall() {
    // The piece that holds the swarm may name the ball to follow.
    const Ball* ball = Hub().Holders().Active().FollowedBall();
    if (!ball) ball = forceTargetBall ? forceTargetBall.Get() : BallContainer::Instance().GetFarthestBall();
    if (ball) MoveByDistance(ball->transform.Position(), ball->distance);
}

void Follower::MoveByDistance(Vec3 followed, float distance) {
    const EndOfPathInstruction end = RoadConfigs::Instance().endOfPathInstruction;
    const Vec3 center =
        Lerp(followed, road->path().GetPointAtDistance(distance, end), isFinished ? 1 : Settings().centerLerp);
    transform.SetPose(SwingTowards(transform.Position(), center, Clamp01(Time::Delta() * kFollowRate)),
                      road->path().GetRotationAtDistance(distance, end));
    ApplyCameraOffsets();
}

void Follower::ApplyCameraOffsets() {
    cameraRoot->SetLocalPosition(Settings().positionOffset);
    cameraRoot->SetLocalEulerAngles(Settings().rotationOffset);
}

}  // namespace vorrkal
