#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A rounded box that fills its rectangle, drawn by formula and so sharp at any size. Lengths are canvas pixels.
/// As it starts, it is a plain white rectangle.
struct Shape {
    static constexpr float kRound = 1e4f;  ///< A radius that makes a pill or a disc.

    float radius = 0;
    Color top, bottom;  ///< The face's gradient.
    float outline = 0;
    Color outlineColor;
    float lip = 0;  ///< A band below the face, which makes it look raised and which a press squashes.
    Color lipColor;
    float gloss = 0;      ///< The opacity of a highlight on the upper half.
    float shadow = 0;     ///< How far a soft shadow falls below the box.
    bool hollow = false;  ///< Draws the outline alone.

    bool operator==(const Shape&) const = default;
};

/// What an Image shows: an icon, or else a texture, or else a shape. A plain value, cheap to make.
struct Sprite {
    Sprite() = default;
    Sprite(const Shape& shape) : shape(shape) {}
    Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}
    /// The asset icons/NAME.svg, which is first read when it is drawn.
    static Sprite Icon(std::string name) {
        Sprite sprite;
        sprite.icon = std::move(name);
        return sprite;
    }

    bool operator==(const Sprite&) const = default;

    std::string icon;
    std::shared_ptr<Texture> texture;
    Shape shape;
};

}  // namespace engine
