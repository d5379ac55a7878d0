#include <gtest/gtest.h>

#include "engine/physics/detail/SphereGrid.h"

namespace engine::physics {
namespace {

constexpr int kClusters = 120, kPerCluster = 3, kFirstAsking = 60;
constexpr float kRadius = 0.5f, kGraze = 0.2f;

/// Clusters of spheres at one point each, the middle one of each on layer 1, strewn across a line where the grid
/// wraps round.
struct Crowd {
    Body body;
    std::vector<Fixture> spheres = std::vector<Fixture>(kClusters * kPerCluster);

    Crowd() {
        for (size_t i = 0; i < spheres.size(); ++i) {
            const size_t cluster = i / kPerCluster;
            spheres[i] = {.pose = {{83.2f + 0.37f * float(cluster % 11) - 2, 0, 0.41f * float(cluster / 11)}},
                          .body = &body,
                          .shape = {.radius = kRadius}};
            spheres[i].surface.layer = int(i % kPerCluster == 1);
        }
    }
};

bool Meets(const Fixture& a, const Fixture& b, uint32_t layers) {
    const float reach = 2 * kRadius + kGraze;
    return (1u << b.surface.layer & layers) && SqrLength(a.pose.position - b.pose.position) < reach * reach;
}

class SphereGridTest : public testing::TestWithParam<uint32_t> {};

// Every sphere added before the asking one that is near enough on a layer it meets, and those at one point (so in one
// cell) the latest first, whatever their layers.
TEST_P(SphereGridTest, FindsTheNearOnesAddedBeforeInTheirCellsOrder) {
    const uint32_t layers = GetParam();
    Crowd crowd;
    SphereGrid grid;
    for (Fixture& sphere : crowd.spheres) grid.Add(SphereAt(sphere));
    grid.Sort(kFirstAsking);
    for (int index = kFirstAsking; index < grid.Count(); ++index) {
        std::vector<int> found;
        grid.ForEachNear(index, layers,
                         [&](const SphereAt& other) { found.push_back(int(other.fixture - &crowd.spheres[0])); });
        std::vector<int> expected;
        for (int other = 0; other < index; ++other) {
            if (Meets(crowd.spheres[size_t(index)], crowd.spheres[size_t(other)], layers)) expected.push_back(other);
        }
        for (size_t i = 1; i < found.size(); ++i) {
            if (found[i] / kPerCluster == found[i - 1] / kPerCluster) {
                EXPECT_LT(found[i], found[i - 1]) << index;
            }
        }
        std::ranges::sort(found);
        EXPECT_EQ(found, expected) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, SphereGridTest, testing::Values(0b01u, 0b11u));

}  // namespace
}  // namespace engine::physics
