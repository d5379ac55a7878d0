/*
 * Breaks colliders into convex pieces near a region and builds their Bullet counterparts. A
 * sphere, box or capsule is a single padded piece, while a mesh is searched through a Bullet tree
 * that all its scaled copies share. SearchTriangles does that search for both CollectPieces, which
 * places triangles afresh, and PlacedMesh, which places each one once and hands out numbers for
 * it. PieceList stores beside each piece a cheap reach, with which most distant triangles can be
 * ruled out early.
 */
#include "engine/physics/detail/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/detail/BulletMath.h"

namespace engine::physics {
namespace {

template <class Visit>
class TriangleVisitor : public btTriangleCallback {
public:
    explicit TriangleVisitor(Visit& visit) : visit(visit) {}

    void processTriangle(btVector3* corners, int, int triangle) override { visit(triangle, corners); }

private:
    Visit& visit;
};

Convex PlacedTriangle(const Pose& pose, const btVector3* corners, float radius) {
    // The corners arrive at the mesh's scale, so only the turn and the shift remain.
    const auto place = [&](int i) { return pose.position + pose.rotation * FromBt(corners[i]); };
    return Convex::Triangle(place(0), place(1), place(2), radius);
}

}  // namespace

struct TriangleMesh::Tree {
    // `source` keeps raw pointers into the two vectors, so they are filled before it and must
    // never be resized afterwards.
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
    // Of the bare vertices at scale 1. BoundsAt scales it first and adds `radius` after, since the
    // padding does not scale.
    Bounds bounds;
    float radius;
};

TriangleMesh::TriangleMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices, float radius) {
    // The test for emptiness comes first because the maximum of an empty range is undefined. An
    // index below the vertex count also proves that there is a first vertex, which Tree reads.
    if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("A mesh collider needs whole triangles of its own vertices");
    }
    tree = std::make_unique<Tree>(std::move(vertices), std::move(indices), radius);
}

TriangleMesh::~TriangleMesh() = default;

size_t TriangleMesh::TriangleCount() const { return tree->indices.size() / 3; }
float TriangleMesh::Radius() const { return tree->radius; }

Bounds Shape::BoundsAt(const Pose& pose) const {
    if (kind == Kind::Sphere) return {pose.position, Vec3{radius}};
    if (kind != Kind::Mesh) return Grown(PlacedBounds(pose, extents), radius);
    const Bounds& local = mesh->tree->bounds;
    // A mirrored scale must not give a negative size: an extent of 3 at scale -2 becomes 6.
    return Grown(PlacedBounds(pose * Pose{local.center * meshScale}, local.extents * glm::abs(meshScale)),
                 mesh->tree->radius);
}

void Shape::CollectPieces(const Pose& pose, const Bounds& region, std::vector<Convex>& pieces) const {
    if (kind != Kind::Mesh) {
        pieces.push_back({.pose = pose, .extents = extents, .radius = radius});
        return;
    }
    SearchTriangles(pose, region, [&](int, const btVector3* corners) {
        pieces.push_back(PlacedTriangle(pose, corners, mesh->tree->radius));
    });
}

template <class Visit>
void Shape::SearchTriangles(const Pose& pose, const Bounds& region, Visit visit) const {
    const float padding = mesh->tree->radius;
    // The region is taken into the mesh's frame, where the box around it can only grow, so extra
    // triangles may turn up but none is missed. The tree is searched by bare triangles, hence the
    // added padding.
    const Bounds local = Grown(PlacedBounds(pose.Inverse() * Pose{region.center}, region.extents), padding + kSkin);
    TriangleVisitor<Visit> visitor(visit);
    btScaledBvhTriangleMeshShape(&mesh->tree->shape, ToBt(meshScale))
        .processAllTriangles(&visitor, ToBt(local.Min()), ToBt(local.Max()));
}

void PieceList::Collect(const Shape& shape, const Pose& pose, const Bounds& region) {
    shape.CollectPieces(pose, region, pieces);
    // CollectPieces only appends, so the pieces without a reach are those from the old end on.
    // Both vectors must stay in step, as MayReach uses one index for both.
    for (size_t i = reaches.size(); i < pieces.size(); ++i) reaches.push_back(ReachOf(pieces[i]));
}

void PieceList::Add(const Convex& piece) {
    pieces.push_back(piece);
    reaches.push_back(ReachOf(piece));
}

// No point of a triangle is nearer than its plane, and none lies outside its box.
PieceList::Reach PieceList::ReachOf(const Convex& piece) {
    constexpr float kSlack = 2e-3f;  // Units; well above the rounding of a road's far end.
    constexpr float kEverywhere = std::numeric_limits<float>::infinity();
    Reach reach{};
    if (!piece.isTriangle) {
        // An endless box, with corner and face left at zero, passes every test in MayReach, so
        // these pieces are never ruled out.
        reach.low = Spread(Vec3{-kEverywhere});
        reach.high = Spread(Vec3{kEverywhere});
        return reach;
    }
    const auto [a, b, c] = piece.corners;
    // Widens box and plane alike. With a piece radius of 0.1 it is 0.102, so a sphere of radius
    // 0.5 is kept at a height of 0.6 and dropped at 0.61.
    reach.padding = piece.radius + kSlack;
    reach.low = Spread(glm::min(glm::min(a, b), c) - reach.padding);
    reach.high = Spread(glm::max(glm::max(a, b), c) + reach.padding);
    reach.corner = Spread(a);
    reach.face = Spread(piece.face);
    return reach;
}

void PlacedMesh::Collect(const Shape& shape, const Pose& at, const Bounds& region, std::vector<int>& found) {
    // Placed triangles hold for exactly one mesh, pose and scale. Forget must run before the
    // resize, as it clears `numberOf` through the old triangle numbers.
    if (shape.mesh.get() != mesh || at != pose || shape.meshScale != scale) {
        Forget();
        mesh = shape.mesh.get();
        pose = at;
        scale = shape.meshScale;
        numberOf.resize(mesh->TriangleCount(), -1);
    }
    shape.SearchTriangles(pose, region, [&](int triangle, const btVector3* corners) {
        int& number = numberOf[size_t(triangle)];
        // If one search finds triangles 5 and 9, they become 0 and 1; a later one finding 9 and 2
        // appends 1 and 2.
        if (number < 0) {
            number = int(triangles.size());
            triangles.push_back(triangle);
            pieces.Add(PlacedTriangle(pose, corners, mesh->Radius()));
        }
        found.push_back(number);
    });
}

void PlacedMesh::Forget() {
    // Resets only the entries in use, so the cost follows the triangles placed and not the size of
    // the mesh.
    for (const int triangle : triangles) numberOf[size_t(triangle)] = -1;
    triangles.clear();
    pieces.Clear();
    mesh = nullptr;
    ++generation;
}

std::unique_ptr<btCollisionShape> Shape::ToBullet() const {
    switch (kind) {
        case Kind::Box: return std::make_unique<btBoxShape>(ToBt(extents));
        // Bullet wants the full length of the straight part: extents.y of 0.5 gives 1.
        case Kind::Capsule: return std::make_unique<btCapsuleShape>(radius, 2 * extents.y);
        case Kind::Mesh: return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->tree->shape, ToBt(meshScale));
        case Kind::Sphere: break;
    }
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace engine::physics
