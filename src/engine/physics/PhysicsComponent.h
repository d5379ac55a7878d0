#pragma once

#include <utility>

#include "engine/core/GameObject.h"

namespace engine {

namespace physics {
class World;
}

/// A component that the simulation keeps a record of. Changes are gathered, and reach that record before the next step
/// or query, so the order in which a recipe adds and sets such components does not matter.
class PhysicsComponent : public Component {
protected:
    /// What the others are built on comes first.
    enum class SyncOrder { Body, Collider, Joint, Count };
    explicit PhysicsComponent(SyncOrder order) : order(order) {}

    void RequestSync();
    void SyncIfRequested() {
        if (std::exchange(needsSync, false) && IsActiveAndEnabled()) Sync();
    }

    physics::World* world = nullptr;  ///< Known from the first request on.

private:
    friend class physics::World;
    virtual void Sync() = 0;

    SyncOrder order;
    bool needsSync = false;
};

}  // namespace engine
