#pragma once

#include "engine/render/Renderer.h"
#include "level/data/ItemContracts.h"

namespace vorrkal {

/// An index into `MaterialContainer::RoadWallMaterials`.
enum class ObjectMaterial {
    // clang-format off
    Wood, LineMat, Portal, Magnet, Jello, Stone_1, Stone_2, Brick, DoorMat, WorldMat,
    Capsule1, Capsule2, Capsule3, Capsule4, Capsule5, Glass, Rainbow,
    // clang-format on
};

/// A wall on the road whose look the level chooses.
class RoadWallObject : public Component, public ICustomData {
public:
    ObjectMaterial objectMaterial = ObjectMaterial::Wood;
    Ref<MeshRenderer> objectRenderer;

    /// With no text, or a number that is no material, the template's look stays.
    void SetData(const std::string& data) override;
    std::string GetData() const override;
};

}  // namespace vorrkal
