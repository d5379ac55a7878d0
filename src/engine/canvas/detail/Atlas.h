#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/canvas/Rect.h"
#include "engine/render/detail/Gl.h"

namespace engine {

/// One texture for all glyphs and icons, so that they batch. Each is rasterised when it is first asked for.
class Atlas {
public:
    struct Entry {
        Rect uv;
        Rect bounds;  ///< Of a glyph, in ems from the pen; of an icon, in pixels.
    };

    /// `beforeClearing` runs when the texture is full, to draw whatever still refers to it.
    explicit Atlas(std::function<void()> beforeClearing) : beforeClearing(std::move(beforeClearing)) {}

    /// Starts afresh when the context is a new one.
    void BeginBatch();
    void Bind(int unit);
    /// An entry stays valid until the next one is asked for. Its bounds are empty when there is nothing to draw.
    const Entry& Glyph(char32_t character);
    const Entry& Icon(const std::string& name, float pixelsWide);

private:
    struct Shelf {
        int y, height, used;
    };

    void Clear();
    /// Null when there is no room.
    Shelf* FindShelf(const Bitmap& bitmap);
    Shelf& MakeRoomFor(const Bitmap& bitmap);
    Entry Store(const Bitmap& premultiplied, Rect bounds);

    std::function<void()> beforeClearing;
    gl::Object texture{gl::Kind::Texture};
    int side = 2048;
    std::unordered_map<char32_t, Entry> glyphs;
    std::map<std::pair<std::string, int>, Entry> icons;
    std::vector<Shelf> shelves;
};

}  // namespace engine
