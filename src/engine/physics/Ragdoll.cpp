/*
 * Builds a ragdoll part by part and holds it stiff until `GoLimp` hands it to the simulation. The
 * first part is the root, and each later one needs a body on its direct parent, so parents are
 * added before children.
 */
#include "engine/physics/Ragdoll.h"

namespace engine {

Rigidbody& Ragdoll::AddPart(GameObject& part, float mass, const PartLimits& limits) {
    Collider* collider = part.GetComponent<Collider>();
    if (!collider) throw std::logic_error(part.name + " has no collider");
    Rigidbody* parent = bodies.empty() ? nullptr : part.transform.Parent()->gameObject.GetComponent<Rigidbody>();
    if (!bodies.empty() && !parent) throw std::logic_error(part.name + " hangs from no part");

    // Follows both checks, so a part that is refused stays unchanged.
    collider->SetEnabled(false);
    colliders.emplace_back(collider);
    Rigidbody& body = part.Add<Rigidbody>(BodySettings{.mass = mass, .angularDrag = 0.5f, .isKinematic = true});
    bodies.emplace_back(&body);
    if (parent) {
        SocketJoint& joint = part.Add<SocketJoint>(parent);
        joint.axis = limits.axis;
        joint.swingDegrees = limits.swingDegrees;
        joint.twistDegrees = limits.twistDegrees;
        // Switched off before any sync, so the joint first takes hold, and measures its pose,
        // after `GoLimp`.
        joint.SetEnabled(false);
        joints.emplace_back(&joint);
    }
    return body;
}

std::vector<Ref<Transform>> Ragdoll::Parts() const {
    std::vector<Ref<Transform>> parts;
    for (const auto& body : bodies) parts.emplace_back(body->transform);
    return parts;
}

void Ragdoll::GoLimp() {
    // Later calls do nothing, so a part switched off since then stays off.
    if (std::exchange(isLimp, true)) return;
    for (const auto& collider : colliders) collider->SetEnabled(true);
    for (const auto& body : bodies) body->SetKinematic(false);
    for (const auto& joint : joints) joint->SetEnabled(true);
}

}  // namespace engine
