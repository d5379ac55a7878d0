#include "playtest/AimPlanner.h"

#include "engine/physics/Queries.h"
#include "level/items/WallMultiplier.h"
#include "level/items/gates/GateController.h"
#include "level/loader/LevelEditorItem.h"
#include "roads/rooms/BilliardsRoad.h"
#include "roads/rooms/FoosballRoad.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/throwing/MovementController.h"

namespace vorrkal::playtest {
namespace {

constexpr int kWidestAim = 70;
constexpr int kSteadiness = 4;   // Degrees to each side over which an aim should stay good.
constexpr float kReach = 34;     // How far a ball rolls.
constexpr float kStride = 1.5f;  // Short enough to follow a slope, and not to step over a gate.

// Worths are in waiting balls.
constexpr float kWorthOfNotLosing = 8;
constexpr float kBallsPerPop = 10;
constexpr float kSwarmReach = 12, kSwarmHalfAngleCosine = 0.8f;

/// What a player makes of an item.
struct Opinion {
    float worth = 0;
    bool isPop = false;     ///< The throw is no longer lost.
    bool endsRoll = false;  ///< Nobody can tell where the ball goes from there, if anywhere.
};

/// By the items' feature names.
const std::map<std::string_view, Opinion> kOpinions = {
    {"coin", {0.4f, true}},
    {"road_bump", {0, true}},
    {"side_pipes", {3, true}},
    {"vase", {1.5f, true}},
    {"gift_box", {2.5f, true}},
    {"chest_box", {2, true}},
    {"special_ball", {1, true, true}},
    {"multiplier_ball", {3, true, true}},
    {"walking_golem", {1}},
    {"magnet", {3}},
    {"jello", {1}},
    {"speeder", {1}},
    {"fish_trap", {-1}},
    {"spike_trap", {-1}},
    {"swamp", {-2, false, true}},
    {"vacuum", {-6, false, true}},
    {"hidden_wall", {-6, false, true}},
    {"lava", {-12, false, true}},
};

float WorthOf(const GateData& gate) {
    if (gate.isRandomGate) return 3;
    if (gate.gateType == GateType::Add) return float(gate.gateValue) / kBallsPerPop;
    return gate.gateType == GateType::Multiply ? float(gate.gateValue) : 2;
}

Opinion OpinionOf(const LevelEditorItem& item) {
    if (const auto* gate = item.GetComponent<GateController>()) return {WorthOf(*gate), true};
    if (const auto* wall = item.GetComponent<WallMultiplier>(); wall && wall->HitsLeft() > 0)
        return {2 * float(wall->spawnAmount) / kBallsPerPop, true};
    const auto known = kOpinions.find(item.FeatureName);
    return known == kOpinions.end() ? Opinion{} : known->second;
}

/// The waiting balls that a swarm leaving there that way would run into.
float BallsInFan(Vec3 position, Vec3 direction) {
    return float(std::ranges::count_if(
        physics::OverlapSphere(position, kSwarmReach, LayerBit(layer::kPlayer)), [&](const Collider* collider) {
            const Ball* ball = collider->GetComponent<Ball>();
            return ball && ball->IsCloneBall() &&
                   glm::dot(Normalized(ball->transform.Position() - position), direction) > kSwarmHalfAngleCosine;
        }));
}

/// A ball as a player imagines it: level with the road, and bouncing like the aim line. Moving things stand still.
struct ImaginedBall {
    Vec3 position, direction;
    float rolled = 0;
    float worth = 0;
    bool hasPopped = false;
    std::vector<const LevelEditorItem*> met = {};

    /// The sooner the first pop comes, the surer it is.
    void Pop() {
        if (!std::exchange(hasPopped, true)) worth += kWorthOfNotLosing - 0.1f * rolled;
    }

    void HitWaitingBall(const RaycastHit& hit) {
        const Vec3 road = BallContainer::Instance().GetDirection(hit.point);
        Pop();
        worth += 1 + glm::dot(-hit.normal, road) + 0.5f * BallsInFan(hit.point, Normalized(road - hit.normal));
        rolled = kReach;
    }

    void Meet(const Collider& collider) {
        const auto* item = collider.GetComponentInParent<LevelEditorItem>();
        if (!item || std::ranges::count(met, item) > 0) return;
        met.push_back(item);
        const Opinion opinion = OpinionOf(*item);
        worth += opinion.worth;
        if (opinion.isPop) Pop();
        if (opinion.endsRoll) rolled = kReach;
    }

    void LookAround() {
        for (const Collider* collider :
             physics::OverlapSphere(position, Ball::kRadius, ~LayerBit(layer::kRoadOptimization))) {
            if (collider->isTrigger) Meet(*collider);
        }
    }

    void Stride() {
        position.y = BallContainer::Instance().GetDownPosition(position);
        const LayerMask mask = GameConfigs::Instance().indicatorLayerMask | LayerBit(layer::kPlayer);
        const auto hit = physics::SphereCast(position, Ball::kRadius - 0.01f, direction, kStride, mask);
        const float length = hit ? hit->distance : kStride;
        position += direction * length;
        rolled += std::max(length, 0.2f);
        LookAround();
        if (hit && rolled < kReach) Bounce(*hit);
    }

    void Bounce(const RaycastHit& hit) {
        const Ball* ball = hit.collider->GetComponent<Ball>();
        if (ball && (ball->IsCloneBall() || ball->Type() == BallType::LevelEndBall)) return HitWaitingBall(hit);
        if (hit.collider->gameObject.Layer() != layer::kWall) Meet(*hit.collider);
        direction = Normalized(WithY(glm::reflect(direction, hit.normal), 0));
        worth -= 0.5f;
        if (ball) rolled += kReach / 2;
    }
};

/// Level, along the road turned that many degrees to the right.
Vec3 AimDirection(float degrees) {
    const Transform& rig = GameStatusHandler::Instance()->MovementController().transform;
    return Normalized(WithY(rig.Rotation() * Euler(0, degrees, 0) * kForward, 0));
}

float WorthOf(float degrees) {
    const Vec3 start = BallContainer::Instance().GetPlayerBall()->transform.Position();
    ImaginedBall ball{start, AimDirection(degrees)};
    while (ball.rolled < kReach) ball.Stride();
    const auto along = [](Vec3 point) { return BallContainer::Instance().GetClosestDistance(point); };
    return ball.worth + 0.05f * (along(ball.position) - along(start));
}

/// Within `width` of the line ahead of `start`, and no farther than a throw rolls.
bool IsOnLine(Vec3 point, Vec3 start, Vec3 direction, float width) {
    const Vec3 offset = WithY(point - start, 0);
    const float along = glm::dot(offset, direction);
    return along > 0 && along < kReach && Length(offset - direction * along) < width;
}

/// On a billiards table a player lines the shot up through the resting balls and on to a hole.
float TableWorthOf(const BilliardsRoad& table, float degrees) {
    constexpr float kStrikeWidth = 1.2f, kHoleWidth = 1, kWorthOfHole = 2;
    const Ball* player = BallContainer::Instance().GetPlayerBall();
    const Vec3 start = player->transform.Position(), direction = AimDirection(degrees);
    float worth = 0;
    for (const auto& ball : BallContainer::Instance().Balls()) {
        if (ball && ball.Get() != player && IsOnLine(ball->transform.Position(), start, direction, kStrikeWidth))
            ++worth;
    }
    for (const auto& hole : table.holes) {
        if (IsOnLine(hole->Position(), start, direction, kHoleWidth)) worth += kWorthOfHole;
    }
    return worth;
}

/// On a foosball pitch the keeper follows the aim, so a player shoots at a teammate's boots, which carry the ball on.
float PitchWorthOf(const FoosballRoad& pitch, float degrees) {
    constexpr float kBootWidth = 0.9f;
    const Vec3 start = BallContainer::Instance().GetPlayerBall()->transform.Position();
    const Vec3 direction = AimDirection(degrees);
    float worth = 0;
    for (const auto& teammate : pitch.foosballBar->teammates) {
        if (teammate->gameObject.IsActive() &&
            IsOnLine(teammate->MoveTransform->Position(), start, direction, kBootWidth))
            ++worth;
    }
    return worth;
}

float WorthOfAim(float degrees) {
    IBallHolder& holder = GameStatusHandler::Instance()->Holders().Active();
    if (const auto* table = dynamic_cast<const BilliardsRoad*>(&holder)) return TableWorthOf(*table, degrees);
    if (const auto* pitch = dynamic_cast<const FoosballRoad*>(&holder)) return PitchWorthOf(*pitch, degrees);
    return WorthOf(degrees);
}

}  // namespace

float BestAim() {
    std::vector<float> worths;
    for (int degrees = -kWidestAim; degrees <= kWidestAim; ++degrees) worths.push_back(WorthOfAim(float(degrees)));

    std::pair<float, int> best{-INFINITY, 0};
    for (int i = kSteadiness; i + kSteadiness < int(worths.size()); ++i) {
        float sum = 0;
        for (int k = -kSteadiness; k <= kSteadiness; ++k) sum += worths[i + k] * float(kSteadiness + 1 - std::abs(k));
        best = std::max(best, {sum, i - kWidestAim});
    }
    return float(best.second);
}

}  // namespace vorrkal::playtest
