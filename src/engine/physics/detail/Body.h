#pragma once

#include <vector>

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/detail/Shape.h"

struct btDbvtNode;

namespace engine {
class Collider;
class Joint;
}  // namespace engine

/// The plain records that the simulation works on. The components own them and keep them in step with the scene.
namespace engine::physics {

struct Fixture;
struct Link;

/// A rigid body, or the immovable stand-in of a collider that has none.
struct Body {
    Pose pose;  ///< Of the centre of mass.
    Vec3 velocity, angularVelocity;
    Vec3 acceleration;                         ///< From the forces added for the coming step.
    Vec3 linearFreedom{1}, angularFreedom{1};  ///< 0 on a frozen world axis.
    Vec3 localCenter;                          ///< From the object's origin to the centre of mass.
    Vec3 inertiaPerMass{1};
    float mass = 1, drag = 0, angularDrag = 0.05f, maxAngularSpeed = 100;
    float ballast = 1;     ///< The solver takes the mass times this; see `Ballast`.
    float ballRadius = 0;  ///< Above 0 when the only solid collider is one sphere.

    bool isScenery = false;  ///< Stands in for a missing rigid body.
    bool isKinematic = false;
    bool usesGravity = true;
    bool isAsleep = false;
    bool isStirred = false;  ///< Placed or changed from outside since the last step, so its contacts are in doubt.
    bool isNew = false;      ///< Has not been through a step since it was added.
    int solverIndex = -1;    ///< Only while the solver runs; beside what it reads, so that it costs no other fetch.
    float restSeconds = 0;

    Pose stepStart;     ///< Before the last step; of a kinematic body, where the last step left it.
    Vec3 substepStart;  ///< The position before the last substep.
    Vec3 wallNormal;    ///< Of the immovable surface that a ball touched in the last substep, else zero.

    /// A ball that appears inside others eases out of them instead of being shot out.
    struct Emergence {
        bool isUnderWay = false;
        bool isCrowded = false;
        Vec3 heading;  ///< Differs from ball to ball, and breaks ties.
        Vec3 push;
        float speedGained = 0;
    } emergence;

    std::vector<Fixture*> fixtures;
    std::vector<Link*> links;
    int index = -1;  ///< Among the simulation's bodies.

    bool IsSimulated() const { return !isKinematic && !isAsleep; }
    bool IsActive() const { return isStirred || IsSimulated(); }
    bool IsHeld() const { return linearFreedom.y == 0 && !isKinematic; }
    bool IsHeldBall() const { return IsHeld() && ballRadius > 0; }
    bool IsLinkedTo(const Body& other) const;
    /// The way it has come in the last substep.
    Vec3 Travel() const { return IsSimulated() ? pose.position - substepStart : Vec3{}; }
    Pose Origin() const { return pose * Pose{-localCenter}; }

    void Wake() {
        isAsleep = false;
        restSeconds = 0;
    }
    void Stop() { velocity = angularVelocity = acceleration = {}; }
    void Sleep();
    /// Finds the centre of mass and the inertia again after a fixture has come, gone or changed.
    void UpdateMass();
    /// Brings the fixtures to where the body now is.
    void PlaceFixtures();
};

/// What a collider's owner may change at any time.
struct Surface {
    bool isTrigger = false;
    bool isFloor = false;
    bool hearsContacts = false, hearsTriggers = false;  ///< Somebody wants those notices of this collider.
    int layer = 0;
    const PhysicsMaterial* material = nullptr;
};

struct Fixture;

/// The triangles of the still meshes about a sphere, in the order their search tree gives them, so that each substep
/// need not search the tree again. Those that a smaller region would find come in the same order among them. The
/// triangles themselves are the mesh's `placed` ones, which the spheres about it share.
class NearbyPieces {
public:
    /// The triangles of `mesh` that may reach into `region`, as numbers in its `placed` pieces, or nothing if `mesh`
    /// moves.
    const std::vector<int>* Of(Fixture& mesh, const Bounds& region);
    void Forget() {
        bounds = kNone;
        partCount = 0;
    }

private:
    /// What a mesh fixture was when its pieces were collected. The mesh itself is not held, so it goes with its scene.
    struct Part {
        const Fixture* fixture = nullptr;
        uint32_t serial = 0;
        Pose pose;
        const TriangleMesh* mesh = nullptr;
        Vec3 scale;
        bool moves = false;       ///< Its pieces are not kept.
        uint32_t generation = 0;  ///< Of the mesh's placed pieces, which `triangles` are numbers in.
        std::vector<int> triangles;

        void Take(const Fixture& now);
        bool IsStill(const Fixture& now) const;
        void Collect(Fixture& now, const Bounds& region);
    };

    static constexpr Bounds kNone{{}, Vec3{-1}};  ///< Encloses nothing.
    Bounds bounds = kNone;
    std::vector<Part> parts;  ///< The first `partCount`; the rest keep their room for the next.
    size_t partCount = 0;
};

/// A collider.
struct Fixture {
    Pose pose;
    Bounds bounds;
    Body* body = nullptr;
    Surface surface;
    Shape shape;
    Pose local;  ///< Relative to the origin of the body's object.
    Collider* collider = nullptr;

    uint32_t serial = 0;  ///< New each time it is added, so that a pooled collider starts without a past.
    int slot = -1;
    int sphereIndex = -1;
    btDbvtNode* leaf = nullptr;  ///< Small spheres have none: they live in the grid.

    Bounds nearbyBounds;           ///< While a sphere stays within these, `nearby` is complete.
    std::vector<Fixture*> nearby;  ///< From the tree.
    bool knowsNearby = false;
    NearbyPieces nearbyPieces;  ///< Of the meshes in `nearby`, forgotten with it.
    PlacedMesh placed;          ///< Of a mesh, the triangles that spheres have come near.

    bool Hears(bool trigger) const { return trigger ? surface.hearsTriggers : surface.hearsContacts; }
    bool IsSphere() const { return shape.kind == Shape::Kind::Sphere; }
};

/// A joint between two bodies, or between one and the world.
struct Link {
    enum class Kind { Spring, Socket };

    Kind kind = Kind::Socket;
    Joint* joint = nullptr;
    Body* body = nullptr;
    Body* other = nullptr;
    Pose frame, otherFrame;  ///< Relative to each object's origin, or to the world. X is the twist axis.
    float spring = 0, damper = 0, maxStretch = 0;
    float swingDegrees = 180, twistDegrees = 180;
};

/// Two fixtures that touch.
struct Contact {
    Fixture* a = nullptr;
    Fixture* b = nullptr;
    Vec3 point;
    Vec3 normal;  ///< From b towards a.
    float depth = 0;
};

/// Seconds that a body must have been slow before it falls asleep.
inline constexpr float kSecondsToSleep = 0.5f;

}  // namespace engine::physics
