/*
 * Packs glyphs and icons into one texture, drawing each on first use and then finding it by
 * character, or by name and width. Store puts bitmaps side by side on shelves of equal height.
 * When no shelf has room, beforeClearing is called, everything is dropped and packing starts
 * again. An entry, or a reference to one, is therefore good only until a later Glyph or Icon call
 * clears the atlas.
 */
#include "engine/canvas/detail/Atlas.h"

#include "engine/core/Assets.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
/// Close enough together that an icon is never shrunk by more than smooth filtering can take.
constexpr int kIconWidths[] = {32, 48, 64, 96, 128, 192, 256, 384, 512};

// Picks the first width that is large enough: 50 gives 64, while 600 gets the largest, 512.
int IconWidthFor(float pixels) {
    for (const int width : kIconWidths)
        if (float(width) >= pixels) return width;
    return *std::rbegin(kIconWidths);
}

Bitmap Premultiplied(Bitmap bitmap) {
    // The index i | 3 is the alpha of the same pixel. Alpha itself is skipped and so stays whole:
    // a red of 200 at alpha 128 becomes 100. Smooth filtering then draws no colour from clear
    // pixels.
    for (size_t i = 0; i < bitmap.rgba.size(); ++i)
        if (i % 4 != 3) bitmap.rgba[i] = uint8_t(bitmap.rgba[i] * bitmap.rgba[i | 3] / 255);
    return bitmap;
}

}  // namespace

void Atlas::BeginBatch() {
    if (!texture.Exists()) Clear();
}

void Atlas::Clear() {
    glyphs.clear();
    icons.clear();
    shelves.clear();
    // Storage made by glTexStorage2D can't be resized, so a new side needs a new texture.
    texture.Reset();
    Bind(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Atlas::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

const Atlas::Entry& Atlas::Glyph(char32_t character) {
    if (const auto found = glyphs.find(character); found != glyphs.end()) return found->second;
    const font::DistanceField field = font::Rasterise(character);
    Bitmap bitmap(field.width, field.height);
    // The distance goes into the red channel alone.
    for (size_t i = 0; i < field.pixels.size(); ++i) bitmap.rgba[i * 4] = field.pixels[i];
    const Entry entry = Store(bitmap, {field.min, field.max});
    // Inserted only after Store, which may have emptied the map.
    return glyphs[character] = entry;
}

const Atlas::Entry& Atlas::Icon(const std::string& name, float pixelsWide) {
    const int width = IconWidthFor(pixelsWide);
    // An icon that cannot be read leaves this empty entry, and so is reported only once.
    const auto [place, isNew] = icons.try_emplace({name, width});
    if (!isNew) return place->second;
    const Bitmap bitmap = Premultiplied(Bitmap::FromSvg(ReadAsset("icons/" + name + ".svg"), width));
    const Entry entry = Store(bitmap, {{}, {bitmap.width, bitmap.height}});
    // Looked up again by key, because Store may have cleared the map and left `place` dangling.
    return icons[{name, width}] = entry;
}

Atlas::Shelf* Atlas::FindShelf(const Bitmap& bitmap) {
    // Rounding up to a multiple of 16 lets similar heights share a shelf: 33 becomes 48, and 32
    // stays 32.
    const int height = (bitmap.height + 15) / 16 * 16;
    for (Shelf& shelf : shelves)
        if (shelf.height == height && shelf.used + bitmap.width <= side) return &shelf;
    // A new shelf goes below the last one, or nowhere if it would pass the texture's bottom.
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    return y + height <= side ? &shelves.emplace_back(Shelf{y, height, 0}) : nullptr;
}

Atlas::Shelf& Atlas::MakeRoomFor(const Bitmap& bitmap) {
    if (Shelf* shelf = FindShelf(bitmap)) return *shelf;
    // Called while the old entries and texels still stand.
    beforeClearing();
    // From here on the side is the device's limit, up to 4096, so the first overflow may also
    // enlarge the atlas.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    side = std::min(side, kLargestSide);
    Clear();
    if (Shelf* shelf = FindShelf(bitmap)) return *shelf;
    throw std::runtime_error("An icon is too tall to be drawn");
}

Atlas::Entry Atlas::Store(const Bitmap& bitmap, Rect bounds) {
    // A bitmap without pixels takes no room.
    if (bitmap.rgba.empty()) return {};
    Shelf& shelf = MakeRoomFor(bitmap);
    const Vec2 corner(shelf.used, shelf.y);
    Bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.used, shelf.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.rgba.data());
    shelf.used += bitmap.width;

    // Half a texel inside, so that filtering never reaches a neighbour. Rows were stored top first.
    const Rect texels = Rect{corner, corner + Vec2(bitmap.width, bitmap.height)}.Inset(0.5f);
    // The bounds shrink by the same half texel, so the picture keeps its scale: a 64-wide icon is
    // drawn from 0.5 to 63.5.
    const Vec2 halfTexel = bounds.Size() / Vec2(bitmap.width, bitmap.height) / 2.f;
    // The lower left corner takes the largest texture y, since the bottom row was stored last.
    return {{texels.At({0, 1}) / float(side), texels.At({1, 0}) / float(side)},
            {bounds.min + halfTexel, bounds.max - halfTexel}};
}

}  // namespace engine
