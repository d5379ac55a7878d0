/*
 * Takes balls in at one ring and lets a batch out at the other, once. The first ball locks the
 * aim, extends the fail timer, makes a promise to BallContainer and starts the closing sequence;
 * each ball is then shrunk into the ring and counted. The sequence ends the intake, flies the
 * camera to the exit and spawns the batch, whose callback ends the promise and later gives the
 * camera and aim back. A full portal replaces the waiting sequence with one that starts at once.
 */
#include "level/items/swallow/PortalGateway.h"

#include "engine/render/Renderer.h"
#include "foundation/events/GameEvents.h"
#include "level/data/ItemSettings.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/Layers.h"
#include "session/balls/BallBatch.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"
#include "session/throwing/Thrower.h"

namespace vorrkal {
namespace {

/// Seconds of the fail timer beyond the portal's own time, so that the throw is not judged while balls are inside.
constexpr float kFailTimerMargin = 5;
constexpr float kReleaseSeconds = 0.5f;

float MaxDuration() { return RemoteValues::PortalGatewayMaxDuration(); }
float GetBallDuration() { return RemoteValues::PortalGetBallDuration(); }

}  // namespace

std::string PortalGateway::GetData() const { return ToJsonText(CurrentData()); }

PortalGatewayData PortalGateway::CurrentData() const {
    return {
        .ToExitMoveTime = toExitMoveTime,
        .EnterPosition = enter->Position(),
        .ExitPosition = exit->Position(),
        .ColliderCenter = sphereCollider->Center(),
        .EnterRotation = enter->Rotation(),
        .ExitRotation = exit->Rotation(),
        .ThrowDirection = throwDirection->Rotation(),
        .ColliderRadius = sphereCollider->Radius(),
    };
}

void PortalGateway::SetData(const std::string& text) {
    const PortalGatewayData data = ReadItemSettings(text, CurrentData());
    toExitMoveTime = data.ToExitMoveTime;
    enter->SetPosition(data.EnterPosition);
    enter->SetRotation(data.EnterRotation);
    exit->SetPosition(data.ExitPosition);
    exit->SetRotation(data.ExitRotation);
    // Set after the exit's rotation, so that it holds even if throwDirection hangs under exit.
    throwDirection->SetRotation(data.ThrowDirection);
    sphereCollider->SetCenter(data.ColliderCenter);
    sphereCollider->SetRadius(data.ColliderRadius);
}

void PortalGateway::OnStart() {
    enteredBallCount = 0;
    enteredBalls.clear();
    SetOpening(*enterRenderer, portalMaxSize);
    SetOpening(*exitRenderer, portalMaxSize);
}

void PortalGateway::SetOpening(MeshRenderer& ring, float opening) const { ring.OwnMaterial().progress = opening; }

void PortalGateway::OnTriggerEnter(Collider& other) {
    Ball* ball = BallOf(other);
    if (!ball || !canTakeBall) return;
    // Activate must come before TakeIn: it starts the waiting sequence, which TakeIn kills if this
    // very ball fills the portal.
    if (!std::exchange(active, true)) Activate();
    TakeIn(*ball);
}

void PortalGateway::Activate() {
    Bus().Fire<GameEvents::OnCloneRaised>();
    ClosePortal(true);
    GameStatusHandler& hub = Hub();
    hub.MovementController().DisableMovementInput();
    hub.MovementController().LockManuelInput();
    hub.Thrower().SetFailTimer(MaxDuration() + toExitMoveTime + kFailTimerMargin);
    // The swarm is inside: an empty road is no loss until the balls are out.
    BallContainer::Instance().PromiseBalls(*this);
    // A second limit on the intake beside the one in ClosePortal; the earlier one counts. With a
    // maximum of 4 seconds and a ball duration of 1.2, this one acts at 2.8 and the sequence at 3.
    tween::DelayedCall(this, MaxDuration() - GetBallDuration(), [this] { canTakeBall = false; });
}

void PortalGateway::TakeIn(Ball& ball) {
    ball.DisableAll();
    ++enteredBallCount;
    enteredBalls.emplace_back(ball);
    // The portal is full, so the sequence still waiting is dropped for one without a wait. Left
    // alive, it would spawn a second batch. With canTakeBall false no further ball gets here.
    if (enteredBallCount >= RemoteValues::PortalGatewayMaxCount()) {
        canTakeBall = false;
        portalCloseSequence.Kill();
        ClosePortal(false);
    }

    const float duration = GetBallDuration();
    // Leaves a quarter to a half of the duration: 0.25 to 0.5 seconds for a duration of 1.
    const float seconds = duration - Random().Range(0.5f * duration, 0.75f * duration);
    const Vec3 scatter{Random().InsideUnitCircle().x, 0, Random().InsideUnitCircle().y};
    if (auto* custom = dynamic_cast<CustomBall*>(&ball)) {
        // As a child of the ball, the skin moves and shrinks with it.
        custom->Skin().SetParent(ball.transform);
        custom->Skin().SetLocalPosition({});
        custom->SetUpdateSkin(false);
    }
    const Lease<Ball> lease(ball);
    tween::NewSequence(lease)
        .Append(tween::Move(lease, ball.transform, enter->Position() + scatter, seconds).SetEase(Ease::Linear))
        .Join(tween::Scale(lease, ball.transform, 0.f, seconds).SetEase(Ease::Linear))
        .OnComplete([&ball] {
            ball.gameObject.SetLayer(layer::kPlayer);
            ball.Remove(false);
        });
}

// With a maximum duration of 4 and a flight of 0.5 seconds, the waiting form shuts the entry at 3,
// starts the camera at 4 and spawns at 4.4, just before the flight ends. Without the wait the same
// steps fall at 0, 1 and 1.4.
void PortalGateway::ClosePortal(bool wait) {
    Sequence closing = tween::NewSequence(this);
    if (wait) closing.AppendInterval(0.75f * MaxDuration());
    closing.AppendCallback([this] {
        canTakeBall = false;
        sphereCollider->SetEnabled(false);
    });
    closing.Append(tween::Value<float>(this, portalStartSize, portalMinSize, 0.25f * MaxDuration(), [this](float size) {
                       SetOpening(*enterRenderer, size);
                   }).SetEase(Ease::OutCubic));
    closing.AppendCallback([this] { Hub().CameraMovement().SetForceTarget(*exit, toExitMoveTime); });
    closing.AppendInterval(0.8f * toExitMoveTime);
    closing.AppendCallback([this] { SpawnBalls(); });
    closing.OnComplete([] {
        Hub().MovementController().EnableMovementInput();
        Hub().MovementController().UnLockManuelInput();
    });
    portalCloseSequence = closing;
}

void PortalGateway::SpawnBalls() {
    Bus().Fire<GameEvents::OnCloneRaised>();
    // From here the count is the size of the batch after Punched, no longer the balls taken in,
    // and EnteredBallCount() returns that.
    enteredBallCount = BurstSize(enteredBallCount).Punched().balls;
    Bus().Fire(GameEvents::OnBallCountUpdate{enteredBallCount, enteredBallCount});
    const float lift = ConfigVars::Instance().new_path_optimization_on ? 0.1f : 2.0f;
    BallPooling::Instance()->SpawnBallsAtPosition(enteredBallCount, exit->Position() + exit->Up() * lift,
                                                  throwDirection->Forward(), true, true,
                                                  [portal = Ref(this)](const BallBatch::Balls& balls) {
                                                      if (portal) portal->OnReleased(balls);
                                                  });
    Bus().Fire(GameEvents::OnComboCounterUpdate{enteredBallCount});
}

void PortalGateway::OnReleased(const BallBatch::Balls& balls) {
    CameraMovement& camera = Hub().CameraMovement();
    camera.SetTarget(*exit);
    // The container gets its new farthest ball before the promise ends. The batch may be empty or
    // its first ball already gone, so both are tested.
    if (!balls.empty() && balls.front()) BallContainer::Instance().SetFarhestBall(*balls.front());
    BallContainer::Instance().EndPromise(*this);
    tween::DelayedCall(this, kReleaseSeconds, [] {
        GameStatusHandler& hub = Hub();
        hub.CameraMovement().DisableForceTarget();
        hub.MovementController().EnableMovementInput();
        // Undoes the SetTarget(*exit) made at the release; without this the camera would stay
        // aimed at the exit.
        hub.CameraMovement().SetTarget(hub.Follower().CameraTarget());
        // The watch may have ended while the aim was off; the balls that came out are watched as after a pop.
        hub.Thrower().ResumeWatch();
    });
}

}  // namespace vorrkal
