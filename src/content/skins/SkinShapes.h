#pragma once

#include <string_view>

#include "engine/render/Mesh.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// The material slots of a skin's shape.
enum SkinSlot {
    kBodySlot,    ///< The skin's pattern; special states repaint it.
    kTrimSlot,    ///< The skin's second colour.
    kDetailSlot,  ///< White plastic, for pieces that bring their own colour.
};

/// A body of about the size of a ball, by its name in the catalogue; null for an unknown name.
/// Faces look along -Z, and vehicles drive along +Z.
MeshPtr SkinShape(std::string_view name);

}  // namespace vorrkal
