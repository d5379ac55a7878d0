/*
 * Turns game events into booster flags and applies them at each aim. Arming sets a flag that
 * outlasts the throw; aiming then makes the power punch active and, for a double shot, finds a
 * free place, spawns a second ball at the player ball and slides it out by tween. When the tween
 * ends, the movement controller gets the spread and learns of the second ball. The aimingBall flag
 * lets a booster armed in mid-aim take effect at once.
 */
#include "session/hub/Boosters.h"

#include "engine/physics/Queries.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/util/Extensions.h"
#include "services/remote/ConfigVars.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/CustomBall.h"
#include "session/camera/Follower.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal {
namespace {

// Length of each leg of the parting: the player ball swells for 0.2 s, then shrinks while the
// second ball slides out for 0.2 s, 0.4 s in all.
constexpr float kSplitSeconds = 0.2f;
/// Just under a ball's, so that the road below a free place does not count.
constexpr float kFreePlaceRadius = 0.49f;

bool IsPowerPunchOn() { return ConfigVars::Instance().booster_powerPunch; }

}  // namespace

void Boosters::Listen() {
    using E = GameEvents;
    // Clears only the active flag; nextThrowPowerPunch stays set, so the next aim can make the
    // punch active again.
    Bus().Subscribe<E::OnBallBatchSpawned>(&hub, [this] { isPowerPunchActive = false; });
    Bus().Subscribe<E::OnAimBall>(&hub, [this] { OnAimBall(); });
    Bus().Subscribe<E::OnBallThrowed>(&hub, [this] { OnBallThrowed(); });
    Bus().Subscribe<E::OnFinishRWBallActivate>(&hub, [this] { finishRWBallActive = true; });
    Bus().Subscribe<E::OnSetNextThrowPowerPunch>(&hub, [this] { SetNextThrowPowerPunch(true); });
    Bus().Subscribe<E::OnDoubleShotActivate>(&hub, [this] {
        isDoubleShotActive = true;
        if (aimingBall) SetDoubleShotActive();
    });
}

void Boosters::OnAimBall() {
    isPowerPunchActive = IsPowerPunchOn() && !hub.IsFinished() && nextThrowPowerPunch;
    if (isPowerPunchActive) Bus().Fire<GameEvents::OnPowerPunchActivate>();
    // The jelly's spread throw goes before a double one.
    if (isDoubleShotActive && !hub.Shots().IsJelly()) SetDoubleShotActive();
    aimingBall = true;
}

void Boosters::OnBallThrowed() {
    // The active flag is left set here, because the batch spawned by this throw still needs it.
    if (IsPowerPunchOn() && isPowerPunchActive) {
        PlayerPrefsController::SetPowerPunchCurrentValue(0);
        Bus().Fire<GameEvents::OnPowerPunchThrow>();
    }
    aimingBall = false;
}

void Boosters::SetNextThrowPowerPunch(bool value) {
    nextThrowPowerPunch = value;
    // Disarming, or arming between throws, only stores the flag. In mid-aim OnAimBall has already
    // run, so its work is made up for here, and a second ball that is already out gets its model.
    if (!aimingBall || !value) return;
    isPowerPunchActive = true;
    Bus().Fire<GameEvents::OnPowerPunchActivate>();
    if (doubleShotBall) doubleShotBall->SpawnPowerPunchModel();
}

/// The first free place beside the ball, or else the one to its right.
Boosters::Placement Boosters::FindPlaceBeside(Vec3 ball, Vec3 look) {
    struct Try {
        float side, degrees;
    };
    // Straight to the right and left come first, then both sides turned by 15, 30 and 45 degrees
    // either way, so the smallest turn that fits wins.
    constexpr Try kTries[] = {{1, 0.001f}, {-1, -0.001f}, {1, 15},   {-1, 15}, {1, -15}, {-1, -15}, {1, 30},
                              {-1, 30},    {1, -30},      {-1, -30}, {1, 45},  {-1, 45}, {1, -45},  {-1, -45}};
    // With a look of (0, 0, 1) the cross product is (1, 0, 0), which is then scaled to the
    // configured distance between the balls.
    const Vec3 toRight = glm::cross(kUp, look) * ConfigVars::Instance().booster_doubleShot_ballsDistance;
    for (const auto [side, degrees] : kTries) {
        const Vec3 position = ball + Extensions::RotateYDegree(toRight * side, degrees);
        if (physics::OverlapSphere(position, kFreePlaceRadius).empty()) return {position, degrees < 0};
    }
    return {ball + toRight, true};
}

void Boosters::SetDoubleShotActive() {
    isDoubleShotActive = true;
    Ball* player = BallContainer::Instance().GetPlayerBall();
    // A ball left from an earlier call still waits for its throw, so a repeated call or aim adds
    // no third one.
    if (!player || doubleShotBall) return;
    // Sought before the spawn, so that the new ball cannot count as an obstacle to its own place.
    const Placement place = FindPlaceBeside(player->transform.Position(), hub.Follower().GetLookDirection());
    SpawnDoubleShotBall(*player);
    if (!doubleShotBall) return;

    // The power punch's own animation holds the throw back, also when it is armed while the balls part.
    if (!nextThrowPowerPunch) hub.MovementController().PlayerBallAnimationStarted();
    tween::NewSequence(&hub)
        .Append(tween::Scale(&hub, player->transform, 2.f, kSplitSeconds).SetEase(Ease::OutCubic))
        .Append(tween::Scale(&hub, player->transform, 1.f, kSplitSeconds).SetEase(Ease::OutBounce))
        .Join(tween::Move(&hub, doubleShotBall->transform, place.position, kSplitSeconds).SetEase(Ease::OutCubic))
        .OnComplete([this, player = Lease(*player), place] {
            OnDoubleShotPlaced(player, place.isOnLeft);
            if (!nextThrowPowerPunch) hub.MovementController().PlayerBallAnimationEnded();
        });
}

void Boosters::SpawnDoubleShotBall(Ball& playerBall) {
    const Transform& pose = playerBall.transform;
    doubleShotBall = BallPooling::Instance()->Instantiate(playerBall.BallUniqueID(), pose.Position(), pose.Rotation());
    if (!doubleShotBall) return;
    // OnAimBall settles this flag before it asks for the second ball, so both balls match.
    if (isPowerPunchActive) doubleShotBall->SpawnPowerPunchModel();
    if (auto* custom = dynamic_cast<CustomBall*>(&playerBall)) {
        // Skin updates stay off while the balls part; OnDoubleShotPlaced turns them on again.
        custom->SetUpdateSkin(false);
        custom->Skin().SetParent(playerBall.transform);
        custom->Skin().SetLocalPosition({});
        doubleShotBall->VisibleTransform().SetRotation(custom->Skin().Rotation());
    }
    // Kinematic before it is activated, so that physics does not pull it away from the tween.
    doubleShotBall->SetIsKinematic(true);
    doubleShotBall->gameObject.SetActive(true);
    BallContainer::Instance().AddShadowOnly(*doubleShotBall);
}

void Boosters::OnDoubleShotPlaced(const Lease<Ball>& playerBall, bool isOnLeft) {
    if (auto* custom = dynamic_cast<CustomBall*>(playerBall.Get())) custom->SetUpdateSkin(true);
    MovementController& aim = hub.MovementController();
    aim.SetSpreadValue(ConfigVars::Instance().booster_doubleShot_spreadAngle * (isOnLeft ? -1.f : 1.f));
    // The ball may have been taken for a throw while the tween ran, and then there is nothing to
    // announce.
    if (doubleShotBall) aim.DoubleShotActivated();
}

}  // namespace vorrkal
