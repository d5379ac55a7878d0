#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

/// What is painted on a surface, from the material's `color` (A), `patternColor` (B) and `accentColor` (C).
enum class Pattern {
    None,

    // Wrapped around the mesh's origin, for balls. `patternScale` multiplies the number of features.
    Stripes,     ///< Rings of A and B.
    Dots,        ///< Spots of B and C on A.
    Wedges,      ///< A beach ball: A, B and C between white, with white poles.
    Football,    ///< Pentagons of B on A, seams of C.
    Basketball,  ///< Pebbled A with grooves of B.
    Harlequin,   ///< A checker of A and B.
    Stars,       ///< Stars of B and C on A.
    Swirl,       ///< A, B and C twisted from pole to pole.
    Zigzag,      ///< Jagged rings of A, B and C.
    Flames,      ///< Tongues of B with cores of C, licking up from the bottom of A.
    Melon,       ///< Ragged stripes of B on A, from pole to pole.
    Eye,         ///< An iris of B and a pupil of C on A, looking along -Z.
    Face,        ///< A smile in B with cheeks of C on A, looking along -Z.

    // Solid, so they suit any mesh. `patternScale` is about the features per unit.
    Marble,  ///< Veins of B and C in A.
    Lava,    ///< A crust of A with glowing cracks from B to C.
    Galaxy,  ///< Clouds of B in A, with glowing stars of C.
    Camo,    ///< Patches of B and C on A; also a planet.
    Spots,   ///< Cells of B ringed with C on A, like an animal's coat.
    Facets,  ///< Cut faces from A to B with edges of C: gems, stone, mirror balls.
    Wood,    ///< Grain of B in A.

    // Flat, from the texture coordinates. `patternScale` is repeats per unit, and `scroll` moves them.
    Checker,   ///< Squares of A and B.
    Bands,     ///< A and B across the road.
    Lanes,     ///< Bands of A and B with dashed lines of C along the road.
    Chevrons,  ///< Arrows of B on A, pointing along v.
    Hazard,    ///< Slanted stripes of A and B.
    Tiles,     ///< Rounded tiles from A to B with joints of C.
    Polka,     ///< Dots of B on A; also a dotted line.
    Waves,     ///< Water: A and B with ripples of C.
    Rainbow,   ///< Every hue along v, times A.

    // Flat and centred, for a Quad.
    Blob,     ///< A, fading softly towards the rim: shadows and glows.
    Ring,     ///< A soft ring of A.
    Rays,     ///< A sunburst of A; `scroll.x` turns it.
    Portal,   ///< A whirl of A and B, clear in the middle out to `progress` of its radius.
    Streaks,  ///< Lines of A that rush outwards and leave the middle clear: speed, a storm.
    Fade,     ///< From A at v = 0 to B at v = 1.
    Splat,    ///< A ragged blot of A with drips and drops, a darker rim of B and a wet shine of C.
};

enum class Shading {
    Lit,
    Cartoon,  ///< Two flat tones and a dark outline.
    Unlit,
};

enum class Blend {
    Opaque,
    Transparent,
    Additive,  ///< Adds light. It disappears against white.
};

/// How a surface looks. Materials that differ at most in `color` and `emission` are drawn together, shared or not.
struct Material {
    Color color;  ///< Its alpha counts only when the material is not opaque.
    Pattern pattern = Pattern::None;
    Color patternColor;
    Color accentColor;
    float patternScale = 1;
    Vec2 scroll;              ///< Repeats per second of game time, of a flat pattern and of the texture.
    Vec2 offset;              ///< Repeats by which they are moved to begin with.
    float progress = 0;       ///< See Portal.
    float gloss = 0.35f;      ///< From 0, chalk, to 1, a polished ball.
    float metallic = 0;       ///< From 0 to 1: mirrors the surroundings in its own colour.
    Color emission{0, 0, 0};  ///< Added after lighting.
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    TexturePtr texture;  ///< Multiplies the colour.
    Vec2 tiling{1};      ///< Texture repeats per unit of the texture coordinates.
    /// A camera's target texture. Wherever that camera saw something, the surface takes `accentColor` and is pressed
    /// down to its mesh's y = 0: tracks in grass.
    TexturePtr mask;
    bool worldUv = false;  ///< Uses the world's X and Z as texture coordinates, so that scaled pieces join up.
    bool doubleSided = false;
    bool fog = true;
    bool depthTest = true;  ///< Off, a material that is not opaque is drawn over everything.
    int order = 0;          ///< Of materials that are not opaque, lower ones are drawn first, whatever their distance.

    /// From this order on, a material that is not opaque is drawn after the world's texts and particles too: mud on the
    /// lens, which nothing of the world may show through crisply.
    static constexpr int kOverWorld = 1000;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

}  // namespace engine
