/*
 * Turns shapes, icons, textures and text into quads and gathers them as triangles in one list,
 * which goes to the GPU in a single draw call. Painting belongs between Begin and End. Each vertex
 * carries its own copy of the tint, clip and other brush values, so a change of brush costs no
 * flush. The list is flushed at the end, when another texture comes up, or when the atlas has to
 * be cleared.
 */
#include "engine/canvas/detail/Painter.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr Color kShadowColor{0.05f, 0.03f, 0.2f, 0.3f};
constexpr float kGlyphSwell = 0.012f;  ///< Ems by which every stroke is fattened.

// Blends along the bottom and top edges first, then between them; `at` runs from the bottom left.
Color ColorAt(const VertexGradient& g, Vec2 at) {
    return Lerp(Lerp(g.bottomLeft, g.bottomRight, at.x), Lerp(g.topLeft, g.topRight, at.x), at.y);
}

}  // namespace

Painter& Painter::Instance() { return App().Service<Painter>(); }

void Painter::Begin(const Mat4& matrix, float scale) {
    toClipSpace = matrix;
    pixelsPerUnit = scale;
    brush = {};
    vertices.clear();
    texture = nullptr;
    atlas.BeginBatch();
}

// Paints from back to front: shadow, outline, lip, face, gloss. A press lowers the top edge by as
// much as the lip shrinks, so the face keeps its height. With a lip of 10 and a full squash, the
// lip becomes 3 and the top drops by 7.
void Painter::PaintShape(const Shape& shape, Rect rect, float squash) {
    const float lip = shape.lip * (1 - 0.7f * squash);
    rect.max.y -= shape.lip - lip;
    const float radius = std::min({shape.radius, rect.Size().x / 2, rect.Size().y / 2});
    if (shape.shadow > 0) PaintBox(rect.Moved({0, -shape.shadow}), radius, kShadowColor, kShadowColor, shape.shadow);
    if (shape.outline > 0) {
        // The ring reaches under the face, so that no seam shows between the two.
        const float ring = shape.outline + (shape.hollow ? 0 : 2 / pixelsPerUnit);
        PaintBox(rect, radius, shape.outlineColor, shape.outlineColor, 0, ring);
    }
    if (shape.hollow) return;

    Rect face = rect.Inset(shape.outline);
    // Less the outline, so that the inner and outer corners share a centre.
    const float faceRadius = std::max(radius - shape.outline, 0.f);
    // Fills the whole face; the next box then covers all but a strip at the bottom.
    if (lip > 0) PaintBox(face, faceRadius, shape.lipColor, shape.lipColor);
    face.min.y += lip;
    PaintBox(face, faceRadius, shape.top, shape.bottom);
    if (shape.gloss > 0) PaintGloss(shape, face, faceRadius);
}

void Painter::PaintGloss(const Shape& shape, Rect face, float radius) {
    const float margin = std::min(face.Size().y * 0.08f, 9.f);
    Rect gloss = face.Inset(margin);
    // The upper half of the face, but at most 70 high. A face 100 high has a margin of 8 and a
    // gloss of 42; one 200 high has a margin of 9 and a gloss of 70.
    gloss.min.y = std::max(face.Center().y, gloss.max.y - 70);
    // A box this low cannot be as round as the face, so it keeps clear of the corners instead.
    const float clearance = std::max(radius - margin - gloss.Size().y / 2, 0.f) * 0.6f;
    gloss.min.x += clearance;
    gloss.max.x -= clearance;
    PaintBox(gloss, std::max(radius - margin, 0.f), {1, 1, 1, shape.gloss}, {1, 1, 1, shape.gloss * 0.25f});
}

void Painter::PaintBox(Rect rect, float radius, Color top, Color bottom, float softness, float ring) {
    if (rect.IsEmpty()) return;
    const Vec2 half = rect.Size() / 2.f;
    // Room for the blur and for one pixel of smooth edge outside the box.
    const Rect padded = rect.Inset(-softness - 1 / pixelsPerUnit);
    Add({Mode::Box, padded, padded.Moved(-rect.Center()), VertexGradient::Vertical(top, bottom),
         Vec4(half, std::min({radius, half.x, half.y}), softness), ring});
}

void Painter::PaintIcon(const std::string& name, Rect rect, bool keepAspect) {
    // In whole steps, so that an icon that only bounces is rasterised once.
    const float zoom = std::max(std::round(Length(brush.matrix[0])), 1.f);
    const Atlas::Entry& icon = atlas.Icon(name, std::max(rect.Size().x, rect.Size().y) * zoom * pixelsPerUnit);
    if (icon.bounds.IsEmpty()) return;
    const Vec2 scale = rect.Size() / icon.bounds.Size();
    // The smaller scale makes the whole icon fit: one of 100 by 50 in a box of 60 by 60 becomes 60
    // by 30.
    if (keepAspect) rect = Rect::Around(rect.Center(), icon.bounds.Size() * std::min(scale.x, scale.y));
    Add({Mode::Icon, rect, icon.uv});
}

void Painter::PaintTexture(const Texture& next, Rect rect) {
    // The waiting quads share one texture, so they must be drawn before it is swapped. Quads that
    // use only the atlas never force this.
    if (texture && texture != &next) Flush();
    texture = &next;
    Add({Mode::Texture, rect, {{0, 0}, {1, 1}}});
}

void Painter::PaintText(const TextBlock& block, Rect box) {
    const auto& glyphs = block.LayoutIn(box.Size()).glyphs;
    if (block.outlineWidth > 0) {
        // Every outline goes first, or it would cover the face of the letter before it.
        const Color tint = std::exchange(brush.tint, block.outlineColor.WithAlpha(block.outlineColor.a * brush.tint.a));
        for (const PlacedGlyph& glyph : glyphs) {
            PaintGlyph(glyph, box.min, block.outlineWidth, {});
            if (block.outlineDrop > 0)
                PaintGlyph(glyph, box.min - Vec2{0, block.outlineDrop * glyph.size}, block.outlineWidth, {});
        }
        brush.tint = tint;
    }
    const Color tint = brush.tint;
    for (const PlacedGlyph& glyph : glyphs) {
        // A glyph's own colour replaces the tint and the gradient, but still fades with the tint's
        // alpha.
        brush.tint = glyph.color ? glyph.color->WithAlpha(glyph.color->a * tint.a) : tint;
        PaintGlyph(glyph, box.min, 0, glyph.color ? VertexGradient{} : block.gradient);
    }
    brush.tint = tint;
}

void Painter::PaintGlyph(const PlacedGlyph& glyph, Vec2 offset, float swell, const VertexGradient& colors) {
    // This may clear the atlas, which first draws the waiting quads, so it has to come before this
    // glyph's quad is added.
    const Atlas::Entry& entry = atlas.Glyph(glyph.character);
    if (entry.bounds.IsEmpty()) return;
    // Kept short of the field's reach: at the limit the edge level below is 0.5 - 0.5 * 0.87 =
    // 0.065, still above 0.
    swell = std::min(swell + kGlyphSwell, font::kFieldReach * 0.87f);
    // Trimming the unused part of the field saves fill, and lets a gradient span the letter itself.
    const Rect used = entry.bounds.Inset(std::max(font::kFieldReach - swell - 0.06f, 0.f));
    const auto uvAt = [&](Vec2 point) { return entry.uv.At((point - entry.bounds.min) / entry.bounds.Size()); };
    const Rect rect = Rect{used.min * glyph.size, used.max * glyph.size}.Moved(glyph.pen + offset);
    Add({Mode::Glyph, rect, {uvAt(used.min), uvAt(used.max)}, colors, Vec4(0.5f - 0.5f * swell / font::kFieldReach)});
}

void Painter::Add(const Quad& quad) {
    const Rect shown = quad.rect.Intersection(brush.window);
    if (shown.IsEmpty()) return;
    const auto corner = [&](Vec2 which) {
        const Vec2 point = shown.At(which);
        // Measured in the uncut quad, so that cutting to the window crops the picture and its
        // gradient instead of squeezing them. If the window hides the left quarter, `at.x` starts
        // at 0.25.
        const Vec2 at = (point - quad.rect.min) / quad.rect.Size();
        return Vertex{Vec3(brush.matrix * Vec4(point, 0, 1)),
                      quad.uv.At(at),
                      ColorAt(quad.colors, at) * brush.tint,
                      quad.form,
                      {float(quad.mode), brush.saturation, brush.sweep, quad.ring},
                      brush.clip,
                      point - quad.rect.Center()};
    };
    const Vertex first = corner({0, 0}), opposite = corner({1, 1});
    vertices.insert(vertices.end(), {first, corner({1, 0}), opposite, first, opposite, corner({0, 1})});
}

void Painter::Flush() {
    if (vertices.empty()) return;
    if (texture) gl::Bind(*texture, 1);
    atlas.Bind(0);
    program.Use();
    program.Set("uToClipSpace", toClipSpace);
    program.Set("uAtlas", 0);
    // Without a texture the sampler falls back on the atlas's unit, which is bound.
    program.Set("uTexture", texture ? 1 : 0);
    vertexArray.Bind();
    buffer.Upload(vertices);
    // Floats per field of Vertex, in the order of its declaration; the two must change together.
    gl::SetLayout({3, 2, 4, 4, 4, 4, 2});
    gl::DrawArrays(GL_TRIANGLES, 0, vertices.size());
    vertices.clear();
}

}  // namespace engine
