/*
 * Switches off obstacles that the farthest ball has left well behind, and near the end of a level
 * the road pieces as well. MeasureItems must run first: it stores the road and each item's place
 * along it, so a culling pass compares plain numbers and needs no path search. The passes then run
 * from the game's start until DisableRoads ends them.
 */
#include "session/effects/LevelOptimizer.h"

#include "foundation/events/GameEvents.h"
#include "level/data/ObstacleItem.h"
#include "services/remote/ConfigVars.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadMeshCreator.h"
#include "session/road/RoadPathHandler.h"

namespace vorrkal {
namespace {

constexpr int kFramesPerPass = 10;
constexpr size_t kRoadPiecesKept = 2;
constexpr PhysicsMaterial kFrictionless{0, 0, Combine::Minimum, Combine::Minimum};

}  // namespace

void LevelOptimizer::OnCreate() {
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] { MeasureItems(); });
    Bus().Subscribe<GameEvents::OnGameStarted>(this, [this] { StartCulling(); });
}

void LevelOptimizer::MeasureItems() {
    road = GameStatusHandler::Instance()->Road();
    const auto found = Scene::Current().FindAll<ObstacleItem>();
    items.assign(found.begin(), found.end());
    // Despite its name, percent holds a distance along the road, which is what lets
    // CheckOutSideObjects compare it with a ball's distance.
    for (ObstacleItem* item : found) item->percent = GetTargetPercent(item->transform.Position());
}

float LevelOptimizer::GetTargetPercent(Vec3 position) const {
    return road->path().GetClosestDistanceAlongPath(position);
}

void LevelOptimizer::StartCulling() {
    // Ending the earlier subscription first keeps a repeated start from running two passes.
    culling.End();
    culling = EveryFrame().Subscribe(this, [this] {
        if (Time::FrameCount() % kFramesPerPass == 0) CheckOutSideObjects();
    });
}

void LevelOptimizer::CheckOutSideObjects() {
    const Ball* farthest = BallContainer::Instance().GetFarthestBall();
    if (!farthest) return;
    // With the farthest ball at 120 and a destroy distance of 30 the line is 90: an item at 89
    // goes, one at 90 stays.
    const float line = farthest->distance - GameConfigs::Instance().obstacleDestroyDistance;
    for (const auto& item : items) {
        if (item && item->percent < line) item->gameObject.SetActive(false);
    }
}

void LevelOptimizer::DisableRoads() {
    culling.End();
    tween::DelayedCall(this, 0.5f, [] {
        const auto& pieces = GameStatusHandler::Instance()->RoadMeshCreator().roadPrefabs;
        // Adding on the left avoids an unsigned wrap when there are fewer than two pieces. With
        // five pieces, 0 to 2 are switched off; with one, none.
        for (size_t i = 0; i + kRoadPiecesKept < pieces.size(); ++i) {
            if (pieces[i]) pieces[i]->gameObject.SetActive(false);
        }
    });
}

void RoadOptimizationCollider::OnCreate() {
    for (Collider* collider : GetComponentsInChildren<Collider>(Inactive::Include)) {
        collider->material = kFrictionless;
        if (!DontSetLayer) collider->gameObject.SetLayer(layer::kRoadOptimization);
    }
    transform.Translate(Vec3{0.15f});
}

void RoadOptimizationCollider::OnEnable() {
    if (!ConfigVars::Instance().new_path_optimization_on) gameObject.SetActive(false);
}

}  // namespace vorrkal
