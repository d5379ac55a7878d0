#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// How far a part may turn on the part it hangs from once the figure is limp, about the pose it had then.
struct PartLimits {
    Vec3 axis = kUp;  ///< Along the part, in its own space.
    float swingDegrees = 40;
    float twistDegrees = 15;
};

/// A figure of rigid parts, each a child of the part that it hangs from, with its origin at that joint. While it
/// stands its bodies are kinematic and its colliders off, so that an animator or a stored pose can set each part;
/// `GoLimp` hands it to physics. Its joints take hold only then, so that a fall starts from any pose without a jolt.
class Ragdoll : public Component {
public:
    /// Gives `part` a kinematic body, and a joint to the body of its parent, which must be a part already. The
    /// collider, which must be on `part`, is switched off until the fall. The first part is the root.
    Rigidbody& AddPart(GameObject& part, float mass, const PartLimits& limits = {});

    /// Once: colliders on, bodies free, joints holding.
    void GoLimp();
    bool IsLimp() const { return isLimp; }

    /// In the order they were added.
    const std::vector<Ref<Rigidbody>>& Bodies() const { return bodies; }
    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }
    Rigidbody& Root() const { return *bodies.at(0); }
    /// Their transforms, in the same order.
    std::vector<Ref<Transform>> Parts() const;

private:
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<SocketJoint>> joints;
    bool isLimp = false;
};

}  // namespace engine
