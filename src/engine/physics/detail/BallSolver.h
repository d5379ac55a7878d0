#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// Solves the contacts of held balls with each other and with immovable bodies, with the same equations, limits and
/// order as Bullet's solver. Such a ball starts unturning and never rubs, so each contact is one push along its
/// normal, without the friction rows and the bookkeeping that make a dense crowd costly there.
class BallSolver {
public:
    /// A body that this solver can move.
    static bool Takes(const Body& body) { return body.IsHeldBall() && body.links.empty(); }

    /// Each contact has at least one body that it `Takes`, and the other is immovable or taken as well.
    void Solve(std::span<const Contact> contacts, float seconds);

private:
    /// A body as the solver sees it; the first stands for every immovable one.
    struct Mover {
        Body* body = nullptr;
        Vec3 velocityChange, spinChange;
        Vec3 push, turn;  ///< What undoes overlaps, apart from the velocity.
    };

    /// One contact: a push along the normal that may not pull.
    struct Row {
        int a = 0, b = 0;
        Vec3 normal, armA, armB;  ///< An arm is the lever of the push about a mover's centre, from its side.
        Vec3 changeOfA, changeOfB, spinOfA, spinOfB;  ///< The change of each mover for a unit of impulse.
        float massAlongNormal = 0;                    ///< Impulse for a unit of closing speed.
        double speedPerImpulse = 0;                   ///< In double, as Bullet has it, for the same last iteration.
        float bounceImpulse = 0, unstickImpulse = 0, impulse = 0, unstickApplied = 0;
    };

    int MoverOf(Body& body);
    void AddRow(const Contact& contact, float seconds);
    /// Runs the rows for one kind of change until they change little.
    void Iterate(float Row::*wanted, float Row::*applied, Vec3 Mover::*change, Vec3 Mover::*spin);
    void Finish(float seconds);

    std::vector<Mover> movers;
    std::vector<Row> rows;
};

}  // namespace engine::physics
