#include "platform/desktop/atlas.h"

#include <GLES2/gl2.h>
#include <stb_rect_pack.h>

#include <algorithm>

namespace desktop {
namespace {

/// A bitmap larger than this share of a page gets a texture of its own.
constexpr int kLargestShare = 12;

/// Repeats the edges once, so that filtering never reaches a neighbour on the page.
Bitmap withRim(const Bitmap& bitmap)
{
    Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
    for (int y = 0; y < rimmed.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        rimmed.at(0, y) = bitmap.at(0, row);
        std::copy_n(&bitmap.at(0, row), bitmap.width, &rimmed.at(1, y));
        rimmed.at(rimmed.width - 1, y) = bitmap.at(bitmap.width - 1, row);
    }
    return rimmed;
}

}  // namespace

struct Atlas::Page {
    Page(int size, GLuint pageTexture) : texture(pageTexture), nodes(size)
    {
        stbrp_init_target(&packer, size, size, nodes.data(), size);
    }

    GLuint texture;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

Atlas::Atlas(int pageSize) : pageSize_(pageSize) {}

Atlas::~Atlas()
{
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
}

unsigned Atlas::makeTexture(int width, int height, const Bitmap::Pixel* pixels)
{
    GLuint& texture = textures_.emplace_back();
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

AtlasEntry Atlas::add(const Bitmap& bitmap)
{
    const engine::Vec2 size{bitmap.width, bitmap.height};
    if (bitmap.width * bitmap.height > pageSize_ * pageSize_ / kLargestShare ||
        std::max(bitmap.width, bitmap.height) + 2 > pageSize_) {
        return {makeTexture(bitmap.width, bitmap.height, bitmap.pixels.data()), {0, 0, 1, 1}, size};
    }

    const Bitmap rimmed = withRim(bitmap);
    stbrp_rect spot{.id = 0, .w = rimmed.width, .h = rimmed.height, .x = 0, .y = 0, .was_packed = 0};
    const Page* page = nullptr;
    for (std::size_t i = 0; page == nullptr; ++i) {
        if (i == pages_.size()) {
            pages_.push_back(std::make_unique<Page>(pageSize_, makeTexture(pageSize_, pageSize_, nullptr)));
        }
        if (stbrp_pack_rects(&pages_[i]->packer, &spot, 1) != 0) {
            page = pages_[i].get();
        }
    }

    glBindTexture(GL_TEXTURE_2D, page->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.x, spot.y, spot.w, spot.h, GL_RGBA, GL_UNSIGNED_BYTE, rimmed.pixels.data());
    const engine::Rect pixels = engine::Rect::at({spot.x + 1, spot.y + 1}, size);
    return {page->texture, pixels.scaled(engine::Vec2{1.0F / static_cast<float>(pageSize_)}), size};
}

}  // namespace desktop
