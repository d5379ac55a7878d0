#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A picture in memory: four bytes a pixel (RGBA, alpha not premultiplied), top row first.
struct Bitmap {
    Bitmap() = default;
    /// Transparent black.
    Bitmap(int width, int height) : width(width), height(height), rgba(size_t(width) * size_t(height) * 4) {}

    /// Draws an SVG document `width` pixels wide, keeping its proportions. Throws when it cannot be read.
    static Bitmap FromSvg(std::string_view document, int width);

    /// Half as wide and as high, rounded down but at least 1: each pixel is the mean of the two by two it covers.
    Bitmap Halved() const;

    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

}  // namespace engine
