/*
 * Walks an object round a closed loop of world positions with two tweens, one for moving and one
 * for turning. `SetPoints` has to fill `positions` before `PlayRun` has anywhere to go; a finished
 * leg then advances the index and calls `PlayRun` again, until `Stop` kills both tweens.
 */
#include "level/items/Patrol.h"

namespace vorrkal {

void Patrol::SetPoints(const std::vector<TransformData>& entries) {
    for (; points.size() > entries.size(); points.pop_back()) points.back()->gameObject.Destroy();
    positions.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        points[i]->SetLocalPosition(entries[i].pos);
        // The points are children and would move with the object, so their world positions are
        // stored once here.
        positions.push_back(points[i]->Position());
    }
}

std::vector<TransformData> Patrol::GetPoints() const {
    std::vector<TransformData> entries;
    for (const auto& point : points) entries.push_back(TransformData::Of(*point));
    return entries;
}

void Patrol::PlayRun() {
    constexpr float kTurnSeconds = 0.25f, kShortestWayToFace = 0.05f;
    if (positions.empty()) return;
    Stop();
    const Vec3 target = positions[currentRunIndex];
    const Vec3 way = target - transform.Position();
    // Levels walk to a point at the world's origin without facing it.
    const Vec3 facing = staysUpright ? WithY(way, 0) : way;
    if (target != Vec3{} && Length(facing) > kShortestWayToFace)
        lookTween = tween::Rotate(this, transform, LookRotation(facing), kTurnSeconds);
    runTween = tween::Move(this, transform, target, speed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] {
        // With three points the index runs 0, 1, 2 and back to 0.
        currentRunIndex = (currentRunIndex + 1) % positions.size();
        PlayRun();
    });
}

void Patrol::Stop() {
    runTween.Kill();
    lookTween.Kill();
}

}  // namespace vorrkal
