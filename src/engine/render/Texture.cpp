#include "engine/render/Texture.h"

#include "engine/core/Assets.h"
#include "engine/render/Portrait.h"
#include "engine/render/detail/Gl.h"

namespace engine {

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->source = std::move(bitmap);
    return texture;
}

TexturePtr Texture::FromSvg(const std::string& asset, int width) {
    static std::map<std::pair<std::string, int>, TexturePtr> shared;
    TexturePtr& texture = shared[{asset, width}];
    if (!texture) {
        texture = std::make_shared<Texture>();
        texture->svgAsset = asset;
        texture->svgWidth = width;
    }
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->source.width = std::max(width, 1);
    texture->source.height = std::max(height, 1);
    texture->isRenderTarget = true;
    return texture;
}

TexturePtr Texture::FromPortrait(Portrait portrait, int width) {
    TexturePtr texture = RenderTarget(width, width);
    texture->portrait = std::make_shared<Portrait>(std::move(portrait));
    return texture;
}

Vec2 Texture::Size() const { return {Source().width, Source().height}; }

Bitmap Texture::ReadPixels() const {
    if (!isRenderTarget) return Source();
    return storage && storage->target.Exists() ? storage->target.Read() : Bitmap(source.width, source.height);
}

const Bitmap& Texture::Source() const {
    if (source.width == 0 && !svgAsset.empty()) source = Bitmap::FromSvg(ReadAsset(svgAsset), svgWidth);
    return source;
}

}  // namespace engine
