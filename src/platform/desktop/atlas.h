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
    /// The same for a bitmap that is needed only until dropTemporaries(), which frees its room for later ones.
    AtlasEntry addTemporary(const Bitmap& bitmap);
    void dropTemporaries();

private:
    struct Area;

    /// A place on a page.
    struct Spot {
        unsigned texture = 0;
        glm::ivec2 corner{0};
    };

    Spot findRoom(glm::ivec2 size);
    AtlasEntry put(const Bitmap& bitmap, Spot spot) const;

    int pageSize_;
    std::vector<std::unique_ptr<Area>> pages_;
    /// Parts of the pages that are set aside for temporary bitmaps.
    std::vector<std::unique_ptr<Area>> plots_;
    std::vector<unsigned> textures_;
    /// Of the temporary bitmaps that are too large for a plot.
    std::vector<unsigned> temporaryTextures_;
};

}  // namespace desktop
