/*
 * Keeps the registry of balls in play, holds them on the road and decides when the level has run
 * out of them. `AddBall` lists a ball unless the active holder keeps it; `ReUpdateValues` then
 * measures where the balls are, and `ReUpdatePositions` uses those distances to set height and
 * speed. Removals go through `Unlist`, after which an empty road ends the level at once, or only
 * after a wait if more balls may come. Entries can go null when a ball is released elsewhere, so
 * walks over the list check for that.
 */
#include "session/balls/BallContainer.h"

#include "engine/physics/Queries.h"
#include "foundation/GameConstants.h"
#include "foundation/events/GameEvents.h"
#include "foundation/log/TamberLogger.h"
#include "level/data/ItemContracts.h"
#include "services/analytics/Quillbex.h"
#include "services/remote/ConfigVars.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/balls/BallPooling.h"
#include "session/effects/ShadowController.h"
#include "session/effects/UIHudSpawner.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/LevelSystem.h"
#include "session/road/RoadPathHandler.h"
#include "session/skins/CostumeController.h"
#include "session/skins/SkinContainer.h"
#include "session/throwing/Thrower.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kSlowSpeed = 6, kSlowFreeSpeed = 1;
/// Long enough for an item to begin the burst that it answers a swallowed ball with.
constexpr float kEmptyRoadSeconds = 0.5f;

// A ball on the throw layer is refused by `RemoveBall` and `RemoveBallFromList`; only
// `ForceRemoveBall` takes it regardless.
bool IsRemovable(const Ball* ball) { return ball && ball->gameObject.Layer() != layer::kThrowBall; }

// Shadow and costume are registered under the visible transform, and `Release` must take them off
// under the same one.
void Dress(Ball& ball) {
    ShadowController::Instance()->Add(ball.VisibleTransform());
    if (auto* costumes = CostumeController::Instance()) costumes->Add(ball.VisibleTransform());
}

/// In physics steps' worth of speed lost: the slower a ball, the sooner it stops.
float GetABSlerpSpeed(float speed) {
    // Must stay in ascending order, as the first rung above the speed wins: 0.25 fails 0.2, passes
    // 0.3 and gives 20. From 6 upwards there is no damping.
    constexpr std::pair<float, float> kRungs[] = {{0.2f, 35}, {0.3f, 20}, {0.5f, 10}, {1, 6}, {kSlowSpeed, 3}};
    for (const auto& [below, steps] : kRungs) {
        if (speed < below) return steps;
    }
    return 0;
}

/// Moves a held ball to the road's height, and gives its damping in the same unit.
float HoldOnRoad(Ball& ball, float speed, const VertexPath& path) {
    const float rise = ball.SetOnRoad(path.GetDirectionAtDistance(ball.distance));
    // A rise of more than 0.05 since the last call counts as climbing. Such a ball gets 1 at any
    // speed, so a slow one loses less than the 3 it would get on the level and is not stopped by
    // the slope. The player's ball never gets this relief.
    const bool isClimbing = rise > 0.05f && ball.type != BallType::Player;
    return isClimbing ? 1 : speed < kSlowSpeed ? 3 : 0;
}

float RewardPerBall() {
    const float income = UpgradeConfigs::Instance().Income().GetValue();
    // The cap on income applies only with the new shop; without it the upgrade's value is returned
    // as it is.
    if (!RemoteValues::NewShopActive()) return income;
    const int skill = SkinContainer::Instance().GetCurrentSkinValue().GetSkillLevel(GameConstants::BALL_SKILL_INCOME);
    return std::min(income + RemoteValues::NewShopIncomeBaseValue() * float(skill), GameConstants::MOST_INCOME);
}

}  // namespace

BallContainer& BallContainer::Instance() { return App().Service<BallContainer>(); }

MaterialPtr BallContainer::GetLavaMaterial() { return SkinContainer::Instance().lavaMat; }
MaterialPtr BallContainer::GetMagnetMaterial() { return SkinContainer::Instance().magnetMat; }

MaterialPtr BallContainer::GetJelloMat(bool isNoNoise) {
    return isNoNoise ? SkinContainer::Instance().jelloNoNoiseMat : SkinContainer::Instance().jelloMat;
}

// Walks the live list, so `action` must not add or remove entries. Callers that remove balls
// gather them first or walk a copy.
template <class Action>
void BallContainer::ForEachBall(Action action, const Ball* except) {
    for (const auto& entry : balls) {
        if (Ball* ball = entry.Get(); ball && ball != except) action(*ball);
    }
}

void BallContainer::Init(RoadPathHandler& levelRoad) {
    // `Init` can run again for another level, but the handlers are subscribed just once, as a
    // second subscription would run them twice per event.
    if (!std::exchange(isListening, true)) Listen();
    // Starts again from the constant, so the skin's bonus does not pile up from one `Init` to the
    // next.
    clampVelocity = GameConstants::BALLS_CLAMP_VELOCITY;
    if (RemoteValues::NewShopActive())
        clampVelocity += SkinContainer::Instance().GetCurrentSkinValue().NewShopSpeedValue();
    balls.clear();
    road = levelRoad;
    lastPercentPoint = 0;
}

void BallContainer::Listen() {
    Bus().Subscribe<GameEvents::OnFeverModeActivated>(this, &BallContainer::OnFeverModeActivated);
    Bus().Subscribe<GameEvents::OnGameEnded>(this, &BallContainer::OnGameEnded);
    Bus().Subscribe<GameEvents::OnPowerPunchActivate>(this, [this] {
        if (playerBall && playerBall->gameObject.IsActive()) playerBall->SetPowerPunchBall();
    });
    Bus().Subscribe<GameEvents::OnAimBall>(
        this, [this] { ForEachBall([](Ball& ball) { ball.ControlPowerPunchTrail(false); }); });
}

void BallContainer::OnFeverModeActivated() {
    ForEachBall([](Ball& ball) { ball.OpenTrail(); });
    if (!farthestBall) return;
    const Vec3 at = farthestBall->transform.Position();
    Quillbex::Event("fever_mode", LevelSystem::GetLevelIndex(),
                    Params::New()
                        .Set("fever_mode_positionX", double(at.x))
                        .Set("fever_mode_positionY", double(at.y))
                        .Set("fever_mode_positionZ", double(at.z)));
}

void BallContainer::OnGameEnded() {
    // Stopped first, so that a wait begun before the end cannot complete the level again.
    emptyRoadWatch.Stop();
    ForEachBall([](Ball& ball) { ball.DisableAll(); });
    // The player's ball need not be in the list, so it is disabled by itself.
    if (playerBall) playerBall->DisableAll();
}

bool BallContainer::Contains(const Ball& ball) const {
    return std::find(balls.begin(), balls.end(), &ball) != balls.end();
}

BallContainer::BallList BallContainer::GetAllBallsExceptFarthest() const {
    BallList others = balls;
    std::erase_if(others, [this](const auto& ball) { return !ball || ball == farthestBall; });
    return others;
}

// The active holder decides how far the ball gets. `Kept` leaves it dressed but unlisted, `Listed`
// adds it without reward or progress, and any other answer runs the whole method.
void BallContainer::AddBall(Ball& ball, bool isReward) {
    Dress(ball);
    const IBallHolder::Joining joining = Hub().Holders().Active().Join(ball);
    if (joining == IBallHolder::Joining::Kept) return;
    AddBallToList(ball);
    if (joining == IBallHolder::Joining::Listed) return;
    // Undoes a `LockClampSpeed` that the ball may still carry, so that the speed limit holds for
    // it again.
    ball.clampSpeed = true;
    if (isReward) ShowRewardCurrency(ball);
    NoteProgress();
}

// Listing a ball twice has no effect. One that is not from a pipe also calls off the wait on an
// empty road; `LoseUnlessBallsReturn` relies on this, since it does not look at the list again.
void BallContainer::AddBallToList(Ball& ball) {
    if (!ball.isPipeBall) emptyRoadWatch.Stop();
    if (!Contains(ball)) balls.emplace_back(ball);
}

void BallContainer::AddShadowOnly(Ball& ball, Transform* parent) {
    if (parent) return ShadowController::Instance()->Add(ball.VisibleTransform(), *parent);
    ShadowController::Instance()->Add(ball.VisibleTransform());
}

// Each entry must hold a ball. They are measured at once because `DestroyCloneBalls` compares
// their distances with the drop line.
void BallContainer::SetClones(BallList waiting) {
    clones = std::move(waiting);
    for (const auto& ball : clones) SetBallValues(*ball);
}

void BallContainer::AddClone(Ball& ball) {
    // Taken out first, so a ball is in the list once at most.
    RemoveClone(ball);
    clones.emplace_back(ball);
}

void BallContainer::RemoveClone(Ball& ball) {
    // Also sweeps out clones that have gone in the meantime.
    std::erase_if(clones, [&](const auto& clone) { return !clone || clone == &ball; });
}

void BallContainer::SetPlayerBall(Ball* ball, bool dontSleep) {
    // Runs before the null check: passing null turns the old player's ball back into an ordinary
    // one, yet `playerBall` still points to it. A ball that has since been given another type
    // keeps that type.
    if (playerBall && playerBall->type == BallType::Player) playerBall->type = BallType::Ball;
    if (!ball) return;
    playerBall = ball;
    ball->type = BallType::Player;
    ball->SetIsKinematic(!dontSleep);
    if (ball->IsRoadBump()) ball->SetRoadBump(false);
    if (ball->IsJelly()) ball->SetJellyParticle(GetJellyParticle());
}

void BallContainer::SetFarhestBall(Ball& ball) {
    if (farthestBall) farthestBall->SetNotFarthest();
    farthestBall = ball;
    ball.SetFarthest();
}

// Marks the winner and returns it, but leaves storing it in `farthestBall` to the caller. `list`
// is changed: entries that have gone are erased. Null means that no active ball qualified.
Ball* BallContainer::FindFarthestBall(BallList& list) {
    Ball* best = nullptr;
    BallList switchedOff;
    std::erase_if(list, [](const auto& ball) { return !ball; });
    for (const auto& entry : list) {
        Ball& ball = *entry;
        if (!ball.gameObject.IsActive()) {
            switchedOff.push_back(entry);
        } else if (!ball.isPipeBall && !ball.isPreDead) {
            ball.SetNotFarthest();
            // With `>=`, the later entry wins when two balls are equally far.
            if (!best || ball.distance >= best->distance) best = &ball;
        }
    }
    // Left until the walk is over, since `list` may be the registry's own, which a removal
    // changes.
    for (const auto& ball : switchedOff) ball->Remove(false);
    if (!best) return nullptr;
    if (farthestBall) farthestBall->SetNotFarthest();
    best->SetFarthest();
    return best;
}

// Remembers the farthest ball's distance for `OnGameRevive`. Without a farthest ball the last
// value stays, so there is still a place to revive at once all balls are lost.
void BallContainer::NoteProgress() {
    if (farthestBall) lastPercentPoint = farthestBall->distance;
}

bool BallContainer::Unlist(Ball& ball) {
    const size_t count = balls.size();
    const auto found = std::find(balls.begin(), balls.end(), &ball);
    if (found == balls.end()) return false;
    balls.erase(found);
    // The holder is told after the erasure and may list the ball again in answer. The size is then
    // back at `count` and the result is false, which keeps `RemoveBall` from releasing a ball that
    // is still in play.
    if (GameStatusHandler* hub = GameStatusHandler::Instance()) hub->Holders().Active().Leave(ball);
    return balls.size() != count;
}

void BallContainer::Release(Ball& ball) {
    if (auto* shadows = ShadowController::Instance()) shadows->Remove(&ball.VisibleTransform());
    if (auto* costumes = CostumeController::Instance()) costumes->Remove(ball.VisibleTransform());
    BallPooling::Instance()->Destroy(ball);
}

// Only a ball that this call took off the list is released. A failure that finds the road empty
// can end the level even if the ball was not listed; any other removal merely starts the wait, and
// only if it took a ball off.
void BallContainer::RemoveBall(Ball* ball, bool isFail) {
    if (!IsRemovable(ball)) return;
    // Noted before the release, as this may be the farthest ball.
    NoteProgress();
    const bool wasListed = Unlist(*ball);
    if (wasListed) Release(*ball);
    if (!IsEmpty()) return;
    if (isFail) return LoseUnlessPromised();
    if (wasListed) WatchEmptyRoad();
}

// Balls that a piece still holds, or that are being spawned, come back to the road: the level waits for them.
void BallContainer::LoseUnlessPromised() {
    if (AreBallsPromised()) return WatchEmptyRoad();
    EmptyBallContainer();
}

void BallContainer::WatchEmptyRoad() {
    if (!IsEmpty() || Hub().IsFinished()) return;
    // A running wait is replaced, so the time starts again from zero.
    emptyRoadWatch.Stop();
    emptyRoadWatch = StartRoutine(road, LoseUnlessBallsReturn());
}

// Leaves the ball in the scene with its shadow and costume, because `Release` is not called.
// Unlike `RemoveBall`, it starts no wait when a removal without failure empties the road.
void BallContainer::RemoveBallFromList(Ball* ball, bool isFail) {
    if (!IsRemovable(ball) || !Unlist(*ball)) return;
    NoteProgress();
    if (isFail && IsEmpty()) LoseUnlessPromised();
}

// Skips the layer check and never asks whether the road is empty, so it neither ends the level nor
// starts a wait. `OnGameRevive` needs that while it clears the road.
void BallContainer::ForceRemoveBall(Ball* ball) {
    if (!ball) return TamberLogger::ErrorLog("BALL NULL", LogEnvironment::Development);
    Unlist(*ball);
    ball->ResetForPool();
    Release(*ball);
}

void BallContainer::RemoveAllBallsExcept(const std::vector<Ball*>& exceptBalls) {
    // Walks a copy, as `RemoveBallFromList` erases from the list itself.
    for (const auto& ball : BallList(balls.rbegin(), balls.rend())) {
        if (!ball || std::ranges::count(exceptBalls, ball.Get()) > 0) continue;
        ball->SetIsKinematic(true);
        RemoveBallFromList(ball.Get(), false);
    }
}

float BallContainer::DropLine() const {
    // With no farthest ball the line lies below any distance, so nothing counts as left behind.
    if (!farthestBall) return std::numeric_limits<float>::lowest();
    // For example, with the farthest ball at 120 and a destroy distance of 30, balls short of 90
    // are dropped.
    return farthestBall->distance - GameConfigs::Instance().ballDestroyDistance;
}

void BallContainer::DestroyUseless() {
    BallList leftBehind;
    // Gathers first, because `RemoveBall` erases from the list that is being walked. Balls marked
    // as not to be destroyed are sorted out later, in `DestroyBallIfUseless`.
    ForEachBall([&, line = DropLine()](Ball& ball) {
        if (ball.distance < line) leftBehind.emplace_back(ball);
    });
    for (const auto& ball : leftBehind) DestroyBallIfUseless(ball.Get());
}

void BallContainer::DestroyBallIfUseless(Ball* ball) {
    if (ball && !ball->IsDontDestroy() && ball->distance < DropLine()) RemoveBall(ball, false);
}

void BallContainer::DestroyCloneBalls() {
    const float line = DropLine();
    for (const auto& ball : BallList(clones)) {
        // A waiting ball that has become the player's may still be among the clones, hence the
        // check of its type.
        if (ball && ball->distance < line && ball->type != BallType::Player) ball->Remove(false);
    }
}

// Ends the level, throwing first; the list itself is left as it is.
void BallContainer::EmptyBallContainer() {
    Hub().Thrower().Dispose();
    Hub().LevelCompleted();
}

// A pipe's balls are never thrown, so with only those left nothing would ever happen.
bool BallContainer::IsEmpty() const {
    return std::ranges::none_of(balls, [](const auto& ball) { return ball && !ball->isPipeBall; });
}

void BallContainer::PromiseBalls(Component& piece) {
    // Keeps one entry per piece, so a single `EndPromise` is enough however often the piece has
    // promised.
    EndPromise(piece);
    promisers.emplace_back(piece);
}

void BallContainer::EndPromise(Component& piece) {
    std::erase_if(promisers, [&](const auto& promiser) { return !promiser || promiser == &piece; });
}

// Balls may still come from the active holder, from a batch being spawned or from a piece that
// promised them. A piece that has gone no longer counts.
bool BallContainer::AreBallsPromised() const {
    return Hub().Holders().Active().PromisesBalls() || BallPooling::Instance()->IsSpawning() ||
           std::ranges::any_of(promisers, [](const auto& piece) { return bool(piece); });
}

Routine BallContainer::LoseUnlessBallsReturn() {
    // The time must pass without a break: a promise seen in any frame sets it back to 0. After 0.4
    // s without one, a promise followed by its end means waiting the full 0.5 s again.
    for (float waited = 0; waited < kEmptyRoadSeconds; waited = AreBallsPromised() ? 0 : waited + Time::Delta())
        co_await NextFrame();
    if (!Hub().IsFinished()) EmptyBallContainer();
}

void BallContainer::SetBallValues(Ball& ball) {
    Measure(ball, Path(), ConfigVars::Instance().new_path_optimization_on);
}

void BallContainer::Measure(Ball& ball, const VertexPath& path, bool isOptimized) {
    const double now = Time::Now();
    // A ball on a capsule road keeps the distance it was given. When optimised, a ball is measured
    // once per game time, so a second call in the same step costs nothing and changes nothing.
    if (ball.IsCapsuleRoadBall() || (isOptimized && ball.measuredAt == now)) return;
    ball.distance = path.GetClosestDistanceAlongTrimmedPath(ball.body->Position());
    // The centre lies one radius above the road: a road height of 2 gives 2.5.
    ball.downValue = path.GetPointAtDistance(ball.distance).y + Ball::kRadius;
    ball.measuredAt = now;
}

void BallContainer::ReUpdateValues() {
    farthestBall = SortFarthestBall();
    const VertexPath& path = Path();
    const bool isOptimized = ConfigVars::Instance().new_path_optimization_on;
    ForEachBall([&](Ball& ball) { Measure(ball, path, isOptimized); });
    // Comes after the measuring, so that the progress is not a step behind.
    NoteProgress();
}

float BallContainer::SpeedLimit() const {
    return Hub().IsFeverModeActive() ? clampVelocity * RemoteValues::ComboModeSpeedMultiplier() : clampVelocity;
}

// Damps each ball and, if it is held and not exempt, limits its speed. A ball is left to physics
// while it is free, follows bumps by ray or is jumping; it is then damped by 1 below a speed of 1,
// and not at all above.
void BallContainer::ReUpdatePositions() {
    const bool isOptimized = ConfigVars::Instance().new_path_optimization_on;
    const float limit = SpeedLimit();
    const VertexPath& path = Path();
    ForEachBall([&](Ball& ball) {
        const float speed = ball.GetSpeed();
        const bool isHeld = !ball.IsFree() && !ball.CastGroundRay() && !ball.IsJumping();
        float damping = speed < kSlowFreeSpeed ? 1 : 0;
        // Also when optimised: no floor can lift a ball whose height is frozen.
        if (isHeld) damping = HoldOnRoad(ball, speed, path);
        // Replaces only the damping. `HoldOnRoad` has to run before it all the same, for the
        // height it sets.
        if (isHeld && isOptimized) damping = GetABSlerpSpeed(speed);
        // Damping is a rate per second. With a step of 0.02 s, a rate of 35 leaves 1 - 0.7 = 0.3
        // of the speed after one step; a rate times step above 1 would turn the ball round.
        const Vec3 velocity = ball.body->Velocity() * (1 - damping * kPhysicsStepSeconds);
        ball.body->SetVelocity(isHeld && ball.clampSpeed ? ClampLength(velocity, limit) : velocity);
    });
}

void BallContainer::UpdateCostumeMovements() {
    ForEachBall([this](Ball& ball) { ball.UpdateCostumeMove(GetRotationAtDistance(ball.distance)); });
}

// What is spared is the farthest ball, whatever the parameter's name says;
// `ChangeBallsSpeedByRatio` does the same.
void BallContainer::SleepBalls(bool excludePlayerBall) { SleepBalls(excludePlayerBall ? farthestBall.Get() : nullptr); }

void BallContainer::SleepBalls(const Ball* excludeBall) {
    ForEachBall([](Ball& ball) { ball.Sleep(); }, excludeBall);
}

void BallContainer::ChangeBallsSpeedByRatio(float ratio, bool excludePlayerBall) {
    ForEachBall([ratio](Ball& ball) { ball.body->SetVelocity(ball.body->Velocity() * ratio); },
                excludePlayerBall ? farthestBall.Get() : nullptr);
}

// Road items ask for balls while the level is still being built, before it is handed over.
const VertexPath& BallContainer::Path() const { return (road ? *road : Hub().Road()).path(); }

float BallContainer::GetClosestDistance(Vec3 position) const {
    return Path().GetClosestDistanceAlongTrimmedPath(position);
}

Vec3 BallContainer::GetPointAtDistance(float distance) const { return Path().GetPointAtDistance(distance); }

// Returns the height for a ball's centre and hands back the distance through `distance`. The sums
// are those of `Measure`, but for a bare position and without storing anything.
float BallContainer::GetTargetDistanceAndDownPosition(Vec3 position, float& distance) const {
    distance = GetClosestDistance(position);
    return GetPointAtDistance(distance).y + Ball::kRadius;
}

Vec3 BallContainer::GetDirection(Vec3 position) const {
    // Searches the untrimmed path, unlike `GetClosestDistance`, so the two can disagree about one
    // position.
    return GetDirectionAtDistance(Path().GetClosestDistanceAlongPath(position));
}

Vec3 BallContainer::GetDirectionAtDistance(float distance) const { return Path().GetDirectionAtDistance(distance); }
Quat BallContainer::GetRotationAtDistance(float distance) const { return Path().GetRotationAtDistance(distance); }

// Leaves a player's ball on the road and sets play going again. With the new revive, an item near
// the ball has first say over the place; the last noted progress serves only if the player's ball
// is then still missing from the list.
void BallContainer::OnGameRevive(const std::function<void()>& onComplete) {
    if (ConfigVars::Instance().new_revive) FindResettableItemAndReset();
    // The player's ball may have been dropped or lost, and without one there would be nothing to throw.
    if (!playerBall || !Contains(*playerBall)) ReviveAt(GetPointAtDistance(lastPercentPoint) + kUp * Ball::kRadius);
    if (ConfigVars::Instance().new_revive) {
        // Walks a copy, since each forced removal edits the list. It follows the revival, so the
        // ball to keep is already known.
        for (const auto& ball : BallList(balls)) {
            if (ball && ball != playerBall.Get()) ForceRemoveBall(ball.Get());
        }
    }
    // Undoes the `DisableAll` of `OnGameEnded` and of `ReviveAt`, so it has to come after both.
    ForEachBall([](Ball& ball) { ball.EnableAll(); });
    if (onComplete) onComplete();
}

void BallContainer::FindResettableItemAndReset() {
    if (!playerBall) return;
    if (const auto* item = NearestRevivingItem(playerBall->transform.Position())) ReviveAt(item->GetRevivePoint());
}

IResettableItem* BallContainer::NearestRevivingItem(Vec3 position) const {
    const auto distanceTo = [&](const IResettableItem* item) {
        return Distance(position, item->GetGameObject().transform.Position());
    };
    IResettableItem* nearest = nullptr;
    for (const Collider* collider : physics::OverlapSphere(position, ConfigVars::Instance().revive_check_radius)) {
        auto* item = collider->GetComponentInParent<IResettableItem>();
        // An item with several colliders turns up more than once; the strict comparison then
        // simply keeps it.
        if (item && item->CanRevive() && (!nearest || distanceTo(item) < distanceTo(nearest))) nearest = item;
    }
    return nearest;
}

void BallContainer::ReviveAt(Vec3 point) {
    // Prefers a ball that is still on the road and spawns one only if there is none. If that fails
    // too, nothing changes.
    Ball* ball = SortFarthestBall();
    if (!ball) ball = BallPooling::Instance()->SpawnBallAtPosition(point);
    if (!ball) return;
    SetPlayerBall(ball, false);
    // Frozen while it is moved; `OnGameRevive` enables it again at the end.
    ball->DisableAll();
    // The bump or button that it lay on does not hear that it has left.
    ball->DisableGroundRay();
    ball->Body().SetUseGravity(true);
    ball->transform.SetPosition(point);
    SetBallValues(*ball);
    SetFarhestBall(*ball);
}

void BallContainer::ShowRewardCurrency(Ball& ball) {
    if (Hub().IsFinished()) return;
    // The amount is worked out when the delay ends, not when the ball joins. The ball may be gone
    // by then: the money is still paid, and only the label over the ball is left out.
    tween::DelayedCall(Hub(), Random().Range(0.1f, 0.3f), [this, earner = Lease(ball)] {
        const float amount = RewardPerBall();
        // The hub is told of every payment; the balance is raised here only with no chest active
        // and the new economy off.
        Hub().CollectCurrency(amount);
        if (!Hub().IsChestActive() && !ConfigVars::Instance().is_new_economy_remotes_on)
            Currency::Instance().AddCurrency(amount);
        if (earner) UIHudSpawner::Instance()->SpawnIncome(earner->transform, amount);
    });
}

}  // namespace vorrkal
