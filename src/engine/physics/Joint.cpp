/*
 * Adds a joint's link to the simulation once the bodies it needs are there, and removes it when
 * the joint lets go. `Sync` has the subclass fill in the link, then measures where the two sides
 * meet.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/World.h"

namespace engine {

// Null is noted here, because a null `connectedBody` later on means that the other body is gone.
Joint::Joint(Rigidbody* connectedBody, Vec3 anchor)
    : PhysicsComponent(SyncOrder::Joint),
      anchor(anchor),
      link(std::make_unique<physics::Link>(physics::Link{.joint = this})),
      connectedBody(connectedBody),
      isTiedToWorld(!connectedBody) {}

Joint::~Joint() = default;

void Joint::Sync() {
    if (link->body || (!isTiedToWorld && !connectedBody)) return;
    const Rigidbody *own = GetComponent<Rigidbody>(), *other = connectedBody.Get();
    // Tries again at a later sync, until the bodies are in the simulation.
    if (!own || own->index < 0 || (other && other->index < 0)) return RequestSync();

    link->body = own->body.get();
    link->other = other ? other->body.get() : nullptr;
    // Must precede the measuring, since a socket sets the frame's rotation, from which
    // `otherFrame` is worked out.
    Describe(*link);
    // A limb that comes back keeps its place on the other body, however it was left.
    if (!std::exchange(isMeasured, true) || isTiedToWorld) {
        link->frame.position = anchor * transform.WorldScale();
        const physics::Pose inWorld = link->body->Origin() * link->frame;
        link->otherFrame = other ? link->other->Origin().Inverse() * inWorld : inWorld;
    }
    world->simulation.Add(*link);
}

void Joint::Detach() {
    if (!link->body) return;
    world->simulation.Remove(*link);
    link->body = link->other = nullptr;
    RequestSync();
}

void SpringJoint::Describe(physics::Link& link) const {
    link.kind = physics::Link::Kind::Spring;
    link.spring = spring;
    link.damper = damper;
    link.maxStretch = maxStretch;
}

void SocketJoint::Describe(physics::Link& link) const {
    link.kind = physics::Link::Kind::Socket;
    link.frame.rotation = FromToRotation(kRight, axis);
    link.swingDegrees = swingDegrees;
    link.twistDegrees = twistDegrees;
}

}  // namespace engine
