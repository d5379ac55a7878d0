#pragma once

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/Lanes.h"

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
    /// A body as the solver sees it. Each immovable side of a row has one of its own, which stays still, so that the
    /// rows against walls need not wait for each other.
    struct Mover {
        Body* body = nullptr;  ///< Null where it stands for an immovable body.
        float inverseMass = 0;
        Lanes inverseInertia{};
    };

    /// What a row needs of a body, where the push acts on it.
    struct Side {
        int mover;
        float inverseMass;
        Lanes inverseInertia;
        Lanes offset;  ///< From the centre to where the push acts.
        Lanes velocity, spin, pointVelocity;
        Lanes linearFreedom, angularFreedom;
    };

    /// The overlaps and the velocities are solved apart, but side by side in the lanes: what the solving has added to
    /// a mover, on each axis, as the push that undoes overlaps, the velocity, the turn that goes with the push, and the
    /// spin. A sum that starts at +0 never comes to -0, so a lane that takes a zero impulse stays as it was.
    struct Motion {
        Lanes x{}, y{}, z{};
    };

    /// A push along a contact's normal that may not pull, or the rub across it that the push bounds. Lanes are those
    /// of a `Motion`, or the first two alone: the overlaps' and the velocities'.
    struct Row {
        Row() {}  ///< `Along` fills it in, so it is not cleared first.

        /// On each axis, how each lane of a mover's motion closes the contact: the normal for the push and the
        /// velocity, the arm for the turn and the spin. An arm is the lever of the push about a mover's centre.
        Lanes towardsA[3], towardsB[3];
        Lanes changeOfA[3], changeOfB[3];  ///< Of each lane of a mover's motion, for a unit of impulse.
        Lanes wanted;                      ///< The impulse that meets the wish, with the others as they were.
        Lanes applied;                     ///< The impulse so far.
        LaneMask runs;                     ///< Where the row has a wish: a push with no overlap undoes none.
        int a, b;
        float massAlongNormal;   ///< Impulse for a unit of closing speed.
        double speedPerImpulse;  ///< In double, as Bullet has it, for the same last iteration.
        float friction;
        int pushRow;  ///< Of a rub, the push whose impulse bounds it.
    };

    int MoverOf(Body& body, float inverseMass);
    float InverseMassOf(const Body& body) const;
    Side SideOf(const Fixture& fixture, int mover, Vec3 point, Vec3 outwards) const;
    void AddRow(const Contact& contact, float inverseSeconds);
    /// Fills in a row that pushes along `direction`.
    static void Along(Row& row, const Side& one, const Side& other, Lanes direction, float wantedSpeed);
    /// Runs the rows until they change little, for the overlaps and for the velocities.
    void Iterate();
    /// Has `take` run each row of a round.
    template <class Take>
    static LaneMask Sweep(std::span<Row> some, LaneMask running, LaneMask unsettled, Take take);
    [[gnu::always_inline]] static Lanes Closing(const Lanes (&towards)[3], const Motion& motion);
    /// What would meet a row's wish, with no limit.
    [[gnu::always_inline]] static Lanes Impulse(const Row& row, const Motion& a, const Motion& b);
    /// Changes the movers by an impulse, and gives it.
    [[gnu::always_inline]] static Lanes Apply(const Row& row, Motion& a, Motion& b, Lanes impulse);
    /// These give the impulse that a row took in the lanes that run.
    [[gnu::always_inline]] Lanes Push(Row& row, LaneMask runs);
    [[gnu::always_inline]] Lanes Rub(Row& rub, float pressure, float most);
    void Finish(float seconds);

    std::vector<Mover> movers;
    std::vector<Motion> motions;
    std::vector<Row> rows, rubs;
};

}  // namespace engine::physics
