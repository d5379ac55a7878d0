#pragma once

#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The materials that road pieces choose from.
class MaterialContainer {
public:
    static MaterialContainer& Instance() { return App().Service<MaterialContainer>(); }

    MaterialPtr RoadGroundMaterial;
    MaterialPtr RoadGlassMaterial;
    std::vector<MaterialPtr> RoadCornerMaterials;  ///< By `CornerMaterial`.
    std::vector<MaterialPtr> RoadWallMaterials;
};

}  // namespace vorrkal
