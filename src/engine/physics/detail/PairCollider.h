#pragma once

#include "engine/physics/detail/Body.h"

namespace engine::physics {

/// Contacts between two fixtures of which neither is a sphere. Two meshes never touch.
class PairCollider {
public:
    PairCollider();
    ~PairCollider();

    /// Appends the points at which the two touch. They gather over several calls, until a box lies flat.
    void Collide(Fixture& a, Fixture& b, std::vector<Contact>& contacts);
    /// Drops the gathered points of the pairs that were not asked about since the last call.
    void ForgetIdlePairs();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine::physics
