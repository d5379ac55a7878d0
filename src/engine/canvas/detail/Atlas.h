#pragma once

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

    /// Starts afresh when the context is a new one, or when there was no room for something.
    void BeginBatch();
    void Bind(int unit);
    /// An entry stays valid until the next BeginBatch. Its bounds are empty when there is nothing to draw.
    const Entry& Glyph(char32_t character);
    const Entry& Icon(const std::string& name, float pixelsWide);

private:
    Entry Store(const Bitmap& premultiplied, Rect bounds);

    gl::Object texture{gl::Kind::Texture};
    std::unordered_map<char32_t, Entry> glyphs;
    std::map<std::pair<std::string, int>, Entry> icons;
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves;
    bool isFull = false;
};

}  // namespace engine
