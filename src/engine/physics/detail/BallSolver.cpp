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

/// Summed as Bullet sums it, so that both round alike.
float Dot(Vec3 a, Vec3 b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }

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

}  // namespace

void BallSolver::Solve(std::span<const Contact> contacts, float seconds) {
    movers.assign(1, {});
    rows.clear();
    rubs.clear();
    for (const Contact& contact : contacts) AddRow(contact, seconds);
    Iterate<true>();
    Iterate<false>();
    Finish(seconds);
}

int BallSolver::MoverOf(Body& body) {
    if (body.isKinematic) return 0;
    if (body.solverIndex < 0) {
        body.solverIndex = int(movers.size());
        movers.push_back({.body = &body, .inverseMass = InverseMass(body), .inverseInertia = InverseInertia(body)});
    }
    return body.solverIndex;
}

// Off its centre, a push turns a ball.
BallSolver::Row BallSolver::Along(const Contact& contact, Vec3 direction, Vec3 offsetA, Vec3 offsetB,
                                  float wantedSpeed) const {
    const Body &first = *contact.a->body, &second = *contact.b->body;
    const int a = first.isKinematic ? 0 : first.solverIndex, b = second.isKinematic ? 0 : second.solverIndex;
    const Mover &moverA = movers[size_t(a)], &moverB = movers[size_t(b)];
    const Vec3 armA = glm::cross(offsetA, direction), armB = -glm::cross(offsetB, direction);
    const Vec3 spinOfA = moverA.inverseInertia * armA * first.angularFreedom;
    const Vec3 spinOfB = moverB.inverseInertia * armB * second.angularFreedom;
    const float inverseMassA = moverA.inverseMass + glm::dot(direction, glm::cross(spinOfA, offsetA));
    const float inverseMassB = moverB.inverseMass + glm::dot(direction, glm::cross(-spinOfB, offsetB));
    const float massAlongNormal = 1 / (inverseMassA + inverseMassB);
    const float approach = (glm::dot(direction, first.velocity) + glm::dot(armA, SpinOf(first))) +
                           (glm::dot(-direction, second.velocity) + glm::dot(armB, SpinOf(second)));
    return {
        .a = a,
        .b = b,
        .normal = direction,
        .armA = armA,
        .armB = armB,
        .changeOfA = direction * moverA.inverseMass * first.linearFreedom,
        .changeOfB = -direction * moverB.inverseMass * second.linearFreedom,
        .spinOfA = spinOfA,
        .spinOfB = spinOfB,
        .massAlongNormal = massAlongNormal,
        .speedPerImpulse = 1.0 / double(massAlongNormal),
        .bounceImpulse = (wantedSpeed - approach) * massAlongNormal,
    };
}

// A bounce above the least speed, the overlap undone apart from the velocity, and a rub against the sliding.
void BallSolver::AddRow(const Contact& contact, float seconds) {
    Body &first = *contact.a->body, &second = *contact.b->body;
    if (InverseMass(first) + InverseMass(second) == 0) return;
    MoverOf(first);
    MoverOf(second);

    const Vec3 normal = contact.normal;
    const Vec3 offsetA = PointOn(*contact.a, contact.point, -normal) - first.pose.position;
    const Vec3 offsetB = PointOn(*contact.b, contact.point, normal) - second.pose.position;
    const PhysicsMaterial &one = *contact.a->surface.material, &other = *contact.b->surface.material;
    const Vec3 sliding = VelocityAt(first, offsetA) - VelocityAt(second, offsetB);
    const float closingSpeed = glm::dot(normal, sliding);
    const float bounce =
        std::abs(closingSpeed) < kMinBounceSpeed ? 0 : std::max(CombinedBounciness(one, other) * -closingSpeed, 0.f);

    Row& row = rows.emplace_back(Along(contact, normal, offsetA, offsetB, bounce));
    row.unstickImpulse = -SolvedDistance(contact.depth) * kOverlapShare * (1 / seconds) * row.massAlongNormal;
    const float friction = first.IsHeldBall() || second.IsHeldBall() ? 0 : CombinedFriction(one, other);
    if (friction == 0) return;

    // Across the normal, the way it slides, or any way if it hardly does.
    Vec3 across = sliding - normal * closingSpeed;
    const float squared = glm::dot(across, across);
    across = squared > std::numeric_limits<float>::epsilon() ? across * (1 / std::sqrt(squared)) : Across(normal);
    Row& rub = rubs.emplace_back(Along(contact, across, offsetA, offsetB, 0));
    rub.friction = friction;
    rub.pushRow = int(rows.size()) - 1;
}

// Each row in turn takes the impulse that would meet its wish as the others now stand, within its limits. The
// overlaps are undone first, and then the rubs follow the pushes in each round.
template <bool isUnsticking>
void BallSolver::Iterate() {
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        float mostSquared = 0;
        for (Row& row : rows) {
            if (isUnsticking && row.unstickImpulse == 0) continue;
            mostSquared = std::max(mostSquared, Run<isUnsticking>(row, 0, kNoLimit));
        }
        for (Row& rub : isUnsticking ? std::span<Row>{} : std::span<Row>{rubs}) {
            const float pressure = rows[size_t(rub.pushRow)].impulse;
            if (pressure > 0) {
                const float most = rub.friction * pressure;
                mostSquared = std::max(mostSquared, Run<isUnsticking>(rub, -most, most));
            }
        }
        if (mostSquared <= kGoodEnough) break;
    }
}

// In Bullet's order of operations, so that it rounds alike.
template <bool isUnsticking>
float BallSolver::Run(Row& row, float least, float most) {
    Mover &a = movers[size_t(row.a)], &b = movers[size_t(row.b)];
    Vec3 &velocityA = isUnsticking ? a.push : a.velocityChange, &spinA = isUnsticking ? a.turn : a.spinChange;
    Vec3 &velocityB = isUnsticking ? b.push : b.velocityChange, &spinB = isUnsticking ? b.turn : b.spinChange;
    float& applied = isUnsticking ? row.unstickApplied : row.impulse;
    const float approachOfA = Dot(row.normal, velocityA) + Dot(row.armA, spinA);
    const float approachOfB = Dot(-row.normal, velocityB) + Dot(row.armB, spinB);
    const float wanted = isUnsticking ? row.unstickImpulse : row.bounceImpulse;
    float impulse = wanted - approachOfA * row.massAlongNormal - approachOfB * row.massAlongNormal;
    const float was = applied, total = was + impulse;
    applied = std::clamp(total, least, most);
    if (total < least || total > most) impulse = applied - was;
    velocityA += row.changeOfA * impulse;
    spinA += row.spinOfA * impulse;
    velocityB += row.changeOfB * impulse;
    spinB += row.spinOfB * impulse;
    const float residual = float(impulse * row.speedPerImpulse);
    return residual * residual;
}

void BallSolver::Finish(float seconds) {
    for (size_t i = 1; i < movers.size(); ++i) {
        const Mover& mover = movers[i];
        Body& body = *mover.body;
        body.solverIndex = -1;
        body.velocity = (body.velocity + mover.velocityChange) * body.linearFreedom;
        body.angularVelocity = (SpinOf(body) + mover.spinChange) * body.angularFreedom;
        const Vec3 unstuck = body.pose.position + mover.push * seconds;
        body.pose.position +=
            ClampLength((unstuck - body.pose.position) * body.linearFreedom, kMaxUnstickSpeed * seconds);
    }
}

}  // namespace engine::physics
