#pragma once

#include "engine/physics/PhysicsComponent.h"

namespace engine {

class Rigidbody;

namespace physics {
struct Link;
}

/// Ties the `Rigidbody` of its object to another, or to the world, as they stand when the joint first takes hold.
/// Its fields are read whenever it takes hold. The two bodies do not collide. To let go, disable the joint; it also
/// lets go while the other body is inactive, and when that is destroyed.
class Joint : public PhysicsComponent {
public:
    ~Joint() override;

    Vec3 anchor;  ///< Where they are tied, in this object's own space.

protected:
    Joint(Rigidbody* connectedBody, Vec3 anchor);

private:
    friend class Rigidbody;
    virtual void Describe(physics::Link& link) const = 0;

    void OnEnable() override { RequestSync(); }
    void OnDisable() override { Detach(); }
    void Sync() override;
    void Detach();

    std::unique_ptr<physics::Link> link;
    Ref<Rigidbody> connectedBody;
    bool isTiedToWorld;
    bool isMeasured = false;
};

/// Pulls the anchor back to where it was. Both bodies are free to turn.
class SpringJoint : public Joint {
public:
    /// Null ties it to the world.
    explicit SpringJoint(Rigidbody* connectedBody = nullptr, Vec3 anchor = {}) : Joint(connectedBody, anchor) {}

    float spring = 200;    ///< Force for each unit of stretch.
    float damper = 10;     ///< Force for each unit/s; at 0 it swings for ever.
    float maxStretch = 1;  ///< Units along each axis, beyond which it is rigid.

private:
    void Describe(physics::Link& link) const override;
};

/// A ball and socket: with limits a ragdoll's limb, without them a chain's link.
class SocketJoint : public Joint {
public:
    /// Null ties it to the world.
    explicit SocketJoint(Rigidbody* connectedBody = nullptr, Vec3 anchor = {}) : Joint(connectedBody, anchor) {}

    Vec3 axis = kUp;           ///< Along the limb, in this object's own space.
    float swingDegrees = 180;  ///< How far the axis can lean; 180 lifts both limits.
    float twistDegrees = 180;  ///< How far it can turn about the axis, each way.

private:
    void Describe(physics::Link& link) const override;
};

}  // namespace engine
