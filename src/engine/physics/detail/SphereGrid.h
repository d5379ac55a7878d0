#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// Finds neighbours among small spheres. It is a level grid that wraps round, and is filled anew for each substep.
class SphereGrid {
public:
    /// Units. Larger spheres go in the tree; raising this puts more spheres in a cell.
    static constexpr float kMaxRadius = 0.55f;

    void Clear() {
        for (const Entry& entry : entries) lastInCell[size_t(entry.cell)] = kNone;
        entries.clear();
    }

    void Add(Fixture& sphere) {
        const Vec3 center = sphere.pose.position;
        const int cell = Cell(Coordinate(center.x), Coordinate(center.z));
        const int previous = std::exchange(lastInCell[size_t(cell)], int(entries.size()));
        entries.push_back({center, sphere.shape.radius, previous, cell, 1u << sphere.surface.layer, &sphere});
    }

    /// Calls `visit` with each sphere added so far on the layers of `layers` that touches this one, or may just have.
    template <class Visit>
    void ForEachNear(const Fixture& sphere, uint32_t layers, Visit visit) const {
        const Vec3 center = sphere.pose.position;
        const int column = Coordinate(center.x), row = Coordinate(center.z);
        for (int around = 0; around < 9; ++around) {
            int index = lastInCell[size_t(Cell(column + around % 3 - 1, row + around / 3 - 1))];
            while (index != kNone) {
                const Entry& entry = entries[size_t(index)];
                index = entry.previous;
                if ((entry.layer & layers) == 0) continue;
                const float reach = entry.radius + sphere.shape.radius + kGraze;
                if (SqrLength(entry.center - center) < reach * reach) visit(*entry.fixture);
            }
        }
    }

private:
    static constexpr int kSide = 128;  // Cells; a power of two.
    static constexpr int kNone = -1;
    static constexpr float kGraze = 0.2f;  // Units that a ball can be past another that it brushed in this substep.
    static constexpr float kCellsPerUnit = 1 / (2 * kMaxRadius + kGraze);
    static constexpr float kFarthest = 1e6f;  // Cells.

    struct Entry {
        Vec3 center;
        float radius;
        int previous, cell;
        uint32_t layer;  ///< As a mask.
        Fixture* fixture;
    };

    static int Coordinate(float position) {
        const float cells = position * kCellsPerUnit;
        return std::abs(cells) < kFarthest ? int(double(cells) + kFarthest) : 0;
    }
    static int Cell(int column, int row) { return (row & (kSide - 1)) * kSide + (column & (kSide - 1)); }

    std::vector<int> lastInCell = std::vector<int>(kSide * kSide, kNone);
    std::vector<Entry> entries;
};

}  // namespace engine::physics
