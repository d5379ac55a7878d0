#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/Geometry.h"
#include "engine/physics/detail/Lanes.h"

class btCollisionShape;

namespace engine::physics {

/// Triangles in a search tree, padded by `radius`.
class TriangleMesh {
public:
    /// Throws std::invalid_argument unless `indices` holds whole triangles of `vertices`, at least one.
    TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, float radius);
    ~TriangleMesh();

    size_t TriangleCount() const;
    /// Units that each triangle is padded by.
    float Radius() const;

private:
    friend struct Shape;
    struct Tree;
    std::unique_ptr<Tree> tree;
};

/// The form of a collider at its size in the world.
struct Shape {
    enum class Kind { Sphere, Box, Capsule, Mesh };

    Kind kind = Kind::Sphere;
    Vec3 extents;      ///< Half a box; for a capsule, half its straight part, along Y.
    float radius = 0;  ///< Of a sphere or a capsule.
    std::shared_ptr<const TriangleMesh> mesh;
    Vec3 meshScale{1};

    bool operator==(const Shape&) const = default;

    Bounds BoundsAt(const Pose& pose) const;
    /// Appends the convex pieces that may reach into `region`.
    void CollectPieces(const Pose& pose, const Bounds& region, std::vector<Convex>& pieces) const;
    std::unique_ptr<btCollisionShape> ToBullet() const;

private:
    friend class PlacedMesh;

    /// Calls `visit` with the number of each triangle of the mesh that may reach into `region`, and its corners at the
    /// mesh's scale, in the order of the mesh's search tree.
    template <class Visit>
    void SearchTriangles(const Pose& pose, const Bounds& region, Visit visit) const;
};

/// Convex pieces, each with what it may reach (its box, and a triangle's plane), which is quicker to test than the
/// piece.
class PieceList {
public:
    void Clear() {
        pieces.clear();
        reaches.clear();
    }
    /// Appends the pieces of `shape` at `pose` that may reach into `region`.
    void Collect(const Shape& shape, const Pose& pose, const Bounds& region);
    void Add(const Convex& piece);

    size_t Size() const { return pieces.size(); }
    const Convex& operator[](size_t i) const { return pieces[i]; }
    /// Whether piece `i` may come within `radius` of `center`. Never false where its nearest point is that close.
    bool MayReach(size_t i, Vec3 center, float radius) const {
        const Reach& reach = reaches[i];
        const Lanes at = Spread(center), gap = Max(reach.low - at, at - reach.high);
        const Lanes lean = (at - reach.corner) * reach.face;
        const float height = std::abs(lean[0] + lean[1] + lean[2]);
        return (gap[0] <= radius) & (gap[1] <= radius) & (gap[2] <= radius) & (height <= radius + reach.padding);
    }

private:
    static Lanes Max(Lanes a, Lanes b) { return a > b ? a : b; }

    /// What a piece reaches: its box and a triangle's plane, grown by its radius and a little more, so that rounding
    /// cannot drop a piece that just touches.
    struct Reach {
        Lanes low, high;
        Lanes corner, face;
        float padding = 0;
    };
    static Reach ReachOf(const Convex& piece);

    std::vector<Convex> pieces;
    std::vector<Reach> reaches;
};

/// The triangles of a mesh at one place in the world, placed as searches come upon them and kept for the searches
/// after, so that the spheres about one part of a still mesh share them.
class PlacedMesh {
public:
    /// Appends to `found` the number in `Pieces()` of each triangle of `shape` at `pose` that may reach into `region`,
    /// in the order of the mesh's search tree.
    void Collect(const Shape& shape, const Pose& pose, const Bounds& region, std::vector<int>& found);
    const PieceList& Pieces() const { return pieces; }
    /// Changes whenever the numbers that Collect gave may have come to stand for other triangles.
    uint32_t Generation() const { return generation; }
    void Forget();

private:
    const TriangleMesh* mesh = nullptr;
    Pose pose;
    Vec3 scale;
    std::vector<int> numberOf;   ///< Of each triangle of the mesh, or -1.
    std::vector<int> triangles;  ///< Of each number.
    PieceList pieces;
    uint32_t generation = 0;
};

}  // namespace engine::physics
