#pragma once

#include "engine/Render.h"
#include "foundation/Engine.h"

/// Ready-made looks. They are plain values: change a field, or wrap one in MakeMaterial to share it.
namespace vorrkal::look {

/// Toy plastic, the look of most things.
inline Material Plastic(Color color) { return {.color = color, .gloss = 0.6f}; }
inline Material Matte(Color color) { return {.color = color, .gloss = 0.08f}; }
inline Material Metal(Color color) { return {.color = color, .gloss = 0.9f, .metallic = 0.85f}; }
inline Material Glass(Color color, float alpha = 0.4f) {
    return {.color = color.WithAlpha(alpha), .gloss = 1, .blend = Blend::Transparent};
}
/// Shines by itself, and is see-through when the colour is.
inline Material Flat(Color color) {
    return {.color = color, .shading = Shading::Unlit, .blend = color.a < 1 ? Blend::Transparent : Blend::Opaque};
}
/// Polished, for balls.
inline Material Glossy(Color a, Pattern pattern = Pattern::None, Color b = {}, Color c = {}, float scale = 1) {
    return {.color = a, .pattern = pattern, .patternColor = b, .accentColor = c, .patternScale = scale, .gloss = 1};
}
/// For ground and other wide surfaces; a flat pattern repeats every `period` units.
inline Material Surface(Color a, Pattern pattern, Color b, float period, Color c = {}) {
    return {.color = a,
            .pattern = pattern,
            .patternColor = b,
            .accentColor = c,
            .patternScale = 1 / period,
            .gloss = 0.08f};
}
/// A Blob, Ring, Rays or Fade on a Quad, seen from both sides.
inline Material Decal(Color color, Pattern pattern = Pattern::Blob) {
    return {.color = color,
            .pattern = pattern,
            .patternColor = color.WithAlpha(0),
            .shading = Shading::Unlit,
            .blend = Blend::Transparent,
            .doubleSided = true};
}

}  // namespace vorrkal::look

namespace vorrkal {

/// Where a child sits in its parent.
struct Placement {
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1};
};

GameObject& AddChild(GameObject& parent, std::string name, const Placement& at);

/// A child that shows `shape`. The returned renderer has its `gameObject` and `transform`.
MeshRenderer& AddModel(GameObject& parent, std::string name, MeshPtr shape, MaterialPtr shared,
                       const Placement& at = {});
MeshRenderer& AddModel(GameObject& parent, std::string name, MeshPtr shape, const Material& material,
                       const Placement& at = {});
/// In plastic of that colour.
MeshRenderer& AddModel(GameObject& parent, std::string name, MeshPtr shape, Color color, const Placement& at = {});
/// Many coloured plastic pieces as one mesh, and so one draw call for all its copies.
MeshRenderer& AddModel(GameObject& parent, std::string name, const std::vector<mesh::Piece>& pieces,
                       const Placement& at = {});

/// A soft shadow that lies flat, and shows from below as well. Put it on the ground or just above.
MeshRenderer& AddShadow(GameObject& parent, Vec2 size, Vec3 position = {});
/// A streak behind `parent` that narrows and fades.
TrailRenderer& AddTrail(GameObject& parent, Color color, float width = 0.8f, float seconds = 0.25f);

}  // namespace vorrkal
