#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/RichText.h"

namespace engine {

/// Places in a box, as fractions from its bottom left: for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Colours of the four corners of every glyph, multiplied with the text's colour.
struct VertexGradient {
    Color topLeft, topRight, bottomLeft, bottomRight;

    static constexpr VertexGradient Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
    bool operator==(const VertexGradient&) const = default;
};

/// Everything that decides where glyphs go.
struct TextFormat {
    float fontSize = 48;  ///< The height of an em, in the box's units. With `autoSize`, the largest that is used.
    Vec2 alignment = anchor::kCenter;
    bool wrap = false;      ///< Breaks lines at blanks to fit the box's width.
    bool autoSize = true;   ///< Shrinks the whole text, tagged sizes too, until it fits the box.
    float lineSpacing = 1;  ///< A factor on the font's line height.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph : StyledCharacter {
    Vec2 pen;  ///< On the baseline, from the box's bottom left.
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< Without blanks.
    Vec2 size;
    int lineCount = 0;
};

/// A side of `box` that is 0 sets no limit: the text is then aligned about that edge.
TextLayout LayOutText(std::string_view markup, const TextFormat& format, Vec2 box);

/// What texts on the canvas and in the world share. Set the fields freely: glyphs are placed when they are needed.
class TextBlock : public TextFormat {
public:
    std::string text;  ///< With the markup of ParseRichText.
    VertexGradient gradient;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;  ///< Ems, up to 0.16.
    float outlineDrop = 0;   ///< Ems by which the outline reaches further down, like a hard shadow.

    void SetText(std::string markup) { text = std::move(markup); }
    const TextLayout& LayoutIn(Vec2 box) const { return placed.Get(text, *this, box); }
    /// The size that the text takes when nothing shrinks it; `width` matters only to one that wraps.
    Vec2 Measure(float width = 0) const;

private:
    struct Cache {
        const TextLayout& Get(const std::string& markup, const TextFormat& format, Vec2 box);

        std::string lastMarkup;
        TextFormat lastFormat;
        Vec2 lastBox;
        TextLayout layout;
    };
    mutable Cache placed, measured;
};

}  // namespace engine
