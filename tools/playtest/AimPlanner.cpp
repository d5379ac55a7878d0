#include "playtest/AimPlanner.h"

#include "engine/physics/Queries.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal::playtest {
namespace {

constexpr int kWidestAim = 70;
constexpr int kSteadiness = 4;  // Degrees to each side over which an aim should stay good.
constexpr float kReach = 34;    // How far a ball rolls.
constexpr float kStride = 2;    // Short enough to follow a slope.

/// A ball as a player imagines it: level with the road, and bouncing like the aim line.
struct ImaginedBall {
    Vec3 position, direction;
    float rolled = 0;
    float worth = 0;

    /// A hit is worth more the sooner it comes, and the more it sends the new balls down the road.
    void Pop(const RaycastHit& hit) {
        const float onward = glm::dot(-hit.normal, BallContainer::Instance().GetDirection(hit.point));
        worth += 10 + 3 * onward - 0.1f * rolled;
        rolled = kReach;
    }

    void Stride() {
        position.y = BallContainer::Instance().GetDownPosition(position);
        const LayerMask mask = GameConfigs::Instance().indicatorLayerMask | LayerBit(layer::kPlayer);
        const auto hit = physics::SphereCast(position, Ball::kRadius - 0.01f, direction, kStride, mask);
        const float length = hit ? hit->distance : kStride;
        position += direction * length;
        rolled += std::max(length, 0.2f);
        if (!hit) return;

        const Ball* ball = hit->collider->GetComponent<Ball>();
        if (ball && (ball->IsCloneBall() || ball->Type() == BallType::LevelEndBall)) return Pop(*hit);
        direction = Normalized(WithY(glm::reflect(direction, hit->normal), 0));
        worth -= 0.5f;
        if (ball) rolled += kReach / 2;
    }
};

float WorthOf(float degrees) {
    const Transform& rig = GameStatusHandler::Instance()->MovementController().transform;
    const Vec3 start = BallContainer::Instance().GetPlayerBall()->transform.Position();
    ImaginedBall ball{start, Normalized(WithY(rig.Rotation() * Euler(0, degrees, 0) * kForward, 0))};
    while (ball.rolled < kReach) ball.Stride();
    const auto along = [](Vec3 point) { return BallContainer::Instance().GetClosestDistance(point); };
    return ball.worth + 0.05f * (along(ball.position) - along(start));
}

}  // namespace

float BestAim() {
    std::vector<float> worths;
    for (int degrees = -kWidestAim; degrees <= kWidestAim; ++degrees) worths.push_back(WorthOf(float(degrees)));

    std::pair<float, int> best{-INFINITY, 0};
    for (int i = kSteadiness; i + kSteadiness < int(worths.size()); ++i) {
        float sum = 0;
        for (int k = -kSteadiness; k <= kSteadiness; ++k) sum += worths[i + k] * float(kSteadiness + 1 - std::abs(k));
        best = std::max(best, {sum, i - kWidestAim});
    }
    return float(best.second);
}

}  // namespace vorrkal::playtest
