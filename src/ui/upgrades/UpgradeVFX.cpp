/*
 * Plays the effect of a bought upgrade around the player's ball: copies of the ball or small
 * pieces fly out and back, then the ball punches and a burst plays. Without a ball to feed, or
 * with the dynamic effects switched off, one coloured burst stands in for it all. The number of
 * things grows with the upgrade's level, so the level has to be raised before these methods are
 * called. Copies and pieces come from pools and return to them when their flight ends.
 */
#include "ui/upgrades/UpgradeVFX.h"

#include "foundation/Singleton.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/balls/Ball.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/camera/Follower.h"
#include "session/effects/PoolingSystem.h"
#include "session/effects/ShadowController.h"
#include "session/hub/GameStatusHandler.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr int kMostThings = 50, kExtraPieces = 5;

/// Null when only the plain burst is to play.
Ball* BallToFeed() {
    return RemoteValues::DynamicUpgradeFXIsEnabled() ? BallContainer::Instance().GetPlayerBall() : nullptr;
}

void PlayUpFX(const char* name) {
    const Vec3 rig = GameStatusHandler::Instance()->Follower().transform.Position();
    PoolingSystem::Instance()->InstantiateItem(name, rig, Quat{});
}

Vec3 RandomLevelOffset(const UpgradeVFX::Flight& flight) {
    // Dropping the height without rescaling varies the distance from zero to the full spread: a
    // direction of (0.6, 0.8, 0) with a spread of 10 gives (6, 0, 0).
    const Vec3 way = Random().OnUnitSphere();
    return Vec3{way.x, 0, way.z} * flight.RandomSpread();
}

}  // namespace

UpgradeVFX* UpgradeVFX::Instance() { return InstanceSlot<UpgradeVFX>().Get(); }

void UpgradeVFX::OnCreate() { InstanceSlot<UpgradeVFX>() = this; }

void UpgradeVFX::PlayCount() {
    Ball* playerBall = BallToFeed();
    if (!playerBall) return PlayUpFX("BlueUpFX");
    const Vec3 center = playerBall->transform.Position();
    // Level 0 still sends one copy, and level 80 sends 50.
    for (int left = std::clamp(UpgradeConfigs::Instance().Count().GetLevel(), 1, kMostThings); left > 0; --left) {
        if (Ball* copy = BallPooling::Instance()->Instantiate(playerBall->balluniqueID, center, Quat{}))
            MoveBall(*copy, center + RandomLevelOffset(count), count.duration);
    }
    Finish(*playerBall);
}

void UpgradeVFX::PlayIncome() { PlayPieces("UpgradeMoney", UpgradeConfigs::Instance().Income().GetLevel(), income); }

void UpgradeVFX::PlayDirection() {
    PlayPieces("UpgradeDirection", UpgradeConfigs::Instance().Direction().GetLevel(), direction);
}

void UpgradeVFX::PlayPieces(const char* pieceName, int level, const Flight& flight) {
    Ball* playerBall = BallToFeed();
    if (!playerBall) return PlayUpFX("GreenUpFX");
    const Vec3 center = playerBall->transform.Position();
    // Level 3 gives 8 pieces, and from level 45 on the total stays at 50.
    for (int left = std::min(level, kMostThings - kExtraPieces) + kExtraPieces; left > 0; --left) {
        Vec3 outer = center + RandomLevelOffset(flight);
        // Adds height only upwards, so no piece aims below the ball's centre.
        outer.y += Random().Range(0.f, flight.RandomSpread());
        GameObject* piece = PoolingSystem::Instance()->InstantiateItem(pieceName, center, Random().Rotation());
        if (!piece) continue;
        FlyOutAndBack(piece->transform, outer, flight.duration).OnComplete([piece] {
            PoolingSystem::Instance()->DestroyItem(*piece);
        });
    }
    Finish(*playerBall);
}

void UpgradeVFX::MoveBall(Ball& copy, Vec3 outer, float duration) {
    // Without physics or a collider, the copy follows its tween and does not push the balls in
    // play.
    copy.SetIsKinematic(true);
    copy.ControlCollider(false);
    ShadowController::Instance()->Add(copy.transform);
    FlyOutAndBack(copy.transform, outer, duration).OnComplete([&copy] {
        // The shadow goes first, while the copy is still out of the pool.
        ShadowController::Instance()->Remove(&copy.transform);
        BallPooling::Instance()->Destroy(copy);
    });
}

Tween UpgradeVFX::FlyOutAndBack(Transform& thing, Vec3 outer, float duration) {
    return tween::NewSequence({this, Lease(thing)})
        .Append(tween::Move(this, thing, outer, duration / 2))
        .Append(tween::Move(this, thing, thing.Position(), duration / 2));
}

void UpgradeVFX::Finish(Ball& playerBall) {
    PlayUpFX("WhiteUpFX");
    punchTween.Kill();
    // A punch cut short leaves the ball at an odd size, and quick purchases would add up without
    // this reset.
    playerBall.transform.SetLocalScale(GameConfigs::Instance().ballSize);
    punchTween = tween::PunchScale(this, playerBall.transform, Vec3{punchPower}, punchDuration, 5);
}

}  // namespace vorrkal
