/*
 * Copies a transform's local position, rotation and scale into a plain value and back, so that a
 * pose can be kept as settings through `Fields`; where it lies in the world still depends on the
 * parent.
 */
#pragma once

#include "engine/core/Transform.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A local pose in a settings text.
struct TransformData {
    static TransformData Of(const Transform& from) {
        return {from.LocalPosition(), from.LocalRotation(), from.LocalScale()};
    }
    void SetTransformWithData(Transform& to) const {
        to.SetLocalPosition(pos);
        to.SetLocalRotation(rot);
        to.SetLocalScale(scale);
    }
    void Fields(auto& f) { f("pos", pos)("rot", rot)("scale", scale); }

    Vec3 pos;
    Quat rot;
    Vec3 scale{1};
};

}  // namespace vorrkal
