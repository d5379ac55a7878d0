#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

namespace gl {
struct TextureStorage;
}
class Texture;
struct Portrait;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn with; (0, 0) is its bottom left. Nothing is decoded or uploaded before the first draw.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    static TexturePtr FromBitmap(Bitmap bitmap);
    /// `asset` is a path such as "icons/coin.svg". Equal requests share one texture, so their users batch.
    static TexturePtr FromSvg(const std::string& asset, int width = 256);
    /// For a camera to draw into; transparent until one has.
    static TexturePtr RenderTarget(int width, int height);
    /// A square picture of models, which is drawn once, when it is first shown.
    static TexturePtr FromPortrait(Portrait portrait, int width = 256);

    /// Pixels. Decodes an SVG to find out.
    Vec2 Size() const;
    /// For a render target, what was last drawn into it.
    Bitmap ReadPixels() const;

    bool repeats = false;  ///< Tiles instead of stretching its edge. Set it before the first draw.

private:
    friend class FramePainter;
    friend struct gl::TextureStorage;
    const Bitmap& Source() const;

    std::shared_ptr<const Portrait> portrait;
    std::string svgAsset;
    int svgWidth = 0;
    bool isRenderTarget = false;
    mutable Bitmap source;
    mutable std::shared_ptr<gl::TextureStorage> storage;
};

}  // namespace engine
