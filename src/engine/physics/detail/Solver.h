#pragma once

#include "engine/physics/detail/BallSolver.h"

namespace engine::physics {

/// Hands contacts and joints to Bullet's solver, which sees only the bodies concerned. Where held balls touch only each
/// other and immovable bodies, the ball solver gives the same numbers for less.
class Solver {
public:
    Solver();
    ~Solver();

    /// Changes velocities so that the contacts and joints hold, and moves overlapping bodies a little apart.
    void Solve(std::span<const Contact> contacts, std::span<Link* const> links, float seconds);

private:
    class Batch;

    std::unique_ptr<Batch> batch;
    BallSolver ballSolver;
};

}  // namespace engine::physics
