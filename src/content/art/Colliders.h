#pragma once

#include "content/art/Models.h"
#include "engine/Physics.h"

namespace vorrkal {

/// A child with a solid box.
inline BoxCollider& AddSolidBox(GameObject& parent, std::string name, Vec3 size, const Placement& at = {}) {
    return AddChild(parent, std::move(name), at).Add<BoxCollider>(size);
}

/// A child with a box that notices what enters it.
inline BoxCollider& AddTriggerBox(GameObject& parent, std::string name, Vec3 size, const Placement& at = {}) {
    BoxCollider& box = AddSolidBox(parent, std::move(name), size, at);
    box.isTrigger = true;
    return box;
}

}  // namespace vorrkal
