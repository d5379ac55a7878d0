#include "engine/physics/detail/BallSolver.h"

#include "engine/physics/detail/SolverTerms.h"

namespace engine::physics {
namespace {

using namespace terms;

float InverseMass(const Body& body) {
    const float mass = body.isKinematic ? 0 : body.mass * body.ballast;
    return mass == 0 ? 0 : 1 / mass;
}

/// About the centre; a ball's axes are the world's while it is solved.
Vec3 InverseInertia(const Body& body) {
    const Vec3 inertia = body.inertiaPerMass * (body.isKinematic ? 0 : body.mass * body.ballast);
    return {inertia.x == 0 ? 0 : 1 / inertia.x, inertia.y == 0 ? 0 : 1 / inertia.y, inertia.z == 0 ? 0 : 1 / inertia.z};
}

/// A held ball starts its solving unturned.
Vec3 SpinOf(const Body& body) { return body.IsHeldBall() ? Vec3{} : body.angularVelocity; }

Vec3 VelocityAt(const Body& body, Vec3 offset) {
    return body.IsHeldBall() ? body.velocity : body.velocity + glm::cross(body.angularVelocity, offset);
}

/// A direction across a normal, as Bullet picks one for a contact that does not slide.
Vec3 Across(Vec3 normal) {
    if (std::abs(normal.z) > 0.70710678f) {
        const float squared = normal.y * normal.y + normal.z * normal.z, scale = 1 / std::sqrt(squared);
        return {0, -normal.z * scale, normal.y * scale};
    }
    const float squared = normal.x * normal.x + normal.y * normal.y, scale = 1 / std::sqrt(squared);
    return {-normal.y * scale, normal.x * scale, 0};
}

/// The first two lanes where the speed that an impulse changed is too much to stop iterating.
LaneMask Unsettled(Lanes impulse, double speedPerImpulse) {
    using Doubles = double __attribute__((vector_size(16)));
    using Pair = float __attribute__((vector_size(8)));
    const Doubles speeds = __builtin_convertvector((Pair{impulse[0], impulse[1]}), Doubles) * speedPerImpulse;
    const Pair residual = __builtin_convertvector(speeds, Pair);
    const auto isUnsettled = residual * residual > kGoodEnough;
    return LaneMask{isUnsettled[0], isUnsettled[1], 0, 0};
}

}  // namespace

void BallSolver::Solve(std::span<const Contact> contacts, float seconds) {
    movers.clear();
    rows.clear();
    rubs.clear();
    const float inverseSeconds = 1 / seconds;
    for (const Contact& contact : contacts) AddRow(contact, inverseSeconds);
    Iterate();
    Finish(seconds);
}

float BallSolver::InverseMassOf(const Body& body) const {
    return body.solverIndex < 0 ? InverseMass(body) : movers[size_t(body.solverIndex)].inverseMass;
}

int BallSolver::MoverOf(Body& body, float inverseMass) {
    if (body.isKinematic) {
        movers.emplace_back();
        return int(movers.size()) - 1;
    }
    if (body.solverIndex < 0) {
        body.solverIndex = int(movers.size());
        movers.push_back({.body = &body, .inverseMass = inverseMass, .inverseInertia = InverseInertia(body)});
    }
    return body.solverIndex;
}

// Off its centre, a push turns a ball.
void BallSolver::Along(Row& row, const Contact& contact, int a, int b, Vec3 direction, Vec3 offsetA, Vec3 offsetB,
                       float wantedSpeed) const {
    const Body &first = *contact.a->body, &second = *contact.b->body;
    const Mover &moverA = movers[size_t(a)], &moverB = movers[size_t(b)];
    const Vec3 armA = glm::cross(offsetA, direction), armB = -glm::cross(offsetB, direction);
    const Vec3 spinOfA = moverA.inverseInertia * armA * first.angularFreedom;
    const Vec3 spinOfB = moverB.inverseInertia * armB * second.angularFreedom;
    const float inverseMassA = moverA.inverseMass + glm::dot(direction, glm::cross(spinOfA, offsetA));
    const float inverseMassB = moverB.inverseMass + glm::dot(direction, glm::cross(-spinOfB, offsetB));
    const float massAlongNormal = 1 / (inverseMassA + inverseMassB);
    const float approach = (glm::dot(direction, first.velocity) + glm::dot(armA, SpinOf(first))) +
                           (glm::dot(-direction, second.velocity) + glm::dot(armB, SpinOf(second)));
    const Vec3 changeOfA = direction * moverA.inverseMass * first.linearFreedom;
    const Vec3 changeOfB = -direction * moverB.inverseMass * second.linearFreedom;
    row.wanted = Lanes{0, (wantedSpeed - approach) * massAlongNormal, 0, 0};
    row.applied = Lanes{};
    row.runs = LaneMask{0, -1, 0, 0};
    row.a = a;
    row.b = b;
    row.massAlongNormal = massAlongNormal;
    row.speedPerImpulse = 1.0 / double(massAlongNormal);
    row.friction = 0;
    row.pushRow = -1;
    for (int axis = 0; axis < 3; ++axis) {
        row.towardsA[axis] = Lanes{direction[axis], direction[axis], armA[axis], armA[axis]};
        row.towardsB[axis] = Lanes{-direction[axis], -direction[axis], armB[axis], armB[axis]};
        row.changeOfA[axis] = Lanes{changeOfA[axis], changeOfA[axis], spinOfA[axis], spinOfA[axis]};
        row.changeOfB[axis] = Lanes{changeOfB[axis], changeOfB[axis], spinOfB[axis], spinOfB[axis]};
    }
}

// A bounce above the least speed, the overlap undone apart from the velocity, and a rub against the sliding.
void BallSolver::AddRow(const Contact& contact, float inverseSeconds) {
    Body &first = *contact.a->body, &second = *contact.b->body;
    const float inverseMassA = InverseMassOf(first), inverseMassB = InverseMassOf(second);
    if (inverseMassA + inverseMassB == 0) return;
    const int a = MoverOf(first, inverseMassA), b = MoverOf(second, inverseMassB);

    const Vec3 normal = contact.normal;
    const Vec3 offsetA = PointOn(*contact.a, contact.point, -normal) - first.pose.position;
    const Vec3 offsetB = PointOn(*contact.b, contact.point, normal) - second.pose.position;
    const PhysicsMaterial &one = *contact.a->surface.material, &other = *contact.b->surface.material;
    const Vec3 sliding = VelocityAt(first, offsetA) - VelocityAt(second, offsetB);
    const float closingSpeed = glm::dot(normal, sliding);
    const float bounce =
        std::abs(closingSpeed) < kMinBounceSpeed ? 0 : std::max(CombinedBounciness(one, other) * -closingSpeed, 0.f);

    Row& row = rows.emplace_back();
    Along(row, contact, a, b, normal, offsetA, offsetB, bounce);
    row.wanted[0] = -SolvedDistance(contact.depth) * kOverlapShare * inverseSeconds * row.massAlongNormal;
    row.runs[0] = row.wanted[0] == 0 ? 0 : -1;
    const float friction = first.IsHeldBall() || second.IsHeldBall() ? 0 : CombinedFriction(one, other);
    if (friction == 0) return;

    // Across the normal, the way it slides, or any way if it hardly does.
    Vec3 across = sliding - normal * closingSpeed;
    const float squared = glm::dot(across, across);
    across = squared > std::numeric_limits<float>::epsilon() ? across * (1 / std::sqrt(squared)) : Across(normal);
    Row& rub = rubs.emplace_back();
    Along(rub, contact, a, b, across, offsetA, offsetB, 0);
    rub.friction = friction;
    rub.pushRow = int(rows.size()) - 1;
}

// Each row in turn takes the impulse that would meet its wish as the others now stand, within its limits. In each
// round the rubs follow the pushes. The overlaps and the velocities go side by side, each until it changes little.
void BallSolver::Iterate() {
    motions.assign(movers.size(), {});
    LaneMask running{-1, -1, 0, 0};
    for (int iteration = 0; iteration < kIterations && Any(running); ++iteration) {
        LaneMask unsettled = Sweep(rows, running, LaneMask{}, [&](Row& row) { return Push(row, running & row.runs); });
        if (running[1]) {
            // A rub may take as much as the friction of its push's impulse either way, and none without a push.
            unsettled = Sweep(rubs, running & LaneMask{0, -1, 0, 0}, unsettled, [&](Row& rub) {
                const float pressure = rows[size_t(rub.pushRow)].applied[1];
                return Rub(rub, pressure, rub.friction * pressure);
            });
        }
        running &= unsettled;
    }
}

// Gives the lanes that changed too much to stop iterating. Once each lane that runs has had such a row, the others
// need not be measured.
template <class Take>
LaneMask BallSolver::Sweep(std::span<Row> some, LaneMask running, LaneMask unsettled, Take take) {
    auto row = some.begin();
    for (; row != some.end() && Any(running & ~unsettled); ++row)
        unsettled |= Unsettled(take(*row), row->speedPerImpulse);
    for (; row != some.end(); ++row) take(*row);
    return unsettled;
}

// How fast each lane of a motion closes the contact, summed as Bullet sums a dot product, and the turning added to
// the movement in the first two lanes.
inline Lanes BallSolver::Closing(const Lanes (&towards)[3], const Motion& motion) {
    const Lanes each = (towards[0] * motion.x + towards[1] * motion.y) + towards[2] * motion.z;
    return each + __builtin_shuffle(each, LaneMask{2, 3, 0, 1});
}

// In Bullet's order of operations, lane by lane, so that it rounds alike.
inline Lanes BallSolver::Impulse(const Row& row, const Motion& a, const Motion& b) {
    return row.wanted - Closing(row.towardsA, a) * row.massAlongNormal - Closing(row.towardsB, b) * row.massAlongNormal;
}

inline Lanes BallSolver::Apply(const Row& row, Motion& a, Motion& b, Lanes impulse) {
    const Lanes each = __builtin_shuffle(impulse, LaneMask{0, 1, 0, 1});
    a.x += row.changeOfA[0] * each;
    a.y += row.changeOfA[1] * each;
    a.z += row.changeOfA[2] * each;
    b.x += row.changeOfB[0] * each;
    b.y += row.changeOfB[1] * each;
    b.z += row.changeOfB[2] * each;
    return impulse;
}

// Where a lane does not run, the row takes nothing. A push that a lane has done with is not looked at again, so what
// it keeps as applied there does not matter.
inline Lanes BallSolver::Push(Row& row, LaneMask runs) {
    Motion &a = motions[size_t(row.a)], &b = motions[size_t(row.b)];
    const Lanes impulse = Impulse(row, a, b);
    const Lanes was = row.applied, total = was + impulse;
    const LaneMask pulls = total < 0;
    row.applied = pulls ? Lanes{} : total;
    return Apply(row, a, b, Only(runs, pulls ? Lanes{} - was : impulse));
}

inline Lanes BallSolver::Rub(Row& rub, float pressure, float most) {
    Motion &a = motions[size_t(rub.a)], &b = motions[size_t(rub.b)];
    const Lanes impulse = Impulse(rub, a, b);
    const Lanes was = rub.applied, total = was + impulse, limit = Lanes{} + most, least = -limit;
    const LaneMask runs{0, pressure > 0 ? -1 : 0, 0, 0};
    const LaneMask low = total < least;
    const LaneMask high = total > limit;
    // Unlike a push's, a rub's impulse is looked at again after a round in which it had no push.
    rub.applied = runs ? (low ? least : high ? limit : total) : was;
    return Apply(rub, a, b, Only(runs, low ? least - was : high ? limit - was : impulse));
}

void BallSolver::Finish(float seconds) {
    for (size_t i = 0; i < movers.size(); ++i) {
        if (!movers[i].body) continue;
        Body& body = *movers[i].body;
        const Motion& motion = motions[i];
        body.solverIndex = -1;
        body.velocity = (body.velocity + Vec3{motion.x[1], motion.y[1], motion.z[1]}) * body.linearFreedom;
        body.angularVelocity = (SpinOf(body) + Vec3{motion.x[3], motion.y[3], motion.z[3]}) * body.angularFreedom;
        const Vec3 unstuck = body.pose.position + Vec3{motion.x[0], motion.y[0], motion.z[0]} * seconds;
        body.pose.position +=
            ClampLength((unstuck - body.pose.position) * body.linearFreedom, kMaxUnstickSpeed * seconds);
    }
}

}  // namespace engine::physics
