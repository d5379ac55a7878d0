#include "engine/physics/detail/Solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "engine/physics/detail/Ballast.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/SolverTerms.h"

namespace engine::physics {
namespace {

using namespace terms;

constexpr int kIterationsWithJoints = 24;  // Fewer let a crowd stretch a chain until balls slip between its links.

btContactSolverInfo Settings(float seconds, bool hasJoints) {
    btContactSolverInfo info;
    info.m_timeStep = seconds;
    info.m_numIterations = hasJoints ? kIterationsWithJoints : kIterations;
    info.m_leastSquaresResidualThreshold = kGoodEnough;
    info.m_restitutionVelocityThreshold = kMinBounceSpeed;
    // Contacts reach Bullet with a distance of at most -1e-7, so at a threshold of 0 each overlap
    // is undone by split impulses, which shift a body without adding to its velocity.
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_erp2 = kOverlapShare;
    info.m_solverMode = SOLVER_SIMD;
    return info;
}

void Load(btRigidBody& target, const Body& body) {
    // A ball is the same however it is turned.
    const btTransform transform = body.ballRadius > 0 && body.links.empty()
                                      ? btTransform(btMatrix3x3::getIdentity(), ToBt(body.pose.position))
                                      : ToBt(body.pose);
    // Bullet takes zero mass to mean that no impulse moves the body. Ballast scales the inertia as
    // well, since that is derived from this mass.
    const float mass = body.isKinematic ? 0 : body.mass * body.ballast;
    target.setWorldTransform(transform);
    target.setMassProps(mass, ToBt(body.inertiaPerMass * mass));
    target.setCollisionFlags(body.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    target.setLinearFactor(ToBt(body.linearFreedom));
    target.setAngularFactor(ToBt(body.angularFreedom));
    target.setLinearVelocity(ToBt(body.velocity));
    target.setAngularVelocity(ToBt(body.IsHeldBall() ? Vec3{} : body.angularVelocity));
    // Bullet derives the world inertia from the turn and the mass, so this has to follow both.
    target.updateInertiaTensor();
}

void Store(const btRigidBody& source, Body& body, float seconds) {
    if (body.isKinematic) return;
    const Vec3 unstick = FromBt(source.getWorldTransform().getOrigin()) - body.pose.position;
    // In a substep of 0.01 s the limit is 8 * 0.01 = 0.08 units, so a push of 0.2 is cut to 0.08.
    body.pose.position += ClampLength(unstick * body.linearFreedom, kMaxUnstickSpeed * seconds);
    body.velocity = FromBt(source.getLinearVelocity()) * body.linearFreedom;
    body.angularVelocity = FromBt(source.getAngularVelocity()) * body.angularFreedom;
}

btManifoldPoint ToPoint(const Contact& contact) {
    const PhysicsMaterial &a = *contact.a->surface.material, &b = *contact.b->surface.material;
    btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), ToBt(contact.normal), SolvedDistance(contact.depth));
    // The normal runs from b towards a, so a's side of the contact lies against it: a sphere at
    // height 2 with radius 0.5 and an upward normal gives height 1.5.
    point.m_positionWorldOnA = ToBt(PointOn(*contact.a, contact.point, -contact.normal));
    point.m_positionWorldOnB = ToBt(PointOn(*contact.b, contact.point, contact.normal));
    point.m_combinedRestitution = CombinedBounciness(a, b);
    point.m_combinedFriction =
        contact.a->body->IsHeldBall() || contact.b->body->IsHeldBall() ? 0 : CombinedFriction(a, b);
    return point;
}

std::unique_ptr<btTypedConstraint> MakeSpring(const Link& link, btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                              const btTransform& inB) {
    // Bullet measures the stretch along the axes of its first body, which should be the steadier one.
    auto spring = std::make_unique<btGeneric6DofSpring2Constraint>(b, a, inB, inA);
    for (int axis = 0; axis < 3; ++axis) {
        // Between the limits the spring pulls towards no offset; the limits are stops, and a
        // maxStretch of 0 locks the axis.
        spring->setLimit(axis, -link.maxStretch, link.maxStretch);
        spring->enableSpring(axis, true);
        spring->setStiffness(axis, link.spring);
        spring->setDamping(axis, link.damper);
        spring->setLimit(3 + axis, 1, -1);  // Free to turn.
    }
    return spring;
}

std::unique_ptr<btTypedConstraint> MakeSocket(const Link& link, btRigidBody& a, btRigidBody& b, const btTransform& inA,
                                              const btTransform& inB) {
    // A cone this wide would hold nothing back, so a plain point joint does; it leaves the twist
    // free as well.
    if (link.swingDegrees >= 180)
        return std::make_unique<btPoint2PointConstraint>(a, b, inA.getOrigin(), inB.getOrigin());
    auto socket = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
    socket->setLimit(Radians(link.swingDegrees), Radians(link.swingDegrees), Radians(link.twistDegrees));
    return socket;
}

// Bullet measures from the body's centre, not from its own origin: a frame at height 1 on a body
// whose centre is at 0.4 becomes 0.6.
btTransform FrameOn(const Body& body, const Pose& frame) {
    return ToBt(Pose{frame.position - body.localCenter, frame.rotation});
}

}  // namespace

/// Bullet's objects for one call. Bodies and manifolds are large, so they are kept and filled again.
class Solver::Batch {
public:
    void Add(const Contact& contact) {
        // Manifolds in use fill the front of the pool, so their count is the place of the next
        // spare one.
        if (manifolds.size() == manifoldPool.size()) manifoldPool.push_back(std::make_unique<btPersistentManifold>());
        btPersistentManifold& manifold = *manifoldPool[manifolds.size()];
        btRigidBody& a = StandIn(*contact.a->body);
        manifold.setBodies(&a, &StandIn(*contact.b->body));
        manifold.setContactProcessingThreshold(kSkin);
        manifold.setNumContacts(1);
        manifold.getContactPoint(0) = ToPoint(contact);
        manifolds.push_back(&manifold);
    }

    void Add(const Link& link) {
        Body& other = OtherOf(link);
        btRigidBody& a = StandIn(*link.body);
        const auto make = link.kind == Link::Kind::Spring ? MakeSpring : MakeSocket;
        ownedJoints.push_back(
            make(link, a, StandIn(other), FrameOn(*link.body, link.frame), FrameOn(other, link.otherFrame)));
        joints.push_back(ownedJoints.back().get());
    }

    void Run(std::span<const Contact> contacts, std::span<Link* const> links, float seconds) {
        for (const Contact& contact : contacts) Add(contact);
        for (const Link* link : links) {
            StandIn(*link->body);
            StandIn(OtherOf(*link));
        }
        if (!links.empty()) ballast.Weigh(bodies, contacts, links, seconds);
        // Follows Weigh, as the mass that Load hands over includes the ballast.
        for (const Body* body : bodies) Load(*bodyPool[size_t(body->solverIndex)], *body);
        // Bullet's joints look at their bodies as they are made.
        for (const Link* link : links) Add(*link);

        solver.solveGroup(objects.data(), int(objects.size()), manifolds.data(), int(manifolds.size()), joints.data(),
                          int(joints.size()), Settings(seconds, !joints.empty()), nullptr, nullptr);
        // With solverIndex back at -1, the next run sees the body as not yet listed; this goes for
        // the shared world body too.
        for (Body* body : bodies) Store(*bodyPool[size_t(std::exchange(body->solverIndex, -1))], *body, seconds);
        Clear();
    }

private:
    void Clear() {
        bodies.clear();
        objects.clear();
        manifolds.clear();
        joints.clear();
        ownedJoints.clear();
    }

    Body& OtherOf(const Link& link) { return link.other ? *link.other : world; }

    btRigidBody& StandIn(Body& body) {
        if (body.solverIndex >= 0) return *bodyPool[size_t(body.solverIndex)];
        if (bodies.size() == bodyPool.size()) GrowBodyPool();
        body.solverIndex = int(bodies.size());
        btRigidBody& standIn = *bodyPool[bodies.size()];

        bodies.push_back(&body);
        objects.push_back(&standIn);
        return standIn;
    }

    void GrowBodyPool() {
        btRigidBody& added = *bodyPool.emplace_back(std::make_unique<btRigidBody>(0, nullptr, nullptr));
        added.setFlags(0);  // No gyroscopic forces.
        added.setWorldArrayIndex(int(bodies.size()));
    }

    btSequentialImpulseConstraintSolver solver;
    Ballast ballast;
    // What a joint without a second body is tied to. Being kinematic, it gets no mass in Load and
    // is left alone by Store.
    Body world{.isKinematic = true};
    std::vector<std::unique_ptr<btRigidBody>> bodyPool;
    std::vector<std::unique_ptr<btPersistentManifold>> manifoldPool;
    std::vector<std::unique_ptr<btTypedConstraint>> ownedJoints;
    std::vector<Body*> bodies;
    std::vector<btCollisionObject*> objects;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> joints;
};

Solver::Solver() : batch(std::make_unique<Batch>()) {}
Solver::~Solver() = default;

// Only a whole substep goes to the ball solver: Bullet stops iterating when every row has settled, so it would give
// other numbers to part of a crowd.
void Solver::Solve(std::span<const Contact> contacts, std::span<Link* const> links, float seconds) {
    const auto isBallContact = [](const Contact& contact) {
        return std::ranges::all_of(std::array{contact.a->body, contact.b->body},
                                   [](const Body* body) { return body->isKinematic || BallSolver::Takes(*body); });
    };
    // Also true when there are no contacts at all.
    if (links.empty() && std::ranges::all_of(contacts, isBallContact)) return ballSolver.Solve(contacts, seconds);
    batch->Run(contacts, links, seconds);
}

}  // namespace engine::physics
