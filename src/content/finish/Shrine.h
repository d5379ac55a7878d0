#pragma once

#include "content/art/Models.h"
#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The portal and the chest that end a stage, on a terrace at the end of the finish road.
GameObject& AddShrine(GameObject& parent);

/// A closed treasure chest standing on y = 0; its lid opens by turning about X.
struct ChestModel {
    GameObject& chest;
    Transform& lid;
};
ChestModel AddChestModel(GameObject& parent, const Placement& at = {});

}  // namespace vorrkal
