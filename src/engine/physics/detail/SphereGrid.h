#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// A sphere as its contacts with other spheres are found: what they ask of it, gathered once for a substep.
struct SphereAt {
    Vec3 center;
    float radius = 0;
    Vec3 travel;         ///< Its body's, in the last substep.
    uint32_t layer = 0;  ///< As a mask.
    Fixture* fixture = nullptr;

    explicit SphereAt(Fixture& sphere)
        : center(sphere.pose.position),
          radius(sphere.shape.radius),
          travel(sphere.body->Travel()),
          layer(1u << sphere.surface.layer),
          fixture(&sphere) {}
};

/// Finds neighbours among small spheres. It is a level grid that wraps round, and is filled anew for each substep:
/// add every sphere, sort, then ask about each in turn.
class SphereGrid {
public:
    /// Units. Larger spheres go in the tree; raising this puts more spheres in a cell.
    static constexpr float kMaxRadius = 0.55f;

    void Clear();
    void Add(const SphereAt& sphere) {
        cells.push_back(Cell(Coordinate(sphere.center.x), Coordinate(sphere.center.z)));
        spheres.push_back(sphere);
    }
    /// Call after the last Add, before ForEachNear. Those added up to `firstAsking` are found from the start.
    void Sort(int firstAsking);

    int Count() const { return int(spheres.size()); }
    const SphereAt& operator[](int index) const { return spheres[size_t(index)]; }

    /// Calls `visit` with each sphere added before the one at `index`, on the layers of `layers`, that touches it or
    /// may just have: cell by cell, row by row, and in a cell the latest added first. Ask about each sphere in the
    /// order they were added, from the first that has to ask.
    template <class Visit>
    void ForEachNear(int index, uint32_t layers, Visit visit) {
        const SphereAt& sphere = spheres[size_t(index)];
        const int cell = cells[size_t(index)], column = cell % kSide, row = cell / kSide;
        int found[kBatch];
        int count = 0;
        for (int around = 0; around < 9; ++around) {
            const Range range = ranges[size_t(Cell(column + around % 3 - 1, row + around / 3 - 1))];
            // Gathers before it visits, so that no branch waits on each distance.
            for (int at = range.shown - 1; at >= range.begin; --at) {
                const Slot& slot = slots[size_t(at)];
                if ((slot.layer & layers) == 0) continue;
                const float reach = slot.radius + sphere.radius + kGraze;
                found[count] = slot.index;
                count += int(SqrLength(slot.center - sphere.center) < reach * reach);
                if (count == kBatch) count = VisitFound(found, count, visit);
            }
        }
        VisitFound(found, count, visit);
        ++ranges[size_t(cell)].shown;
    }

private:
    static constexpr int kSide = 128;      // Cells; a power of two.
    static constexpr float kGraze = 0.2f;  // Units that a ball can be past another that it brushed in this substep.
    static constexpr float kCellsPerUnit = 1 / (2 * kMaxRadius + kGraze);
    static constexpr float kFarthest = 1e6f;  // Cells.
    static constexpr int kBatch = 32;         // Neighbours found before they are visited.

    /// Where a cell's spheres lie among the sorted ones, up to the first that has not been asked about.
    struct Range {
        int begin = 0, shown = 0;
    };
    /// What the search reads of a sphere, in the order of the cells.
    struct Slot {
        Vec3 center;
        float radius;
        uint32_t layer;
        int index;
    };

    static int Coordinate(float position) {
        const float cells = position * kCellsPerUnit;
        return std::abs(cells) < kFarthest ? int(double(cells) + kFarthest) : 0;
    }
    static int Cell(int column, int row) { return (row & (kSide - 1)) * kSide + (column & (kSide - 1)); }

    template <class Visit>
    int VisitFound(const int* found, int count, Visit& visit) const {
        for (int i = 0; i < count; ++i) visit(spheres[size_t(found[i])]);
        return 0;
    }

    void SortByCell();
    void FindRanges(int firstAsking);

    std::vector<SphereAt> spheres;
    std::vector<int> cells;  ///< Of each sphere.
    std::vector<Slot> slots;
    std::vector<Range> ranges = std::vector<Range>(kSide * kSide);
    std::vector<int> filledCells;
    std::vector<int> order, sorting;
};

}  // namespace engine::physics
