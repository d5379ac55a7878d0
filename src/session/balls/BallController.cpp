/*
 * Fills a level's spawn points with balls as soon as the level has loaded, then keeps the ball
 * registry current through two recurring jobs. The load event leads to `Init`, which places the
 * balls, hands them to the registry, gives the waiting ones their cloners and starts the jobs. The
 * frame job drops stragglers and turns the markers to the camera. The physics job tracks the
 * centre of the swarm, narrows the road search to it and has the registry measure and correct its
 * balls.
 */
#include "session/balls/BallController.h"

#include "engine/render/Camera.h"
#include "foundation/GameConstants.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/balls/BallPooling.h"
#include "session/balls/Cloner.h"
#include "session/effects/PoolingSystem.h"
#include "session/levels/LevelKind.h"
#include "session/road/RoadPathHandler.h"
#include "session/road/SpawnPoint.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {
namespace {

const SkinValue& CurrentSkin() { return SkinContainer::Instance().GetCurrentSkinValue(); }
Quat RandomHeading() { return Euler(0, Random().Range(-180.f, 180.f), 0); }
// An interval of 3 holds on frames 0, 3 and 6. The lower bound of 1 keeps a configured 0 from
// dividing by zero.
bool IsEveryNthFrame(int interval) { return Time::FrameCount() % std::max(1, interval) == 0; }

// The list is emptied before the loop starts, so it holds no stale entries while the items go
// back. Lapsed leases are skipped.
void GiveBack(std::vector<Lease<GameObject>>& items) {
    for (const auto& item : std::exchange(items, {})) {
        if (item) PoolingSystem::Instance()->DestroyItem(*item);
    }
}

}  // namespace

BallController* BallController::Instance() { return InstanceSlot<BallController>().Get(); }

void BallController::OnCreate() {
    InstanceSlot<BallController>() = this;
    Bus().Subscribe<GameEvents::OnGameNotRevived>(this, &BallController::StopJobs);
    Bus().Subscribe<GameEvents::OnGameRevive>(this, &BallController::HideIndicators);
    Bus().Subscribe<GameEvents::OnGameEnded>(this, [this] {
        if (isFinished) StopJobs();  // A lost level can still be revived.
    });
    // Decides what `OnGameEnded` does above: the jobs stop there only if the finish was reached
    // first.
    Bus().Subscribe<GameEvents::OnReachedFinish>(this, [this] { isFinished = true; });
    if (HasEndlessRoad()) {
        Bus().Subscribe<GameEvents::OnEndlessLoaded>(this, [this] { Init(); });
    } else {
        Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] { Init(); });
    }
}

void BallController::Init() {
    road = Scene::Current().Find<RoadPathHandler>();
    const std::vector<SpawnPoint*> points = Scene::Current().FindAll<SpawnPoint>();
    if (points.empty()) return;
    if (CurrentSkin().BallPrefabs.empty()) return log::Info("ballcontroller prefabs null");
    for (SpawnPoint* point : points) point->gameObject.SetActive(false);

    BallPooling::Instance()->Init(CurrentSkin());
    // `Register` fills the waiting list that `PlaceCloners` reads and sets the player ball used
    // below, so it has to come first.
    Register(PlaceBalls(points));
    PlaceCloners();
    BallContainer::Instance().ReUpdateValues();
    Ball& player = *BallContainer::Instance().GetPlayerBall();
    player.transform.SetRotation({});
    player.VisibleTransform().SetRotation({});

    // A repeated load would find the earlier jobs running, so they end before new ones start.
    StopJobs();
    frameJob = EveryFrame().Subscribe(this, [this] { RunFrameJob(); });
    stepJob = EveryPhysicsStep().Subscribe(this, [this] { RunStepJob(); });
}

// The result is in road order, and begins with the player's ball.
std::vector<Lease<Ball>> BallController::PlaceBalls(const std::vector<SpawnPoint*>& points) {
    std::vector<Lease<Ball>> balls;
    std::vector<Template> deck;
    for (SpawnPoint* point : points) {
        // Templates are dealt from the back and the deck is renewed when empty: with decks of 3, 7
        // points use up two and begin a third. `Init` has already ruled out a skin without
        // templates.
        if (deck.empty()) deck = SpawnPoint::GetShuffleBallPrefabs(CurrentSkin());
        const Vec3 position = point->transform.Position();
        const Quat rotation = CurrentSkin().isCustom ? RandomHeading() : point->transform.LocalRotation();
        Ball& ball = BallPooling::Instance()->Instantiate(position, rotation, deck.back());
        deck.pop_back();
        ball.type = BallType::Clone;
        // Measured here because the sort below needs it before the registry has measured anything.
        ball.distance = road->path().GetClosestDistanceAlongPath(position);
        point->SetBall(&ball);
        balls.emplace_back(ball);
    }
    // Distances 12, 3 and 7 become 3, 7 and 12, and the ball at 3 becomes the player's. Equal
    // distances keep the order of their points.
    std::ranges::stable_sort(balls, {}, [](const auto& ball) { return ball->distance; });
    balls.front()->type = BallType::Player;
    // Has to wait for the sort, since every ball was still a clone when its point received it.
    for (SpawnPoint* point : points) point->SetBallType();
    return balls;
}

// Needs at least one ball. The first is taken out as the player's, and the rest become the waiting
// balls.
void BallController::Register(std::vector<Lease<Ball>> balls) {
    BallContainer& registry = BallContainer::Instance();
    Ball& player = *balls.front();
    balls.erase(balls.begin());
    if (CurrentSkin().isCustom) {
        for (const auto& ball : balls) ball->UpdateCostumeMove(RandomHeading());
    }
    registry.SetPlayerBall(&player, false);
    registry.Init(*road);
    registry.SetClones(std::move(balls));
    registry.AddBall(player, false);
    registry.SetBallValues(player);
    // Gives the road search a centre to work from until `FindCenter` first runs.
    ballsCenterPoint = player.transform.Position();
}

void BallController::PlaceCloners() {
    GiveBack(cloners);
    for (const auto& ball : BallContainer::Instance().Clones()) {
        if (Cloner* cloner = Cloner::AttachTo(*ball)) cloners.emplace_back(cloner->gameObject);
    }
}

void BallController::StopJobs() {
    frameJob.End();
    stepJob.End();
}

void BallController::RunFrameJob() {
    if (!IsEveryNthFrame(GameConfigs::Instance().updateInterval)) return;
    if (autoDestroy) {
        BallContainer::Instance().DestroyUseless();
        BallContainer::Instance().DestroyCloneBalls();
    }
    TurnIndicators();
}

// The two intervals are independent. With 2 for the centre and 3 for the rest, frame 3 works with
// the centre found on frame 2, and frame 6 renews both.
void BallController::RunStepJob() {
    if (IsEveryNthFrame(GameConstants::FIND_BALLS_CENTER_POINT_INTERVAL)) FindCenter();
    if (!IsEveryNthFrame(GameConfigs::Instance().fixedUpdateInterval)) return;
    // Must precede the registry's updates, whose closest-point searches cover only the stretch of
    // road near the swarm.
    road->path().FindClosestPointsInRange(ballsCenterPoint, GameConstants::CHECK_ROAD_POINT_RADIUS);
    BallContainer& registry = BallContainer::Instance();
    registry.ReUpdateValues();
    registry.ReUpdatePositions();
    if (CurrentSkin().isCustom) registry.UpdateCostumeMovements();
}

// Averages the live balls only, not the waiting ones: x positions 2, 4 and 9 give 5. When none is
// left the last centre stands, which also avoids a division by zero.
void BallController::FindCenter() {
    Vec3 sum;
    float count = 0;
    for (const auto& ball : BallContainer::Instance().Balls()) {
        if (!ball) continue;
        sum += ball->transform.Position();
        ++count;
    }
    if (count > 0) ballsCenterPoint = sum / count;
}

void BallController::AddClone(Ball& ball) { BallContainer::Instance().AddClone(ball); }
void BallController::RemoveClone(Ball& ball) { BallContainer::Instance().RemoveClone(ball); }

void BallController::ShowIndicators() {
    for (const auto& ball : BallContainer::Instance().Clones()) {
        if (!ball || !ball->IsCloneBall()) continue;
        indicators.emplace_back(PoolingSystem::Instance()->InstantiateItem("Indicator", ball->transform));
    }
    // Turns the new markers at once, as the frame job may skip several frames before its next run.
    TurnIndicators();
}

void BallController::HideIndicators() { GiveBack(indicators); }

void BallController::TurnIndicators() {
    const Camera* camera = Camera::Main();
    for (const auto& indicator : indicators) {
        if (camera && indicator) indicator->transform.LookAt(camera->transform.Position());
    }
}

}  // namespace vorrkal
