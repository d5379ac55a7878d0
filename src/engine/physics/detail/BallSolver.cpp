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
Lanes InverseInertia(const Body& body) {
    const Vec3 inertia = body.inertiaPerMass * (body.isKinematic ? 0 : body.mass * body.ballast);
    return Lanes{inertia.x == 0 ? 0 : 1 / inertia.x, inertia.y == 0 ? 0 : 1 / inertia.y,
                 inertia.z == 0 ? 0 : 1 / inertia.z, 0};
}

/// A held ball starts its solving unturned.
Vec3 SpinOf(const Body& body) { return body.IsHeldBall() ? Vec3{} : body.angularVelocity; }

/// A direction across a normal, as Bullet picks one for a contact that does not slide.
Vec3 Across(Vec3 normal) {
    if (std::abs(normal.z) > 0.70710678f) {
        const float squared = normal.y * normal.y + normal.z * normal.z, scale = 1 / std::sqrt(squared);
        return {0, -normal.z * scale, normal.y * scale};
    }
    const float squared = normal.x * normal.x + normal.y * normal.y, scale = 1 / std::sqrt(squared);
    return {-normal.y * scale, normal.x * scale, 0};
}

/// The speed of a bounce above the least, worked out without a jump: whether a contact bounces changes from one to the
/// next, so that a jump would often be guessed wrong.
float Bounce(float closingSpeed, float bounciness) {
    const Lanes closing = Splat(closingSpeed), away = Splat(bounciness) * -closing;
    const LaneMask isSlow = (closing < kMinBounceSpeed) & (closing > -kMinBounceSpeed);
    return Only(~isSlow, away < 0 ? Lanes{} : away)[0];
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

/// For each axis, that of `push` twice and then that of `turn` twice.
void Twice(Lanes (&axes)[3], Lanes push, Lanes turn) {
    axes[0] = __builtin_shufflevector(push, turn, 0, 0, 4, 4);
    axes[1] = __builtin_shufflevector(push, turn, 1, 1, 5, 5);
    axes[2] = __builtin_shufflevector(push, turn, 2, 2, 6, 6);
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

BallSolver::Side BallSolver::SideOf(const Fixture& fixture, int mover, Vec3 point, Vec3 outwards) const {
    const Body& body = *fixture.body;
    const Lanes offset = Spread(PointOn(fixture, point, outwards)) - Spread(body.pose.position);
    const Lanes velocity = Spread(body.velocity);
    const bool isHeld = body.IsHeldBall();
    return {
        .mover = mover,
        .inverseMass = movers[size_t(mover)].inverseMass,
        .inverseInertia = movers[size_t(mover)].inverseInertia,
        .offset = offset,
        .velocity = velocity,
        .spin = isHeld ? Lanes{} : Spread(body.angularVelocity),
        .pointVelocity = isHeld ? velocity : velocity + Cross(Spread(body.angularVelocity), offset),
        .linearFreedom = Spread(body.linearFreedom),
        .angularFreedom = Spread(body.angularFreedom),
    };
}

// Off its centre, a push turns a ball. Each row's lanes hold, for each axis, a value of the push and a value of the
// turn, each twice.
void BallSolver::Along(Row& row, const Side& one, const Side& other, Lanes direction, float wantedSpeed) {
    const Lanes armA = Cross(one.offset, direction), armB = -Cross(other.offset, direction);
    const Lanes spinOfA = one.inverseInertia * armA * one.angularFreedom;
    const Lanes spinOfB = other.inverseInertia * armB * other.angularFreedom;
    const float inverseMassA = one.inverseMass + Dot(direction, Cross(spinOfA, one.offset));
    const float inverseMassB = other.inverseMass + Dot(direction, Cross(-spinOfB, other.offset));
    const float massAlongNormal = 1 / (inverseMassA + inverseMassB);
    const float approach = (Dot(direction, one.velocity) + Dot(armA, one.spin)) +
                           (Dot(-direction, other.velocity) + Dot(armB, other.spin));
    const Lanes changeOfA = direction * one.inverseMass * one.linearFreedom;
    const Lanes changeOfB = -direction * other.inverseMass * other.linearFreedom;
    Twice(row.towardsA, direction, armA);
    Twice(row.towardsB, -direction, armB);
    Twice(row.changeOfA, changeOfA, spinOfA);
    Twice(row.changeOfB, changeOfB, spinOfB);
    row.wanted = Lanes{0, (wantedSpeed - approach) * massAlongNormal, 0, 0};
    row.applied = Lanes{};
    row.runs = LaneMask{0, -1, 0, 0};
    row.a = one.mover;
    row.b = other.mover;
    row.massAlongNormal = massAlongNormal;
    row.speedPerImpulse = 1.0 / double(massAlongNormal);
    row.friction = 0;
    row.pushRow = -1;
}

// A bounce above the least speed, the overlap undone apart from the velocity, and a rub against the sliding.
void BallSolver::AddRow(const Contact& contact, float inverseSeconds) {
    Body &first = *contact.a->body, &second = *contact.b->body;
    const float inverseMassA = InverseMassOf(first), inverseMassB = InverseMassOf(second);
    if (inverseMassA + inverseMassB == 0) return;
    const int a = MoverOf(first, inverseMassA), b = MoverOf(second, inverseMassB);

    const Lanes normal = Spread(contact.normal);
    const Side one = SideOf(*contact.a, a, contact.point, -contact.normal);
    const Side other = SideOf(*contact.b, b, contact.point, contact.normal);
    const PhysicsMaterial &oneSurface = *contact.a->surface.material, &otherSurface = *contact.b->surface.material;
    const Lanes sliding = one.pointVelocity - other.pointVelocity;
    const float closingSpeed = Dot(normal, sliding);
    const float bounce = Bounce(closingSpeed, CombinedBounciness(oneSurface, otherSurface));

    Row& row = rows.emplace_back();
    Along(row, one, other, normal, bounce);
    row.wanted[0] = -SolvedDistance(contact.depth) * kOverlapShare * inverseSeconds * row.massAlongNormal;
    row.runs[0] = row.wanted[0] == 0 ? 0 : -1;
    const float friction = first.IsHeldBall() || second.IsHeldBall() ? 0 : CombinedFriction(oneSurface, otherSurface);
    if (friction == 0) return;

    // Across the normal, the way it slides, or any way if it hardly does.
    Lanes across = sliding - normal * closingSpeed;
    const float squared = Dot(across, across);
    across = squared > std::numeric_limits<float>::epsilon() ? across * (1 / std::sqrt(squared))
                                                             : Spread(Across(contact.normal));
    Row& rub = rubs.emplace_back();
    Along(rub, one, other, across, 0);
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
    return each + __builtin_shufflevector(each, each, 2, 3, 0, 1);
}

// In Bullet's order of operations, lane by lane, so that it rounds alike.
inline Lanes BallSolver::Impulse(const Row& row, const Motion& a, const Motion& b) {
    return row.wanted - Closing(row.towardsA, a) * row.massAlongNormal - Closing(row.towardsB, b) * row.massAlongNormal;
}

inline Lanes BallSolver::Apply(const Row& row, Motion& a, Motion& b, Lanes impulse) {
    const Lanes each = __builtin_shufflevector(impulse, impulse, 0, 1, 0, 1);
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
    const Lanes was = rub.applied, total = was + impulse, limit = Splat(most), least = -limit;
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
