#include <gtest/gtest.h>

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/SphereProbe.h"

namespace engine::physics {
namespace {

constexpr int kCells = 24;
constexpr float kCell = 0.4f, kRadius = 0.51f;

/// A bumpy floor of small triangles, so that a ball touches several at once and passes many as it rolls.
std::shared_ptr<const TriangleMesh> BumpyFloor() {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x)
            vertices.push_back(
                {float(x) * kCell, 0.2f * std::sin(float(x)) * std::cos(float(z) * 0.7f), float(z) * kCell});
    }
    for (uint32_t z = 0; z < kCells; ++z) {
        for (uint32_t x = 0; x < kCells; ++x) {
            const uint32_t corner = z * (kCells + 1) + x, above = corner + kCells + 1;
            indices.insert(indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    return std::make_shared<const TriangleMesh>(std::move(vertices), std::move(indices), 0.02f);
}

void ExpectSame(const std::vector<Spot>& kept, const std::vector<Spot>& searched, int step) {
    ASSERT_EQ(kept.size(), searched.size()) << step;
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].point, searched[i].point) << step << ' ' << i;
        EXPECT_EQ(kept[i].normal, searched[i].normal) << step << ' ' << i;
        EXPECT_EQ(kept[i].distance, searched[i].distance) << step << ' ' << i;
    }
}

// A ball that winds over the floor, and the floor that is moved and changed on the way: the kept triangles give the
// very spots, in the very order, that searching the tree gives.
TEST(NearbyPiecesTest, KeptTrianglesTouchAsTheSearchedOnesDo) {
    Body still{.isKinematic = true};
    Fixture floor{.pose = {{0.3f, 0, -0.2f}, glm::angleAxis(0.1f, kUp)}, .body = &still, .serial = 1};
    floor.shape = {.kind = Shape::Kind::Mesh, .mesh = BumpyFloor()};
    Fixture* const fixtures[] = {&floor};
    NearbyPieces kept;
    SphereProbe keptProbe, searchingProbe;
    size_t mostSpots = 0;
    for (int step = 0; step < 600; ++step) {
        if (step == 200) floor.pose.position.y += 0.05f;
        if (step == 300) kept.Forget();
        if (step == 400) floor.shape.meshScale = {1, 1.5f, 1};
        if (step == 500) floor.serial = 2;
        const float t = float(step) * 0.013f;
        const Vec3 center{4.8f + 3.5f * std::sin(t), 0.45f + 0.1f * std::sin(t * 7), 4.8f + 3.5f * std::sin(t * 1.7f)};
        const std::vector<Spot> fromKept = keptProbe.Touch(fixtures, center, kRadius, &kept);
        ExpectSame(fromKept, searchingProbe.Touch(fixtures, center, kRadius), step);
        mostSpots = std::max(mostSpots, fromKept.size());
    }
    EXPECT_GE(mostSpots, 4u);
}

// Spheres share a still mesh's placed triangles. Here another sphere has them placed anew, away from the first, while
// the mesh is elsewhere and again once it is back; the first one's kept triangles must not stand for those.
TEST(NearbyPiecesTest, TrianglesPlacedAnewForAnotherAreCollectedAgain) {
    Body still{.isKinematic = true};
    Fixture floor{.body = &still, .serial = 1};
    floor.shape = {.kind = Shape::Kind::Mesh, .mesh = BumpyFloor()};
    Fixture* const fixtures[] = {&floor};
    const Vec3 first{2, 0.3f, 2}, other{8, 0.3f, 8};
    NearbyPieces firstKept, otherKept;
    SphereProbe probe, searchingProbe;
    probe.Touch(fixtures, first, kRadius, &firstKept);
    for (const float shift : {0.5f, 0.f}) {
        floor.pose.position.x = shift;
        otherKept.Forget();
        probe.Touch(fixtures, other, kRadius, &otherKept);
    }
    const std::vector<Spot> fromKept = probe.Touch(fixtures, first, kRadius, &firstKept);
    EXPECT_FALSE(fromKept.empty());
    ExpectSame(fromKept, searchingProbe.Touch(fixtures, first, kRadius), 0);
}

}  // namespace
}  // namespace engine::physics
