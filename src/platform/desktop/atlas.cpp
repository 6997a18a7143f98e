/*
 * Packs bitmaps into square texture pages and returns the texture and uv rectangle of each.
 * Lasting bitmaps take room on a page directly, while temporary ones go into plots, which are
 * squares taken from the pages. Both are uploaded by put(), unless they are too large to share.
 * Adding, dropping and destroying make GL calls, so the context must be current.
 */
#include "platform/desktop/atlas.h"

#include <GLES2/gl2.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>

namespace desktop {
namespace {

/// A bitmap larger than this share of a page gets a texture of its own.
constexpr int kLargestShare = 12;
/// A plot for temporary bitmaps is this share of a page's side.
constexpr int kPlotShare = 6;

/// Repeats the edges once, so that filtering never reaches a neighbour on the page.
Bitmap withRim(const Bitmap& bitmap)
{
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    for (int y = 0; y < rimmed.height; ++y) {
        // Clamping doubles the first and last rows: 4 rows become 6, copied from rows 0, 0, 1, 2,
        // 3, 3.
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        rimmed.at(0, y) = bitmap.at(0, row);
        std::copy_n(&bitmap.at(0, row), bitmap.width, &rimmed.at(1, y));
        rimmed.at(rimmed.width - 1, y) = bitmap.at(bitmap.width - 1, row);
    }
    return rimmed;
}

glm::ivec2 sizeWithRim(const Bitmap& bitmap)
{
    return {bitmap.width + 2, bitmap.height + 2};
}

GLuint makeTexture(int width, int height, const Bitmap::Pixel* pixels, std::vector<GLuint>& owner)
{
    GLuint& texture = owner.emplace_back();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

AtlasEntry putAlone(const Bitmap& bitmap, std::vector<GLuint>& owner)
{
    // It needs no rim, since the texture clamps at its own edges.
    return {makeTexture(bitmap.width, bitmap.height, bitmap.pixels.data(), owner),
            {0, 0, 1, 1},
            {bitmap.width, bitmap.height}};
}

void deleteTextures(std::vector<GLuint>& textures)
{
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    textures.clear();
}

}  // namespace

/// A square that bitmaps are packed into: a whole page, or a plot on one.
struct Atlas::Area {
    // The packer keeps pointers into nodes and into itself, so an Area must not move once made.
    // One node for each pixel of width keeps stb_rect_pack from rounding widths up.
    Area(Spot where, int side) : origin(where), nodes(side) { clear(); }

    void clear()
    {
        const int side = static_cast<int>(nodes.size());
        stbrp_init_target(&packer, side, side, nodes.data(), side);
    }

    std::optional<Spot> take(glm::ivec2 size)
    {
        stbrp_rect taken{.id = 0, .w = size.x, .h = size.y, .x = 0, .y = 0, .was_packed = 0};
        if (stbrp_pack_rects(&packer, &taken, 1) == 0) {
            return std::nullopt;
        }
        // The packer counts from the area's corner: a rectangle at (10, 20) in a plot at (213, 0)
        // lies at (223, 20) on the page.
        return Spot{origin.texture, origin.corner + glm::ivec2{taken.x, taken.y}};
    }

    Spot origin;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

Atlas::Atlas(int pageSize) : pageSize_(pageSize) {}

Atlas::~Atlas()
{
    deleteTextures(textures_);
    deleteTextures(temporaryTextures_);
}

AtlasEntry Atlas::add(const Bitmap& bitmap)
{
    const glm::ivec2 size = sizeWithRim(bitmap);
    // With pages of 1280 the share is 136533 pixels, so 400 by 400 goes alone. The side matters
    // too: a strip of 1280 by 50 is small, but its rim makes it 1282 wide, which no page can hold.
    if (bitmap.width * bitmap.height > pageSize_ * pageSize_ / kLargestShare || std::max(size.x, size.y) > pageSize_) {
        return putAlone(bitmap, textures_);
    }
    return put(bitmap, findRoom(size));
}

AtlasEntry Atlas::addTemporary(const Bitmap& bitmap)
{
    const glm::ivec2 size = sizeWithRim(bitmap);
    const int plotSize = pageSize_ / kPlotShare;
    if (std::max(size.x, size.y) > plotSize) {
        return putAlone(bitmap, temporaryTextures_);
    }
    // An empty plot has room for the size checked above, so the loop ends at a new plot at the
    // latest.
    for (std::size_t i = 0;; ++i) {
        if (i == plots_.size()) {
            plots_.push_back(std::make_unique<Area>(findRoom(glm::ivec2{plotSize}), plotSize));
        }
        if (const std::optional<Spot> spot = plots_[i]->take(size)) {
            return put(bitmap, *spot);
        }
    }
}

// Plots keep their places on the pages for later temporaries. Entries given out by addTemporary()
// must not be drawn after this.
void Atlas::dropTemporaries()
{
    deleteTextures(temporaryTextures_);
    for (const std::unique_ptr<Area>& plot : plots_) {
        plot->clear();
    }
}

// The size must fit an empty page, or this would add pages without end; both callers see to that.
Atlas::Spot Atlas::findRoom(glm::ivec2 size)
{
    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            pages_.push_back(
                std::make_unique<Area>(Spot{makeTexture(pageSize_, pageSize_, nullptr, textures_)}, pageSize_));
        }
        if (const std::optional<Spot> spot = pages_[i]->take(size)) {
            return *spot;
        }
    }
}

AtlasEntry Atlas::put(const Bitmap& bitmap, Spot spot) const
{
    const Bitmap rimmed = withRim(bitmap);
    glBindTexture(GL_TEXTURE_2D, spot.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.corner.x, spot.corner.y, rimmed.width, rimmed.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rimmed.pixels.data());
    const engine::Vec2 size{bitmap.width, bitmap.height};
    // The uv leaves out the rim: 10 by 10 pixels put at corner (0, 0) span 1 to 11, divided by the
    // page's side.
    const engine::Rect pixels = engine::Rect::at(spot.corner + 1, size);
    return {spot.texture, pixels.scaled(engine::Vec2{1.0F / static_cast<float>(pageSize_)}), size};
}

}  // namespace desktop
