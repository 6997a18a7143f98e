#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

/// Pixels in memory, row by row from the top, with the colours premultiplied by alpha.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill)
    {
    }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Throws engine::FatalError if the file cannot be read.
Bitmap readPng(const std::string& file);
[[nodiscard]] bool writePng(const std::string& file, const Bitmap& bitmap);

}  // namespace desktop
