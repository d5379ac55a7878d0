#pragma once

#include <vector>

#include "engine/canvas/Rect.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/detail/Atlas.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// Gathers shapes, icons, textures and glyphs as quads, in order. Only a change of texture costs a draw call.
class Painter {
public:
    /// Applies to what is painted next.
    struct Brush {
        Mat4 matrix{1};
        Color tint;
        Rect clip{Vec2(-1e6f), Vec2(1e6f)};    ///< After `matrix`.
        Rect window{Vec2(-1e6f), Vec2(1e6f)};  ///< Before `matrix`: shapes and pictures are cut to it.
        float sweep = 1;                       ///< The part of a full turn that shows, clockwise from the top.
        float saturation = 1;
    };

    static Painter& Instance();

    /// `pixelsPerUnit` picks the resolution of icons.
    void Begin(const Mat4& toClipSpace, float pixelsPerUnit = 1);
    void End() { Flush(); }

    /// `squash`, from 0 to 1, presses the face down into its lip.
    void PaintShape(const Shape& shape, Rect rect, float squash = 0);
    void PaintIcon(const std::string& name, Rect rect, bool keepAspect);
    void PaintTexture(const Texture& texture, Rect rect);
    void PaintText(const TextBlock& block, Rect box);

    Brush brush;

private:
    /// How the shader colours a quad; the numbers are shared with shaders/canvas.frag.
    enum class Mode { Box, Icon, Texture, Glyph };
    struct Vertex {
        Vec3 position;
        Vec2 uv;  ///< For a box, the distance from its centre.
        Color color;
        Vec4 form;   ///< A box's half size, radius and softness; a glyph's edge level.
        Vec4 style;  ///< Mode, saturation, sweep, and the width of a hollow box's ring.
        Rect clip;
        Vec2 fromCenter;
    };
    struct Quad {
        Mode mode;
        Rect rect, uv;
        VertexGradient colors;
        Vec4 form;
        float ring = 0;
    };

    void PaintBox(Rect rect, float radius, Color top, Color bottom, float softness = 0, float ring = 0);
    void PaintGloss(const Shape& shape, Rect face, float radius);
    void PaintGlyph(const PlacedGlyph& glyph, Vec2 offset, float swell, const VertexGradient& colors);
    void Add(const Quad& quad);
    void Flush();

    Atlas atlas{[this] { Flush(); }};
    gl::Program program{"canvas"};
    gl::VertexArray vertexArray;
    gl::Buffer buffer;
    std::vector<Vertex> vertices;
    const Texture* texture = nullptr;
    Mat4 toClipSpace{1};
    float pixelsPerUnit = 1;
};

}  // namespace engine
