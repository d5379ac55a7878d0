#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// Hands contacts and joints to Bullet's solver. It sees only the bodies concerned.
class Solver {
public:
    Solver();
    ~Solver();

    /// Changes velocities so that the contacts and joints hold, and moves overlapping bodies a little apart.
    void Solve(std::span<const Contact> contacts, std::span<Link* const> links, float seconds);

private:
    class Batch;
    std::unique_ptr<Batch> batch;
};

}  // namespace engine::physics
