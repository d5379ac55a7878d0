/*
 * Makes balls singly or in timed batches, and brings them into play through the registry.
 * `SpawnBatch` settles how many balls fit under the ceiling and schedules one delayed call for
 * each. `SpawnBatchBall` then makes, launches, registers and announces a ball, and the last one
 * ends the batch through `Complete`. `Burst` and `Pop` add the count and combo events around that
 * path, while the single-ball methods bypass it. Scheduled balls are counted across batches, so
 * overlapping batches share one ceiling.
 */
#include "session/balls/BallPooling.h"

#include "foundation/BadValues.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/ConfigVars.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/Cloner.h"
#include "session/balls/CustomBall.h"
#include "session/balls/GamePoolManager.h"
#include "session/balls/ISpiralRoad.h"
#include "session/hub/GameStatusHandler.h"
#include "session/skins/SkinContainer.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

constexpr int kBallsPerSound = 5;

SkinValue& CurrentSkin() { return SkinContainer::Instance().GetCurrentSkinValue(); }

// Without a random colour the skin's first template is used, and `at` throws if the skin has none.
const Template& ChooseTemplate(const SkinValue& skin, bool randomColor) {
    return randomColor ? Random().Pick(skin.BallPrefabs) : skin.BallPrefabs.at(0);
}

Ball& SpawnBare(const Template& source, Vec3 position, Quat rotation) {
    Ball& ball = GamePoolManager::Instance()->SpawnObj<Ball>(source, position, rotation);
    // Copies the template's id to the new ball, so that announcements report the same id that
    // `Init` lists for the template.
    ball.SetBallUniqueID(Ball::Of(source).BallUniqueID());
    return ball;
}

void Register(Ball& ball, bool isReward) {
    ball.UnLockClampSpeed();
    BallContainer::Instance().SetBallValues(ball);
    BallContainer::Instance().AddBall(ball, isReward);
}

void Announce(Ball& ball, SkinValue* skin) { Bus().Fire(GameEvents::OnBallSpawn{ball, ball.BallUniqueID(), skin}); }
void ReportCount(BurstSize size) { Bus().Fire(GameEvents::OnBallCountUpdate{size.combo, size.balls}); }
void ReportCombo(BurstSize size) { Bus().Fire(GameEvents::OnComboCounterUpdate{size.combo}); }

BallBatch BatchOf(Vec3 position, Launch launch, bool randomColor, bool canPowerPunch, BallPooling::Callback done) {
    BallBatch batch{position, std::move(launch), randomColor, canPowerPunch};
    // Wrapped only when set: an empty callback inside a lambda would look callable to `Complete`
    // and throw when called.
    if (done) batch.onComplete = [done = std::move(done)](const BallBatch::Balls&) { done(); };
    return batch;
}

}  // namespace

// The state shared by all delayed calls of one batch. Each call holds a share of it, as does the
// list returned to the caller, so it outlives `SpawnBatch`.
struct BallPooling::RunningBatch : BallBatch {
    int count;
    int firstWithTrail;
    int made;  ///< Of `count`; the rest would have passed the ceiling on live balls.
    Balls balls;
};

BallPooling* BallPooling::Instance() { return InstanceSlot<BallPooling>().Get(); }

void BallPooling::OnCreate() { InstanceSlot<BallPooling>() = this; }

void BallPooling::Init(const SkinValue& skin) {
    ballItems.clear();
    for (const Template& ball : skin.BallPrefabs) ballItems.push_back({Ball::Of(ball).BallUniqueID(), ball});
}

Ball* BallPooling::Instantiate(int ballUniqueID, Vec3 position, Quat rotation) {
    // If two templates share an id, the first in the skin's order is taken.
    const auto item = std::ranges::find(ballItems, ballUniqueID, &BallItem::id);
    return item == ballItems.end() ? nullptr : &Instantiate(position, rotation, item->ball);
}

Ball& BallPooling::Instantiate(Vec3 position, Quat rotation, const Template& ballPrefab) {
    Ball& ball = SpawnBare(ballPrefab, position, rotation);
    ApplySessionModes(ball);
    return ball;
}

Ball* BallPooling::InstantiateOf(const SkinValue& skin, bool randomColor, Vec3 position) {
    const Template& source = ChooseTemplate(skin, randomColor);
    return &Instantiate(position, Random().Rotation(), source);
}

void BallPooling::ApplySessionModes(Ball& ball) const {
    const GameStatusHandler& hub = *GameStatusHandler::Instance();
    if (hub.Shots().IsJelly()) ball.SetBallJello();
    // The trail is closed explicitly because a ball from the pool may have been used before.
    hub.IsFeverModeActive() ? ball.OpenTrail() : ball.CloseTrail();
    hub.Holders().Dress(ball);
}

void ISpiralRoad::Dress(Ball& ball) { ball.SetForSpiraleRoad(BallPooling::Instance()->noBouncePhysicsMat); }

void BallPooling::Destroy(Ball& ball) { GamePoolManager::Instance()->DespawnObj(ball); }

// The combo event does not wait for the scheduled balls, unlike in `Pop`.
void BallPooling::Burst(BurstSize size, BallBatch batch) {
    ReportCount(size);
    SpawnBatch(size.balls, std::move(batch));
    ReportCombo(size);
}

// Wraps the caller's callbacks, so the count is reported before the caller hears of the first ball
// and the combo before it hears of the end. If the ceiling allows no ball at all, `Complete` runs
// both wrappers, so the two events still come as a pair.
void BallPooling::Pop(BurstSize size, BallBatch batch) {
    batch.onFirstBall = [size, next = std::move(batch.onFirstBall)] {
        ReportCount(size);
        if (next) next();
    };
    // A pop of no balls says nothing, though whoever waits for its batch hears of its end.
    batch.onComplete = [size, next = std::move(batch.onComplete)](const BallBatch::Balls& balls) {
        if (size.balls > 0) ReportCombo(size);
        if (next) next(balls);
    };
    SpawnBatch(size.balls, std::move(batch));
}

std::shared_ptr<const BallBatch::Balls> BallPooling::SpawnBatch(int count, BallBatch batch) {
    if (!batch.skin) batch.skin = &CurrentSkin();
    const bool isPunched = batch.canPowerPunch && GameStatusHandler::Instance()->IsPowerPunchActive();
    // Under a power punch the balls beyond the unmultiplied share carry the trail: 10 balls and a
    // multiplier of 2 give 5, so indexes 5 to 9 have it. Otherwise the value is `count`, which no
    // index reaches.
    const int firstWithTrail =
        isPunched ? CeilToInt(float(count) / ConfigVars::Instance().booster_powerPunch_multiplier) : count;
    // With room for 4, a request for 10 makes 4, and room of -3 makes none. A negative `count` is
    // raised to 0 because `std::clamp` needs an upper bound no lower than its lower one.
    const int made = std::clamp(RoomForBalls(), 0, std::max(count, 0));
    const auto running =
        std::make_shared<RunningBatch>(RunningBatch{std::move(batch), count, firstWithTrail, made, {}});
    if (made < count) ReportBadValue("balls of a spawn", fmt::format("{} would pass the ceiling on live balls", count));
    if (count <= 0) {
        // Whoever waits for the batch, as a portal with the camera, hears of its end at once.
        if (running->onComplete) running->onComplete(running->balls);
        // Points at the list but shares ownership of the whole batch, so the list stays valid for
        // as long as the caller keeps the pointer.
        return {running, &running->balls};
    }
    // Balls were asked for but none fits, so no delayed call will come to end the batch. The loop
    // below then does nothing.
    if (made == 0) Complete(*running);

    const float interval = GameConfigs::Instance().ballSpawnInterval;
    // Reserved before any ball exists, so a batch started in the meantime finds these places
    // taken.
    dueBallCount += made;
    for (int i = 0; i < made; ++i) {
        // A first delay of 0.5 and 0.1 between balls give 0.5, 0.6 and 0.7. Either value, if
        // absent, falls back to the configured interval: at 0.2, with both absent, the delays are
        // 0.2, 0.4 and 0.6.
        const float delay =
            running->firstDelay.value_or(interval) + running->delayBetween.value_or(interval) * float(i);
        // The maximum keeps a short batch from cutting off the time that `IsSpawning` reports for
        // a longer one.
        lastDueTime = std::max(lastDueTime, Time::RealNow() + delay);
        tween::DelayedCall(this, delay, [this, running, i] { SpawnBatchBall(*running, i); });
    }
    return {running, &running->balls};
}

// A ceiling of 100 with 60 live, 10 waiting and 5 scheduled balls leaves 25. Lapsed leases are not
// counted, and neither are balls that were made without being listed.
int BallPooling::RoomForBalls() const {
    const auto live = [](const BallContainer::BallList& list) {
        return int(std::ranges::count_if(list, [](const Lease<Ball>& ball) { return bool(ball); }));
    };
    const BallContainer& registry = BallContainer::Instance();
    return GameConfigs::Instance().maxLiveBalls - live(registry.Balls()) - live(registry.Clones()) - dueBallCount;
}

// A ball that could not be made still has its place in the batch, which ends for whoever waits on it.
void BallPooling::SpawnBatchBall(RunningBatch& batch, int index) {
    // Given up before the ball is listed, so that it is not counted both as scheduled and as live.
    --dueBallCount;
    // Indexes 0, 5 and 10 play the sound, so a batch of 12 plays it three times.
    if (index % kBallsPerSound == 0) SFXPlayer::Instance()->PlaySpawn();
    Ball* ball = batch.make ? batch.make() : InstantiateOf(*batch.skin, batch.randomColor, batch.position);
    if (ball) {
        batch.balls.emplace_back(ball);
        // The launch runs before registration, so whatever it sets on the ball, such as the clone
        // type, is in place when the registry receives it.
        if (batch.launch) batch.launch(*ball);
        Register(*ball, batch.isReward);
        if (index >= batch.firstWithTrail) ball->ControlPowerPunchTrail(true);
    }

    const bool announces = ball && batch.isAnnounced;
    // Depends on the index alone, so it fires even if `make` returned null.
    if (index == 0 && batch.onFirstBall) batch.onFirstBall();
    if (announces && !batch.announcesLastBallLast) Announce(*ball, batch.skin);
    // Compares with `made`, not `count`: a batch of 10 cut to 4 ends at index 3. The lines around
    // it let a batch choose whether its last ball is announced before or after this end.
    if (index == batch.made - 1) Complete(batch);
    if (announces && batch.announcesLastBallLast) Announce(*ball, batch.skin);
}

// The event carries the number asked for beside the balls really made, so the two can differ.
// Listeners on the bus hear of the end before the batch's own callback does.
void BallPooling::Complete(RunningBatch& batch) {
    if (batch.made == 0 && batch.onFirstBall) batch.onFirstBall();
    if (batch.isAnnounced) Bus().Fire(GameEvents::OnBallBatchSpawned{batch.count, batch.skin, batch.balls});
    if (batch.onComplete) batch.onComplete(batch.balls);
}

std::shared_ptr<const BallBatch::Balls> BallPooling::SpawnBallsAtPosition(
    int count, Vec3 position, Vec3 forceDirection, bool randomColor, bool canPowerPunch,
    std::function<void(const BallBatch::Balls&)> onComplete) {
    BallBatch batch{position, launch::Along(forceDirection), randomColor, canPowerPunch};
    batch.onComplete = std::move(onComplete);
    return SpawnBatch(count, std::move(batch));
}

void BallPooling::SpawnBallsAtPosition(int count, Ball& targetBall, Vec3 position, bool randomColor, bool canPowerPunch,
                                       Callback onComplete) {
    SpawnBatch(count,
               BatchOf(position, launch::AlongRoad(targetBall), randomColor, canPowerPunch, std::move(onComplete)));
}

void BallPooling::SpawnWallBallsAtPosition(int count, Ball& targetBall, Vec3 forwardDirection, Vec3 position,
                                           bool randomColor, bool canPowerPunch, Callback onComplete) {
    const Launch push = launch::FromWall(launch::AlongRoad(targetBall, forwardDirection));
    SpawnBatch(count, BatchOf(position, push, randomColor, canPowerPunch, std::move(onComplete)));
}

void BallPooling::SpawnBallsAtPositionExplotion(int count, Vec3 position, bool randomColor, bool canPowerPunch,
                                                Callback onComplete) {
    SpawnBatch(count, BatchOf(position, launch::Blast(position), randomColor, canPowerPunch, std::move(onComplete)));
}

void BallPooling::SpawnCloneBallsAtPosition(int count, Vec3 position, Vec3 forceDirection, float forcePower,
                                            float delayBetween, float firstDelay, const std::string& skinName) {
    // The impulse is worked out once and is the same for each ball: direction (1, 0, 0) with power
    // 5 gives (5, 0, 0).
    const auto throwOut = [impulse = forceDirection * forcePower](Ball& ball) {
        ball.isPipeBall = true;
        ball.type = BallType::Clone;
        Cloner::AttachTo(ball);
        BallContainer::Instance().AddClone(ball);
        ball.body->AddForce(impulse, ForceMode::Impulse);
    };
    // A null skin makes `SpawnBatch` use the current one. Both delays are given, so the configured
    // interval plays no part.
    SpawnBatch(count, {.position = position,
                       .launch = throwOut,
                       .randomColor = true,
                       .isReward = false,
                       .skin = skinName.empty() ? nullptr : SkinContainer::Instance().GetSkinValueWithName(skinName),
                       .firstDelay = firstDelay,
                       .delayBetween = delayBetween});
}

// Works without a batch: the ceiling is not consulted, `OnBallSpawn` is the only event fired here,
// and the callback runs before the return.
Ball* BallPooling::SpawnBallAtPosition(Vec3 position, bool randomColor, bool isReward, const Callback& onComplete) {
    Ball* ball = InstantiateOf(CurrentSkin(), randomColor, position);
    Register(*ball, isReward);
    Announce(*ball, &CurrentSkin());
    if (onComplete) onComplete();
    return ball;
}

// The callback runs once after the last ball, and not at all for a count of 0 or less.
std::vector<Ball*> BallPooling::SpawnOnlyBalls(int count, bool randomColor, const Callback& onComplete) {
    std::vector<Ball*> balls;
    for (int i = 0; i < count; ++i) balls.push_back(InstantiateOf(CurrentSkin(), randomColor, {}));
    if (count > 0 && onComplete) onComplete();
    return balls;
}

Ball& BallPooling::SpawnBallAtPositionWithSkin(Vec3 position, const SkinValue& skin, bool randomColor, Quat rotation) {
    return SpawnBare(ChooseTemplate(skin, randomColor), position, rotation);
}

// The ball joins the waiting list instead of the live one, and is not announced. Its type is set
// before the cloner and the registry receive it.
Ball* BallPooling::SpawnCloneBallAtPosition(Vec3 position, bool randomColor) {
    Ball* ball = InstantiateOf(CurrentSkin(), randomColor, position);
    ball->type = BallType::Clone;
    ball->Sleep();
    Cloner::AttachTo(*ball);
    BallContainer::Instance().AddClone(*ball);
    BallContainer::Instance().SetBallValues(*ball);
    return ball;
}

// Supplies what `SpawnBallAtPositionWithSkin` leaves out: the session's modes and the
// registration, without income. A `CustomBall` also has its spawn step run here, ahead of the
// modes.
void BallPooling::SetCloneBallValues(Ball& ball) {
    if (dynamic_cast<CustomBall*>(&ball)) ball.OnSpawn();
    ApplySessionModes(ball);
    Register(ball, false);
}

}  // namespace vorrkal
