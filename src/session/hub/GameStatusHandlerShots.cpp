// The hub's shot modes, boosters and road-piece flags, and the revive.
#include "engine/physics/Queries.h"
#include "foundation/events/EventAssets.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/scheduling/Run.h"
#include "foundation/util/Extensions.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallController.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/camera/CameraMovement.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelKind.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

constexpr float kSplitSeconds = 0.2f;
/// Just under a ball's, so that the road below a free place does not count.
constexpr float kFreePlaceRadius = 0.49f;
constexpr float kSpiralSpeedDelay = 0.4f;
constexpr float kSpiralFov = 90;
constexpr float kRoadFov = 70;
constexpr float kReviveSeconds = 1;

struct Placement {
    Vec3 position;
    bool isOnLeft;
};

/// The first free place beside the ball, or else the one to its right.
Placement FindPlaceBeside(Vec3 ball, Vec3 look) {
    struct Try {
        float side, degrees;
    };
    constexpr Try kTries[] = {{1, 0.001f}, {-1, -0.001f}, {1, 15},   {-1, 15}, {1, -15}, {-1, -15}, {1, 30},
                              {-1, 30},    {1, -30},      {-1, -30}, {1, 45},  {-1, 45}, {1, -45},  {-1, -45}};
    const Vec3 toRight = glm::cross(kUp, look) * ConfigVars::Instance().booster_doubleShot_ballsDistance;
    for (const auto [side, degrees] : kTries) {
        const Vec3 position = ball + Extensions::RotateYDegree(toRight * side, degrees);
        if (physics::OverlapSphere(position, kFreePlaceRadius).empty()) return {position, degrees < 0};
    }
    return {ball + toRight, true};
}

}  // namespace

void GameStatusHandler::ListenToBoosterEvents() {
    using E = GameEvents;
    Bus().Subscribe<E::OnBallBatchSpawned>(this, [this] { isPowerPunchActive = false; });
    Bus().Subscribe<E::OnAimBall>(this, &GameStatusHandler::OnAimBall);
    Bus().Subscribe<E::OnBallThrowed>(this, &GameStatusHandler::OnBallThrowed);
    Bus().Subscribe<E::OnFinishRWBallActivate>(this, [this] { finishRWBallActive = true; });
    Bus().Subscribe<E::OnSetNextThrowPowerPunch>(this, [this] { SetNextThrowPowerPunch(true); });
    Bus().Subscribe<E::OnDoubleShotActivate>(this, [this] {
        isDoubleShotActive = true;
        if (aimingBall) SetDoubleShotActive();
    });
    Bus().Subscribe<E::OnFeverModeActivated>(this, [this] {
        Bus().Fire<E::OnSpeedUp>();
        feverModeActive = true;
    });
    Bus().Subscribe<E::OnFeverModeEnded>(this, [this] {
        Bus().Fire<E::OnSpeedDown>();
        feverModeActive = false;
    });
}

void GameStatusHandler::ListenToRoadEvents() {
    using E = GameEvents;
    Bus().Subscribe<E::OnCapsuleRoadActivated>(this, [this] { capsuleRoadActive = true; });
    Bus().Subscribe<E::OnCapsuleRoadDeactivated>(this, [this] { capsuleRoadActive = false; });
    Bus().Subscribe<E::OnSpiralRoadActivated>(this, [this] { OnSpiralRoadChanged(true); });
    Bus().Subscribe<E::OnSpiralRoadDeactivated>(this, [this] { OnSpiralRoadChanged(false); });
    Bus().Subscribe<E::OnMagnetActivated>(this, [this](const E::OnMagnetActivated& magnet) {
        magnetData = {
            .MagnetTime = magnet.MagnetTime, .MagnetRange = magnet.MagnetRange, .MagnetPower = magnet.MagnetPower};
    });
    Bus().Subscribe<E::OnMagnetDeactivated>(this, [this] { magnetData.reset(); });
    Bus().Subscribe<E::OnFoosballEntered>(this, [this] { isInFoosball = true; });
    Bus().Subscribe<E::OnFoosballExited>(this, [this] { isInFoosball = false; });
    Bus().Subscribe<E::OnGolemBossRoadEntered>(this, [this] { isInGolemBossRoad = true; });
    Bus().Subscribe<E::OnGolemBossRoadExited>(this, [this] { isInGolemBossRoad = false; });
}

bool GameStatusHandler::CanSlowMo() const {
    const LevelKind kind = CurrentLevelKind();
    return RemoteValues::SlowMoType() != 0 && kind != LevelKind::Challenge && kind != LevelKind::Boss;
}

void GameStatusHandler::ActivateJelloAction(float spreadValue) {
    jelloActionActive = true;
    movementController->SetSpreadValue(spreadValue);
}

void GameStatusHandler::CloseSpreadShot() {
    jelloActionActive = spreadShotActive = false;
    movementController->SetSpreadValue(RemoteValues::GetSpreadShotValue());
    movementController->SpreadShotClosed();
}

void GameStatusHandler::OnAimBall() {
    isPowerPunchActive = ConfigVars::Instance().booster_powerPunch && !isFinished && nextThrowPowerPunch;
    if (isPowerPunchActive) Bus().Fire<GameEvents::OnPowerPunchActivate>();
    if (isDoubleShotActive && !jelloActionActive) SetDoubleShotActive();
    aimingBall = true;
}

void GameStatusHandler::OnBallThrowed() {
    if (ConfigVars::Instance().booster_powerPunch && isPowerPunchActive) {
        PlayerPrefsController::SetPowerPunchCurrentValue(0);
        Bus().Fire<GameEvents::OnPowerPunchThrow>();
    }
    aimingBall = false;
}

void GameStatusHandler::SetNextThrowPowerPunch(bool value) {
    nextThrowPowerPunch = value;
    if (!aimingBall || !value) return;
    isPowerPunchActive = true;
    Bus().Fire<GameEvents::OnPowerPunchActivate>();
    if (doubleShotBall) doubleShotBall->SpawnPowerPunchModel();
}

void GameStatusHandler::SetDoubleShotActive() {
    isDoubleShotActive = true;
    Ball* player = BallContainer::Instance().GetPlayerBall();
    if (!player || doubleShotBall) return;
    const Placement place = FindPlaceBeside(player->transform.Position(), follower->GetLookDirection());
    SpawnDoubleShotBall(*player);
    if (!doubleShotBall) return;

    // The power punch's own animation holds the throw back.
    const bool blocksThrow = !nextThrowPowerPunch;
    if (blocksThrow) movementController->PlayerBallAnimationStarted();
    tween::NewSequence(this)
        .Append(tween::Scale(this, player->transform, 2.f, kSplitSeconds).SetEase(Ease::OutCubic))
        .Append(tween::Scale(this, player->transform, 1.f, kSplitSeconds).SetEase(Ease::OutBounce))
        .Join(tween::Move(this, doubleShotBall->transform, place.position, kSplitSeconds).SetEase(Ease::OutCubic))
        .OnComplete([this, player = Lease(*player), place, blocksThrow] {
            OnDoubleShotPlaced(player, place.isOnLeft);
            if (blocksThrow) movementController->PlayerBallAnimationEnded();
        });
}

void GameStatusHandler::SpawnDoubleShotBall(Ball& playerBall) {
    const Transform& pose = playerBall.transform;
    doubleShotBall = BallPooling::Instance()->Instantiate(playerBall.BallUniqueID(), pose.Position(), pose.Rotation());
    if (!doubleShotBall) return;
    if (isPowerPunchActive) doubleShotBall->SpawnPowerPunchModel();
    if (auto* custom = dynamic_cast<CustomBall*>(&playerBall)) {
        custom->SetUpdateSkin(false);
        custom->Skin().SetParent(playerBall.transform);
        custom->Skin().SetLocalPosition({});
        doubleShotBall->VisibleTransform().SetRotation(custom->Skin().Rotation());
    }
    doubleShotBall->SetIsKinematic(true);
    doubleShotBall->gameObject.SetActive(true);
    BallContainer::Instance().AddShadowOnly(*doubleShotBall);
}

void GameStatusHandler::OnDoubleShotPlaced(const Lease<Ball>& playerBall, bool isOnLeft) {
    if (auto* custom = dynamic_cast<CustomBall*>(playerBall.Get())) custom->SetUpdateSkin(true);
    movementController->SetSpreadValue(ConfigVars::Instance().booster_doubleShot_spreadAngle * (isOnLeft ? -1.f : 1.f));
    if (doubleShotBall) movementController->DoubleShotActivated();
}

void GameStatusHandler::OnSpiralRoadChanged(bool isActive) {
    tween::DelayedCall(this, kSpiralSpeedDelay, [isActive] {
        isActive ? Bus().Fire<GameEvents::OnSpeedUp>() : Bus().Fire<GameEvents::OnSpeedDown>();
    });
    spiralRoadActive = isActive;
    cameraMovement->SetFOV(isActive ? kSpiralFov : kRoadFov, 1, Ease::InOutSine);
}

void GameStatusHandler::SetIsInBilliardsRoad(bool isIn) {
    isInBilliardsRoad = isIn;
    if (!isIn) isShootedInBilliardsRoad = false;
}

void GameStatusHandler::Revive() {
    BallController::Instance()->HideIndicators();
    isEnded = false;
    Signals().onGameRevive.Raise();
    Bus().Fire<GameEvents::OnGameRevive>();
    Run::After(this, kReviveSeconds, [this] { movementController->Revive(); });
}

}  // namespace vorrkal
