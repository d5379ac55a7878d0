#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/Geometry.h"

class btCollisionShape;

namespace engine::physics {

/// Triangles in a search tree, padded by `radius`.
class TriangleMesh {
public:
    /// Throws std::invalid_argument unless `indices` holds whole triangles of `vertices`, at least one.
    TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, float radius);
    ~TriangleMesh();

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
    void CollectTriangles(const Pose& pose, const Bounds& region, std::vector<Convex>& pieces) const;
};

}  // namespace engine::physics
