/*
 * Reads and writes PNG files through the stb libraries, with four channels whatever the file
 * holds, and multiplies colours by alpha on reading.
 */
#include "platform/desktop/bitmap.h"

#include "platform/engine/assets.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>

namespace desktop {
namespace {

constexpr int kChannels = sizeof(Bitmap::Pixel);

}  // namespace

Bitmap readPng(const std::string& file)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded{
        stbi_load(file.c_str(), &width, &height, nullptr, kChannels), &stbi_image_free};
    if (!decoded) {
        engine::missingAsset(file);
    }
    Bitmap bitmap{width, height};
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * kChannels);
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        // Opaque pixels would not change, so they are skipped. Adding 127 rounds to the nearest
        // value: 201 at alpha 128 becomes 101, where plain division would give 100.
        if (const unsigned alpha = pixel[3]; alpha != 255) {
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
            }
        }
    }
    return bitmap;
}

bool writePng(const std::string& file, const Bitmap& bitmap)
{
    return stbi_write_png(file.c_str(), bitmap.width, bitmap.height, kChannels, bitmap.pixels.data(), 0) != 0;
}

}  // namespace desktop
