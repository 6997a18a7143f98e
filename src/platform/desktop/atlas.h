#pragma once

#include "platform/desktop/bitmap.h"
#include "platform/engine/math.h"

#include <memory>
#include <vector>

namespace desktop {

/// Where a bitmap ended up.
struct AtlasEntry {
    unsigned texture = 0;
    engine::Rect uv;
    engine::Vec2 texels{0};
};

/// Puts bitmaps into GL textures. Small ones share a page, so that sprites and text can be drawn in one call.
class Atlas {
public:
    explicit Atlas(int pageSize);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    AtlasEntry add(const Bitmap& bitmap);

private:
    struct Page;

    unsigned makeTexture(int width, int height, const Bitmap::Pixel* pixels);

    int pageSize_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::vector<unsigned> textures_;
};

}  // namespace desktop
