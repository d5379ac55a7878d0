#include <gtest/gtest.h>

#include "engine/physics/detail/SphereGrid.h"

namespace engine::physics {
namespace {

constexpr int kClusters = 120, kPerCluster = 3, kFirstAsking = 60;
constexpr float kRadius = 0.5f, kGraze = 0.2f;
constexpr uint32_t kMeets = 0b01;  // Layer 1 passes through everything.

/// Clusters of spheres at one point each, strewn across a line where the grid wraps round.
struct Crowd {
    Body body;
    std::vector<Fixture> spheres = std::vector<Fixture>(kClusters * kPerCluster);

    Crowd() {
        for (size_t i = 0; i < spheres.size(); ++i) {
            const size_t cluster = i / kPerCluster;
            spheres[i] = {.pose = {{83.2f + 0.37f * float(cluster % 11) - 2, 0, 0.41f * float(cluster / 11)}},
                          .body = &body,
                          .shape = {.radius = kRadius}};
            spheres[i].surface.layer = int(cluster % 7 == 0);
        }
    }
};

bool Meets(const Fixture& a, const Fixture& b) {
    const float reach = 2 * kRadius + kGraze;
    return (1u << b.surface.layer & kMeets) && SqrLength(a.pose.position - b.pose.position) < reach * reach;
}

// Every sphere added before the asking one that is near enough on a layer it meets, and those at one point (so in one
// cell) together and the latest first.
TEST(SphereGridTest, FindsTheNearOnesAddedBeforeInTheirCellsOrder) {
    Crowd crowd;
    SphereGrid grid;
    for (Fixture& sphere : crowd.spheres) grid.Add(SphereAt(sphere));
    grid.Sort(kFirstAsking);
    for (int index = kFirstAsking; index < grid.Count(); ++index) {
        std::vector<int> found;
        grid.ForEachNear(index, kMeets,
                         [&](const SphereAt& other) { found.push_back(int(other.fixture - &crowd.spheres[0])); });
        std::vector<int> expected;
        for (int other = 0; other < index; ++other) {
            if (Meets(crowd.spheres[size_t(index)], crowd.spheres[size_t(other)])) expected.push_back(other);
        }
        for (size_t i = 1; i < found.size(); ++i) {
            if (found[i] / kPerCluster == found[i - 1] / kPerCluster) {
                EXPECT_EQ(found[i], found[i - 1] - 1) << index;
            }
        }
        std::ranges::sort(found);
        EXPECT_EQ(found, expected) << index;
    }
}

}  // namespace
}  // namespace engine::physics
