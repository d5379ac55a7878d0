#include "engine/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {
namespace {

class TriangleCollector : public btTriangleCallback {
public:
    TriangleCollector(const Pose& pose, float radius, std::vector<Convex>& pieces)
        : pose(pose), radius(radius), pieces(pieces) {}

    void processTriangle(btVector3* corners, int, int) override {
        Convex& piece = pieces.emplace_back(Convex{.isTriangle = true, .radius = radius});
        for (int i = 0; i < 3; ++i) piece.corners[i] = pose.position + pose.rotation * FromBt(corners[i]);
    }

private:
    const Pose& pose;
    float radius;
    std::vector<Convex>& pieces;
};

}  // namespace

struct TriangleMesh::Tree {
    Tree(std::vector<Vec3> points, std::vector<uint32_t> triangles, float padding)
        : vertices(std::move(points)),
          indices(std::move(triangles)),
          source(int(indices.size() / 3), reinterpret_cast<int*>(indices.data()), 3 * sizeof(uint32_t),
                 int(vertices.size()), &vertices[0].x, sizeof(Vec3)),
          shape(&source, false),
          bounds{vertices[0], Vec3{}},
          radius(padding) {
        shape.setMargin(radius);
        for (const Vec3& vertex : vertices) bounds.Encapsulate({vertex, Vec3{}});
    }

    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    btTriangleIndexVertexArray source;
    btBvhTriangleMeshShape shape;
    Bounds bounds;
    float radius;
};

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, float radius) {
    if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("A mesh collider needs whole triangles of its own vertices");
    }
    tree = std::make_unique<Tree>(std::move(vertices), std::move(indices), radius);
}

TriangleMesh::~TriangleMesh() = default;

Bounds Shape::BoundsAt(const Pose& pose) const {
    if (kind == Kind::Sphere) return {pose.position, Vec3{radius}};
    if (kind != Kind::Mesh) return Grown(PlacedBounds(pose, extents), radius);
    const Bounds& local = mesh->tree->bounds;
    return Grown(PlacedBounds(pose * Pose{local.center * meshScale}, local.extents * glm::abs(meshScale)),
                 mesh->tree->radius);
}

void Shape::CollectPieces(const Pose& pose, const Bounds& region, std::vector<Convex>& pieces) const {
    if (kind == Kind::Mesh) return CollectTriangles(pose, region, pieces);
    pieces.push_back({.pose = pose, .extents = extents, .radius = radius});
}

void Shape::CollectTriangles(const Pose& pose, const Bounds& region, std::vector<Convex>& pieces) const {
    const float padding = mesh->tree->radius;
    const Bounds local = Grown(PlacedBounds(pose.Inverse() * Pose{region.center}, region.extents), padding + kSkin);
    TriangleCollector collector(pose, padding, pieces);
    btScaledBvhTriangleMeshShape(&mesh->tree->shape, ToBt(meshScale))
        .processAllTriangles(&collector, ToBt(local.Min()), ToBt(local.Max()));
}

std::unique_ptr<btCollisionShape> Shape::ToBullet() const {
    switch (kind) {
        case Kind::Box: return std::make_unique<btBoxShape>(ToBt(extents));
        case Kind::Capsule: return std::make_unique<btCapsuleShape>(radius, 2 * extents.y);
        case Kind::Mesh: return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->tree->shape, ToBt(meshScale));
        case Kind::Sphere: break;
    }
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace engine::physics
