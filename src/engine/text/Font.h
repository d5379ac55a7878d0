#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

/// The one typeface of the program: a bold rounded face, with a second one for the characters that it lacks.
/// Every length is in ems. Nothing here needs a drawing context.
namespace engine::font {

inline constexpr float kLineHeight = 1.12f;
inline constexpr float kCapHeight = 0.73f;
/// How far a distance field reaches beyond the glyph's edge, and so the limit of an outline's width.
inline constexpr float kFieldReach = 0.2f;

/// A glyph as distances from its edge: 255 at `kFieldReach` inside it, 0 as far outside. Rows run downwards.
struct DistanceField {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    Vec2 min, max;  ///< The field's corners, from the pen's place on the baseline.
};

/// How far the pen moves after `character`. Throws when the font is not installed.
float Advance(char32_t character);
/// The correction to the advance between two neighbours.
float Kerning(char32_t left, char32_t right);
/// Takes about a millisecond. Empty for a blank.
DistanceField Rasterise(char32_t character);

}  // namespace engine::font
