/*
 * Moves pictures between RGBA byte arrays and SDL surfaces, and halves or edits them directly in
 * the array. Surfaces are held by an owning pointer whose maker throws on null, so each step can
 * use the result of the one before without a check. Pixels are copied out when an SVG is drawn,
 * but only borrowed when a PNG is saved.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface. The message is SDL's latest error.
Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(fmt::format("bad picture: {}", SDL_GetError()));
    return {surface, SDL_FreeSurface};
}

}  // namespace

Bitmap Bitmap::FromSvg(std::string_view document, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), int(document.size()));
    SDL_Surface* drawn = source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr;
    // Closed before Own can throw, so that a document that cannot be read does not leak the
    // stream.
    if (source) SDL_RWclose(source);
    // The inner owner is a temporary that lives to the end of this statement, so the drawn surface
    // is freed only after its conversion.
    const Surface surface = Own(SDL_ConvertSurfaceFormat(Own(drawn).get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap(surface->w, surface->h);
    const size_t rowBytes = size_t(bitmap.width) * 4;
    // Row by row, because a surface may pad its rows: `pitch` can be more than four bytes a pixel.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.rgba[y * rowBytes], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, rowBytes);
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    // Clamps to the last column and row, so a picture one pixel wide reads its only column twice.
    // At width 5 the half is 2 wide, and column 4 goes unread.
    const auto at = [&](int x, int y, int channel) {
        return int(
            rgba[(size_t(std::min(y, height - 1)) * size_t(width) + size_t(std::min(x, width - 1))) * 4 + channel]);
    };
    // Written in storage order: rows, then columns, then channels. The 2 added before dividing
    // rounds to nearest: a sum of 10 gives 3, not 2.
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 4; ++c)
                *out++ = uint8_t((at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                  at(2 * x + 1, 2 * y + 1, c) + 2) /
                                 4);
    return half;
}

// Needs x from 0 to width - 1: `at` checks only the index into the whole array.
Color Bitmap::Pixel(int x, int y) const {
    const uint8_t* pixel = &rgba.at(size_t(y * width + x) * 4);
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    uint8_t* pixel = &rgba.at(size_t(y * width + x) * 4);
    // Clamping keeps the value within a byte, and the half rounds it: 0.5 becomes 128.
    for (float channel : {color.r, color.g, color.b, color.a}) *pixel++ = uint8_t(Clamp01(channel) * 255 + 0.5f);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows `rgba` without copying or freeing it, so the cast only satisfies the
    // signature.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                                   width * 4, SDL_PIXELFORMAT_RGBA32));
    // Encoded in memory first, because the library does not notice a write that fails.
    std::vector<char> encoded(rgba.size() * 2 + 1024);
    SDL_RWops* memory = SDL_RWFromMem(encoded.data(), int(encoded.size()));
    const bool isEncoded = IMG_SavePNG_RW(surface.get(), memory, 0) == 0;
    // The position after encoding is the length of the PNG, and has to be read before the stream
    // closes.
    const auto size = SDL_RWtell(memory);
    SDL_RWclose(memory);
    // A failed encoding stops here before the file is opened. The flush brings out a write error
    // while the stream's state can still be tested.
    if (!isEncoded || !std::ofstream(file, std::ios::binary).write(encoded.data(), size).flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace engine
