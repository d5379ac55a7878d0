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

/// Summed as Bullet's solver sums it, so that both give the same numbers.
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + (a.y * b.y + a.z * b.z); }

/// A held ball starts its solving unturned.
Vec3 VelocityAt(const Body& body, Vec3 offset) {
    return body.IsHeldBall() ? body.velocity : body.velocity + glm::cross(body.angularVelocity, offset);
}

}  // namespace

void BallSolver::Solve(std::span<const Contact> contacts, float seconds) {
    movers.assign(1, {});
    rows.clear();
    for (const Contact& contact : contacts) AddRow(contact, seconds);
    Iterate(&Row::unstickImpulse, &Row::unstickApplied, &Mover::push, &Mover::turn);
    Iterate(&Row::bounceImpulse, &Row::impulse, &Mover::velocityChange, &Mover::spinChange);
    Finish(seconds);
}

int BallSolver::MoverOf(Body& body) {
    if (body.isKinematic) return 0;
    if (body.solverIndex < 0) {
        body.solverIndex = int(movers.size());
        movers.push_back({.body = &body});
    }
    return body.solverIndex;
}

// A bounce above the least speed, and the overlap undone apart from the velocity. Off its centre, a push turns a ball.
void BallSolver::AddRow(const Contact& contact, float seconds) {
    const Body &first = *contact.a->body, &second = *contact.b->body;
    const Vec3 normal = contact.normal;
    const Vec3 offsetA = PointOn(*contact.a, contact.point, -normal) - first.pose.position;
    const Vec3 offsetB = PointOn(*contact.b, contact.point, normal) - second.pose.position;
    const Vec3 armA = glm::cross(offsetA, normal), armB = -glm::cross(offsetB, normal);
    const Vec3 spinOfA = InverseInertia(first) * armA * first.angularFreedom;
    const Vec3 spinOfB = InverseInertia(second) * armB * second.angularFreedom;
    const float inverseMassA = InverseMass(first) + glm::dot(normal, glm::cross(spinOfA, offsetA));
    const float inverseMassB = InverseMass(second) + glm::dot(normal, glm::cross(-spinOfB, offsetB));
    if (inverseMassA + inverseMassB == 0) return;

    const float massAlongNormal = 1 / (inverseMassA + inverseMassB);
    const float closingSpeed = glm::dot(normal, VelocityAt(first, offsetA) - VelocityAt(second, offsetB));
    const float bounciness = CombinedBounciness(*contact.a->surface.material, *contact.b->surface.material);
    const float bounce = std::abs(closingSpeed) < kMinBounceSpeed ? 0 : std::max(bounciness * -closingSpeed, 0.f);
    const auto spinOf = [](const Body& body) { return body.IsHeldBall() ? Vec3{} : body.angularVelocity; };
    const float approach = (glm::dot(normal, first.velocity) + glm::dot(armA, spinOf(first))) +
                           (glm::dot(-normal, second.velocity) + glm::dot(armB, spinOf(second)));
    rows.push_back({
        .a = MoverOf(*contact.a->body),
        .b = MoverOf(*contact.b->body),
        .normal = normal,
        .armA = armA,
        .armB = armB,
        .changeOfA = normal * InverseMass(first) * first.linearFreedom,
        .changeOfB = -normal * InverseMass(second) * second.linearFreedom,
        .spinOfA = spinOfA,
        .spinOfB = spinOfB,
        .massAlongNormal = massAlongNormal,
        .speedPerImpulse = 1.0 / double(massAlongNormal),
        .bounceImpulse = (bounce - approach) * massAlongNormal,
        .unstickImpulse = -SolvedDistance(contact.depth) * kOverlapShare * (1 / seconds) * massAlongNormal,
    });
}

// Each row in turn takes the impulse that would meet its wish as the others now stand, never pulling.
void BallSolver::Iterate(float Row::*wanted, float Row::*applied, Vec3 Mover::*change, Vec3 Mover::*spin) {
    const bool isUnsticking = wanted == &Row::unstickImpulse;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        float mostSquared = 0;
        for (Row& row : rows) {
            if (isUnsticking && row.unstickImpulse == 0) continue;
            Mover &a = movers[size_t(row.a)], &b = movers[size_t(row.b)];
            const float approachOfA = Dot(row.normal, a.*change) + Dot(row.armA, a.*spin);
            const float approachOfB = Dot(-row.normal, b.*change) + Dot(row.armB, b.*spin);
            float impulse = row.*wanted - approachOfA * row.massAlongNormal - approachOfB * row.massAlongNormal;
            const float total = row.*applied + impulse;
            if (total < 0) impulse = 0 - row.*applied;
            row.*applied = total < 0 ? 0 : total;
            a.*change += row.changeOfA * impulse;
            a.*spin += row.spinOfA * impulse;
            b.*change += row.changeOfB * impulse;
            b.*spin += row.spinOfB * impulse;
            const float residual = float(impulse * row.speedPerImpulse);
            mostSquared = std::max(mostSquared, residual * residual);
        }
        if (mostSquared <= kGoodEnough) break;
    }
}

void BallSolver::Finish(float seconds) {
    for (size_t i = 1; i < movers.size(); ++i) {
        const Mover& mover = movers[i];
        Body& body = *mover.body;
        body.solverIndex = -1;
        body.velocity = (body.velocity + mover.velocityChange) * body.linearFreedom;
        body.angularVelocity = mover.spinChange * body.angularFreedom;
        const Vec3 unstuck = body.pose.position + mover.push * seconds;
        body.pose.position +=
            ClampLength((unstuck - body.pose.position) * body.linearFreedom, kMaxUnstickSpeed * seconds);
    }
}

}  // namespace engine::physics
