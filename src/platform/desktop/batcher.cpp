/*
 * Turns a DrawList into one vertex array and batches that each cover a range of it. build() loads
 * the list's pictures, then sends triangles straight to add() and text through typeset() and
 * addLetters(), which fetches each glyph from the cache or has it rasterised into the atlas. Since
 * add() extends only the last batch, things are drawn in the order of the list.
 */
#include "platform/desktop/batcher.h"

#include "platform/desktop/typesetter.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace desktop {
namespace {

using namespace engine;

constexpr int kPageSize = 1280;  // design pixels

Bitmap::Pixel premultiplied(Color color)
{
    const auto byte = [&](float channel) {
        // Alpha is a channel of 1 put through the same sum, so red at half alpha becomes (128, 0,
        // 0, 128).
        return static_cast<std::uint8_t>(std::lround(clamp01(channel * color.a) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Color colorOf(const Letter& letter, const TextRun& run)
{
    for (const TextRun::Span& span : run.spans) {
        // The end is exclusive. Where spans overlap the first one wins, and a letter in none takes
        // the style's colour.
        if (letter.byte >= span.begin && letter.byte < span.end) {
            return span.color;
        }
    }
    return run.style.color;
}

/// Takes a glyph's pixels to the screen. A text that is neither turned nor stretched lands on whole pixels.
Placement placementAt(Vec2 pen, const TextRun& run)
{
    // Glyphs are rasterised sharpScale times larger than the text's own units, so the axes shrink
    // by as much. With a sharpScale of 2 and a placement that doubles, one glyph pixel covers one
    // screen pixel.
    const Placement placed{run.placement(pen), run.placement.right / run.sharpScale,
                           run.placement.down / run.sharpScale};
    // Within this tolerance the far edge of a glyph 100 pixels wide is less than half a pixel off.
    const bool isStill = glm::distance(placed.right, Vec2{1, 0}) + glm::distance(placed.down, Vec2{0, 1}) < 0.004F;
    return isStill ? Placement{.origin = glm::round(placed.origin)} : placed;
}

std::array<Vertex, 6> quad(const Placement& placement, Rect area, Color top, Color bottom)
{
    // Each corner is a fraction of the area and serves as uv too; the two triangles share the
    // diagonal from (0, 0) to (1, 1).
    const auto corner = [&](Vec2 which) {
        return Vertex{{placement(area.corner() + area.size() * which), 1}, which, which.y == 0 ? top : bottom};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 0}), corner({1, 1}), corner({0, 1})};
}

bool needsFiltering(std::span<const Vertex> vertices, Vec2 texels)
{
    // It does not if it is of one colour, or if every vertex is the same whole number of pixels from its texel.
    const auto offset = [&](const Vertex& vertex) { return vertex.onScreen() - vertex.uv * texels; };
    // The first vertex sets the offset the rest must match, so there must be at least one. A
    // picture 20 texels wide drawn from x 5 to 25 has offset 5 at both ends; stretched to 45 it
    // has 5 and 25.
    const Vec2 whole = glm::round(offset(vertices.front()));
    return texels != Vec2{1} && std::ranges::any_of(vertices, [&](const Vertex& vertex) {
               return glm::distance(offset(vertex), whole) > 0.05F;
           });
}

bool canJoin(const Batch& open, const Batch& wanted, std::span<const Vertex> vertices)
{
    // Filtering does no harm to what does not need it, and only a large picture is worth a call of its own.
    constexpr float kLargePixels = 100 * 100;
    const Rect area = boundsOf(vertices);
    // An unfiltered batch never takes vertices that need filtering. A filtered one takes those
    // that do not, if their bounds are under 10000 pixels: 50 by 50 joins, 300 by 200 does not.
    const bool filterSuits =
        open.filtered == wanted.filtered || (open.filtered && area.width * area.height < kLargePixels);
    return filterSuits &&
           std::tie(open.texture, open.clip, open.opaque) == std::tie(wanted.texture, wanted.clip, wanted.opaque);
}

}  // namespace

// At density 2 a page has a side of 2560, or 2048 if the driver allows no more.
Batcher::Batcher(const Assets& assets, Fonts& fonts, int density, int largestTexture)
    : assets_(assets), fonts_(fonts), density_(density), atlas_(std::min(kPageSize * density, largestTexture))
{
}

void Batcher::build(const DrawList& list)
{
    vertices_.clear();
    batches_.clear();
    // This must come first: the lookups below, and the caret's, use at(), which throws for a
    // picture that has no entry.
    loadPictures(list);
    for (const DrawCommand& command : list.commands()) {
        if (const auto* triangles = std::get_if<TriangleRun>(&command.run)) {
            add(list.verticesOf(*triangles), pictures_.at(triangles->texture), command.clip, triangles->opaque);
        } else {
            addText(std::get<TextRun>(command.run), command.clip);
        }
    }
}

void Batcher::dropGlyphs()
{
    // Both go together, as a cached glyph would otherwise point at room that later glyphs
    // overwrite.
    glyphs_.clear();
    atlas_.dropTemporaries();
}

void Batcher::loadPictures(const DrawList& list)
{
    // Decoding is most of the wait for a scene's first frame, so its pictures are decoded side by side.
    std::vector<std::pair<const Texture*, std::future<Bitmap>>> decoding;
    for (const DrawCommand& command : list.commands()) {
        const auto* triangles = std::get_if<TriangleRun>(&command.run);
        // try_emplace() claims the entry at once, so a picture used by several commands is decoded
        // only once.
        if (triangles != nullptr && triangles->texture != nullptr && pictures_.try_emplace(triangles->texture).second) {
            const std::string file = assets_.pictureFile(triangles->texture->name, density_);
            decoding.emplace_back(triangles->texture, std::async(std::launch::async, readPng, file));
        }
    }
    // Plain colour is drawn from one white texel. Adding it makes the first page, which is slow too and fits in here.
    if (!pictures_.contains(nullptr)) {
        pictures_[nullptr] = atlas_.add({1, 1, premultiplied(kWhite)});
    }
    // Only decoding runs on other threads. The uploads are GL calls and stay on this one, each
    // waiting for its bitmap.
    for (auto& [texture, bitmap] : decoding) {
        pictures_[texture] = atlas_.add(bitmap.get());
    }
}

const Batcher::Glyph& Batcher::glyphFor(Font font, char32_t character, float size, float outline)
{
    // A character without pixels, such as a space, keeps its default entry and is not rasterised
    // again. Map entries do not move, so the reference holds until dropGlyphs().
    const auto [known, isNew] = glyphs_.try_emplace({font, character, size, outline});
    if (isNew) {
        const auto [bitmap, offset] = fonts_.rasterise(font, character, size, outline);
        if (!bitmap.pixels.empty()) {
            known->second = {atlas_.addTemporary(bitmap), Rect::at(offset, {bitmap.width, bitmap.height})};
        }
    }
    return known->second;
}

void Batcher::addText(const TextRun& run, Rect clip)
{
    const Typeset set = typeset(run, fonts_);
    // All outlines go down before any letter, so that none covers the letter beside it.
    if (run.style.outline > 0) {
        addLetters(run, set, true, clip);
    }
    addLetters(run, set, false, clip);
    if (run.caret) {
        const float size = set.size * run.sharpScale;
        // At size 24 the bar is 2 wide and 24 high, and starts 20.4 above the baseline.
        const Rect bar{1, -0.85F * size, std::ceil(size / 12), size};
        add(quad(placementAt(set.end, run), bar, run.style.color, run.style.color), pictures_.at(nullptr), clip);
    }
}

void Batcher::addLetters(const TextRun& run, const Typeset& set, bool outlines, Rect clip)
{
    const TextStyle& style = run.style;
    const float size = set.size * run.sharpScale;
    const float capitals = fonts_.capitalHeight(style.font) * size;
    for (const Letter& letter : set.letters) {
        const Glyph& glyph =
            glyphFor(style.font, letter.character, size, outlines ? style.outline * run.sharpScale : 0);
        if (glyph.area.isEmpty()) {
            continue;
        }
        // An outline fades faster than its letter, or it would show through and darken it.
        const Color color = outlines ? style.outlineColor.faded(style.color.a) : colorOf(letter, run);
        // Here y is measured down from the baseline. With capitals 20 high, -20 gives a share of
        // 0, -10 gives 0.5 and the baseline gives the full shade.
        const auto shaded = [&](float y) {
            return style.shade && !outlines ? color.towards(*style.shade, 1 + y / capitals) : color;
        };
        add(quad(placementAt(letter.pen, run), glyph.area, shaded(glyph.area.y), shaded(glyph.area.bottom())),
            glyph.entry, clip);
    }
}

void Batcher::add(std::span<const Vertex> vertices, const AtlasEntry& entry, Rect clip, bool opaque)
{
    // The count starts at 0 and grows below, whether this batch is opened or its vertices join the
    // last one.
    const Batch wanted{entry.texture, clip, opaque, needsFiltering(vertices, entry.texels),
                       static_cast<int>(vertices_.size())};
    if (batches_.empty() || !canJoin(batches_.back(), wanted, vertices)) {
        batches_.push_back(wanted);
    }
    batches_.back().vertexCount += static_cast<int>(vertices.size());
    for (const Vertex& vertex : vertices) {
        // The uv within the picture becomes one on the page: 0.5 in an entry that starts at 0.25
        // and is 0.1 wide gives 0.3.
        vertices_.push_back(
            {vertex.position, entry.uv.corner() + entry.uv.size() * vertex.uv, premultiplied(vertex.color)});
    }
}

}  // namespace desktop
