#pragma once

#include <span>

#include "engine/core/Bounds.h"
#include "engine/core/Subject.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Rigidbody;

namespace physics {
struct Body;
struct Fixture;
struct Shape;
struct Touch;
class TriangleMesh;
}  // namespace physics

/// A contact, as one of the two sees it.
struct Collision {
    Collider& collider;      ///< The other one.
    GameObject& gameObject;  ///< The other collider's.
    Vec3 point;              ///< Where they first touched in this step.
    Vec3 normal;             ///< From the other towards this one.
    Vec3 relativeVelocity;   ///< Of the other, before they bounced.
};

/// A shape that follows its object's pose, scale and layer; switch it with `SetEnabled`. It belongs to the nearest
/// `Rigidbody` on or above its object. Without one nothing moves it but its transform, and then it pushes bodies.
///
/// Notices come after the step, in a stable order: to the collider's streams, to the components of its object and to
/// those of its body's object. A touch that ends because a collider is switched off or destroyed sends no exit.
class Collider : public PhysicsComponent, private ObjectObserver {
public:
    ~Collider() override;

    /// Stops nothing, and notices each collider inside it, as long as one of the two has a body.
    bool isTrigger = false;
    /// Held bodies ignore it altogether. Set it on a road's surface: it saves a test for each ball in each substep.
    bool isFloor = false;
    PhysicsMaterial material;

    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 newCenter);
    Bounds WorldBounds() const;

    Subject<const Collision&>& CollisionEntered();
    Subject<const Collision&>& CollisionStayed();
    Subject<const Collision&>& CollisionExited();
    /// Each carries the other collider. Both the trigger and its visitor are told.
    Subject<Collider&>& TriggerEntered();
    Subject<Collider&>& TriggerStayed();
    Subject<Collider&>& TriggerExited();

protected:
    explicit Collider(Vec3 center, Quat turn = {});

private:
    friend class Rigidbody;
    friend class physics::World;
    struct Streams;

    /// `scale` is along the shape's own axes.
    virtual physics::Shape ShapeAt(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override { RequestSync(); }
    void Sync() override;

    physics::Shape WorldShape() const;
    void Attach();
    void Detach();
    bool Refit();
    void SyncSurface();
    bool IsHeard(Hook enter) const;
    void Deliver(const physics::Touch& touch, Collider& other, float side);
    Streams& GetStreams();

    std::unique_ptr<physics::Fixture> fixture;
    std::unique_ptr<physics::Body> standIn;  ///< For a missing body.
    std::unique_ptr<Streams> streams;
    Rigidbody* owner = nullptr;  ///< Only while attached.
    Vec3 center;
    Quat turn;
};

/// Under an uneven scale it takes the largest.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    physics::Shape ShapeAt(Vec3 scale) const override;
    float radius;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 center = {}) : Collider(center), size(size) {}
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    physics::Shape ShapeAt(Vec3 scale) const override;
    Vec3 size;
};

class CapsuleCollider : public Collider {
public:
    /// `height` includes both caps. `axis` is `kRight`, `kUp` or `kForward`.
    CapsuleCollider(float radius, float height, Vec3 center = {}, Vec3 axis = kUp)
        : Collider(center, FromToRotation(kUp, axis)), radius(radius), height(height) {}

private:
    physics::Shape ShapeAt(Vec3 scale) const override;
    float radius, height;
};

/// A hollow, two-sided surface whose seams never catch a ball. It is for scenery: two meshes never touch.
class MeshCollider : public Collider {
public:
    /// Throws unless `indices` holds whole triangles of `vertices`. The surface is padded by `padding` all round.
    MeshCollider(std::vector<Vec3> vertices, std::vector<uint32_t> indices, float padding = 0);

private:
    physics::Shape ShapeAt(Vec3 scale) const override;
    std::shared_ptr<const physics::TriangleMesh> mesh;
};

/// An upright wall without seams, with round ends and a round top.
class RailCollider : public MeshCollider {
public:
    /// `foot` runs along the middle of the wall's base, in the object's own space: two points or more. Make it as high
    /// as a ball: one that is held rides over a top that lies well below its centre.
    RailCollider(std::span<const Vec3> foot, float height, float thickness);
};

}  // namespace engine
