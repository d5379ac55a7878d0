#include "content/zones/Scenery.h"

#include "content/art/Colliders.h"
#include "content/items/Catalogue.h"
#include "content/zones/Props.h"
#include "engine/physics/Queries.h"
#include "foundation/events/GameEvents.h"
#include "level/triggers/BallTrigger.h"
#include "services/remote/RemoteValues.h"
#include "session/Layers.h"
#include "session/road/RoadPathHandler.h"
#include "session/zones/Zoning.h"

namespace vorrkal {
namespace {

/// Beyond the end of the level's own road, for the finish road that is added later.
constexpr float kRunOn = 1100;
constexpr float kGroundDepth = 15;
constexpr float kGroundSize = 2400;
/// From the road's middle to the nearest prop's axis.
constexpr float kClearance = kRoadWidth / 2 + kPropRadius + 1.4f;

/// Whether the ground of a piece lies over or under it: a piece's track may swing wide of the road's line.
bool IsByTrack(Vec3 spot) {
    constexpr float kReach = 40;
    return physics::SphereCast(spot + kUp * kReach, kPropRadius, -kUp, 2 * kReach, LayerMask{1} << layer::kGround)
        .has_value();
}

VertexPath WithRunOn(const VertexPath& path) {
    std::vector<Vec3> points = path.Vertices();
    points.push_back(points.back() + path.GetDirectionAtDistance(path.Length()) * kRunOn);
    return VertexPath(points);
}

/// One sheet of ground that begins at `edge`, with the trigger that takes the balls that fall to it.
void AddSheet(GameObject& parent, Vec3 edge, Vec3 direction) {
    const Placement at{edge + direction * (kGroundSize / 2), ToEuler(LookRotation(direction))};
    GameObject& sheet =
        AddModel(parent, "Outside", mesh::Plane(Vec2{kGroundSize}), Zoning::Instance().outSideMaterial, at).gameObject;
    AddTriggerBox(sheet, "Catcher", {kGroundSize, 6, kGroundSize}).gameObject.Add<OutSideTrigger>();
}

}  // namespace

void Scenery::OnCreate() {
    Bus().Subscribe<GameEvents::OnZoneSelected>(
        this, [this](const GameEvents::OnZoneSelected& selected) { Build(selected.ZoneIndex); });
}

void Scenery::Build(int zoneIndex) {
    if (content) content->Destroy();
    content = gameObject.AddChild("Zone");
    const VertexPath line = WithRunOn(road->path());
    AddGround(line);
    AddProps(line, zoneIndex);
}

/// Level under the road, and from where the finish road comes down to that depth, sloping with it.
void Scenery::AddGround(const VertexPath& line) {
    const std::vector<Vec3>& points = line.Vertices();
    const Vec3 onward = line.GetDirectionAtDistance(line.Length());
    auto slope = points.end() - 2;
    while (slope != points.begin() && onward.y < -0.01f && Angle(*slope - slope[-1], onward) < 1) --slope;
    const float lowest = std::min_element(points.begin(), slope + 1, [](Vec3 a, Vec3 b) { return a.y < b.y; })->y;
    const float run = onward.y < -0.01f ? (lowest - slope->y) / onward.y : 0;
    const Vec3 edge = WithY(*slope + onward * run, lowest - kGroundDepth);
    AddSheet(*content, edge, onward);
    AddSheet(*content, edge, -Normalized(WithY(onward, 0)));
}

void Scenery::AddProps(const VertexPath& line, int zoneIndex) {
    const std::vector<MeshPtr>& props = PropsOfZone(zoneIndex);
    const MaterialPtr material =
        MakeMaterial({.gloss = 0.25f, .shading = RemoteValues::CartoonArtActive() ? Shading::Cartoon : Shading::Lit});
    // Its own generator: the same level always has the same scenery, and the game's numbers are left alone.
    RandomGenerator random(uint64_t(line.Length()));
    std::vector<Vec3> taken;
    float side = 1;
    for (float along = 4; along < line.Length(); along += random.Range(4.f, 7.f), side = -side) {
        const float away = kClearance + (random.Value() < 0.6f ? random.Range(0.f, 3.f) : random.Range(8.f, 22.f));
        const Vec3 spot = line.GetPointAtDistance(along) + line.GetRotationAtDistance(along) * kRight * (side * away);
        const auto isWithin = [&](Vec3 other, float range) { return Length(WithY(other - spot, 0)) < range; };
        if (isWithin(line.GetClosestPointOnPath(spot), kClearance - 0.1f) || IsByTrack(spot)) continue;
        if (std::ranges::any_of(taken, [&](Vec3 other) { return isWithin(other, 2 * kPropRadius); })) continue;
        AddModel(*content, "Prop", props[taken.size() % props.size()], material,
                 {spot - kUp * random.Range(5.f, 9.f), kUp * random.Range(-40.f, 40.f), Vec3{random.Range(0.8f, 1.f)}});
        taken.push_back(spot);
    }
}

}  // namespace vorrkal
