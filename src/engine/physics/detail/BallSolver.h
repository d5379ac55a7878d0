#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// Solves the contacts of balls with each other and with immovable bodies, with the same equations, limits and order
/// as Bullet's solver. A ball is the same however it is turned, and a held one never rubs, so this does without the
/// bookkeeping and the idle rows that make a dense crowd costly there.
class BallSolver {
public:
    /// A body that this solver can move.
    static bool Takes(const Body& body) { return body.ballRadius > 0 && body.links.empty() && !body.isKinematic; }

    /// Each contact has at least one body that it `Takes`, and the other is immovable or taken as well.
    void Solve(std::span<const Contact> contacts, float seconds);

private:
    /// A body as the solver sees it; the first stands for every immovable one.
    struct Mover {
        Body* body = nullptr;
        float inverseMass = 0;
        Vec3 inverseInertia;
        Vec3 velocityChange, spinChange;
        Vec3 push, turn;  ///< What undoes overlaps, apart from the velocity.
    };

    /// A push along a contact's normal that may not pull, or the rub across it that the push bounds.
    struct Row {
        int a = 0, b = 0;
        Vec3 normal, armA, armB;  ///< An arm is the lever of the push about a mover's centre, from its side.
        Vec3 changeOfA, changeOfB, spinOfA, spinOfB;  ///< The change of each mover for a unit of impulse.
        float massAlongNormal = 0;                    ///< Impulse for a unit of closing speed.
        double speedPerImpulse = 0;                   ///< In double, as Bullet has it, for the same last iteration.
        float bounceImpulse = 0, unstickImpulse = 0, impulse = 0, unstickApplied = 0;
        float friction = 0;
        int pushRow = -1;  ///< Of a rub, the push whose impulse bounds it.
    };

    int MoverOf(Body& body);
    void AddRow(const Contact& contact, float seconds);
    Row Along(const Contact& contact, Vec3 direction, Vec3 offsetA, Vec3 offsetB, float wantedSpeed) const;
    /// Runs the rows until they change little, for the overlaps or for the velocities.
    template <bool isUnsticking>
    void Iterate();
    /// Returns the square of the speed that it changed.
    template <bool isUnsticking>
    float Run(Row& row, float least, float most);
    void Finish(float seconds);

    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    std::vector<Mover> movers;
    std::vector<Row> rows, rubs;
};

}  // namespace engine::physics
