#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Models on a clear ground, for `Texture::FromPortrait`. The picture looks along +Z, and reaches from -1 to 1 at z =
/// 0.
struct Portrait {
    struct Model {
        MeshPtr mesh;
        std::vector<MaterialPtr> materials;  ///< One for each slot.
        Vec3 position;
        Quat rotation;
        float scale = 1;
    };

    std::vector<Model> models;
};

}  // namespace engine
