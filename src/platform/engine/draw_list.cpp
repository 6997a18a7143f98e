/*
 * Collects a frame as commands over one vertex array, leaving out what cannot be seen while the
 * list is still being filled. Pictures and fills become triangles in addQuad(), which hands them
 * to addTriangles(); texts stay whole as TextRuns. A command keeps the clip that held when it was
 * added, so setClip() must come before the drawing it confines. TriangleRuns refer to their
 * vertices by index, which is why both arrays are emptied together and append() shifts the
 * indices. reset() comes first, as clipping and the full-screen test rest on its screen size.
 */
#include "platform/engine/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool isNear(float a, float b)
{
    return std::abs(a - b) < 0.003F;
}

// True if a rectangle at depth 0 stays an unturned rectangle on the screen: a step right moves
// nothing down, a step down nothing right, and neither changes w, so there is no perspective. The
// depth column is not looked at, because the quads tested here lie at z = 0.
bool isUpright(const Mat4& toScreen)
{
    return isNear(toScreen[0].y, 0) && isNear(toScreen[1].x, 0) && toScreen[0].w == 0 && toScreen[1].w == 0;
}

/// A picture that is shown all but pixel for pixel is put on whole pixels exactly, where it is sharp and cheap.
Mat4 snapped(const Mat4& toScreen, Vec2 corner)
{
    const Vec2 scale = Vec2{toScreen[0].x, toScreen[1].y} / toScreen[3].w;
    const float whole = std::round(scale.x);
    // Both axes must agree on the same factor. A scale of 1.002 passes as 1; 1.4 also rounds to 1
    // but is 0.4 off and keeps its own matrix, as do mirrored pictures, whose factor is negative.
    if (!isUpright(toScreen) || (whole != 1 && whole != 2) || !isNear(scale.x / whole, 1) ||
        !isNear(scale.y / whole, 1)) {
        return toScreen;
    }
    const Vec2 at = project(toScreen, {corner, 0}, {}, kWhite).onScreen();
    // A corner at 10.499 or 10.501 lands on 10 either way, while adding 0.5 would give 10 and then
    // 11.
    const Vec2 pixel = glm::floor(at + 0.45F);  // not 0.5, where odd sizes lie and would waver
    // Scaling moves the corner too, so that is taken off again: with a corner at 3, a factor of 2
    // and pixel 10, the shift is 4 and the corner lands on 3 * 2 + 4 = 10.
    return translation({pixel - corner * whole, 0}) * scaling(Vec3{whole});
}

/// Moves the colour tags out of the text and into its spans.
void readTags(TextRun& run)
{
    constexpr std::string_view kOpen = "<color=lime>";
    constexpr std::string_view kClose = "</color>";
    constexpr Color kLime = Color::hex(0x00FF00);

    // The search goes on from the same place, since the erased tag has let the rest of the text
    // slide there. "a<color=lime>b</color>" becomes "ab" with a span from 1 to 2.
    for (std::size_t begin = run.text.find(kOpen); begin != std::string::npos; begin = run.text.find(kOpen, begin)) {
        run.text.erase(begin, kOpen.size());
        // Without a closing tag find() gives npos, so the span runs to the end of the text, and
        // erasing there removes nothing.
        const std::size_t end = std::min(run.text.find(kClose, begin), run.text.size());
        run.text.erase(end, kClose.size());
        run.spans.push_back({begin, end, kLime.withAlpha(run.style.color.a)});
    }
}

void tintText(TextRun& run, Color tint)
{
    run.style.color = run.style.color * tint;
    run.style.outlineColor = run.style.outlineColor * tint;
    if (run.style.shade) {
        run.style.shade = *run.style.shade * tint;
    }
    for (TextRun::Span& span : run.spans) {
        span.color = span.color * tint;
    }
}

}  // namespace

Rect boundsOf(std::span<const Vertex> vertices)
{
    // The corners start out crossed, so that the first vertex sets both. An empty span would leave
    // them so, which is why addTriangles() tests for that before it asks for bounds.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.onScreen());
        high = glm::max(high, vertex.onScreen());
    }
    return Rect::at(low, high - low);
}

Vertex project(const Mat4& toScreen, Vec3 point, Vec2 uv, Color color)
{
    // The division by w is left to onScreen(): (200, 100) with a w of 2 is stored as it is and
    // shows at (100, 50).
    const Vec4 projected = toScreen * Vec4{point, 1};
    return {{projected.x, projected.y, projected.w}, uv, color};
}

void DrawList::reset(Vec2 screenSize)
{
    screen_ = clip_ = Rect::at({0, 0}, screenSize);
    dropAll();
    covered_ = false;
}

// Leaves the clip alone, as addQuad() calls this in the middle of a frame.
void DrawList::dropAll()
{
    commands_.clear();
    vertices_.clear();
}

void DrawList::addImage(const Mat4& toScreen, Rect area, const Image& image, Color color)
{
    if (!image) {
        return;
    }
    const Mat4 matrix = snapped(toScreen, area.corner());
    const Vec2 toUv = 1.0F / image.texture->size;
    if (image.border <= 0) {
        addQuad(matrix, area, image.texture, image.region.scaled(toUv), color);
        return;
    }

    // Cuts one of nine cells out of a rectangle. For a width of 100 and an edge of 10 the lines
    // are 0, 10, 90 and 100, so column 1 runs from 10 to 90. The same cut on the area and on the
    // image region pairs the cells, which keeps the corners unstretched while the middle gives
    // way.
    const auto cut = [](Rect whole, Vec2 edge, int column, int row) {
        const std::array lines{Vec2{0}, edge, whole.size() - edge, whole.size()};
        const Vec2 from{lines[column].x, lines[row].y};
        return Rect::at(whole.corner() + from, Vec2{lines[column + 1].x, lines[row + 1].y} - from);
    };
    const Vec2 edge{image.border};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Only the edge on the target is capped at half the size: an area 12 wide with a
            // border of 10 gets edges of 6, and the whole corners of the image shrink into them
            // instead of crossing.
            addQuad(matrix, cut(area, glm::min(edge, area.size() / 2.0F), column, row), image.texture,
                    cut(image.region, edge, column, row).scaled(toUv), color);
        }
    }
}

void DrawList::addFill(const Mat4& toScreen, Rect area, Color color)
{
    addQuad(toScreen, area, nullptr, {}, color);
}

void DrawList::addQuad(const Mat4& toScreen, Rect area, const Texture* texture, Rect uv, Color color)
{
    const auto corner = [&](Vec2 which) {
        return project(toScreen, {area.corner() + area.size() * which, 0}, uv.corner() + uv.size() * which, color);
    };
    const Vertex topLeft = corner({0, 0});
    const Vertex bottomRight = corner({1, 1});
    // Two triangles that share the diagonal and run the same way round.
    const std::array quad{topLeft, corner({1, 0}), bottomRight, topLeft, bottomRight, corner({0, 1})};

    // Without a GPU a frame costs the pixels that it fills, so nothing that is covered gets drawn.
    const Rect shown = boundsOf(quad).intersection(clip_);
    // Half a pixel of slack absorbs rounding. As `shown` is already clipped, a clip smaller than
    // that rules this out.
    const bool fillsScreen = shown.width > screen_.width - 0.5F && shown.height > screen_.height - 0.5F;
    // The bounds of a turned quad can fill the screen while its corners leave gaps, hence the
    // upright test.
    if (fillsScreen && isUpright(toScreen) && color.a >= 1 && (texture == nullptr || texture->opaque)) {
        dropAll();
        covered_ = true;
    }
    addTriangles(texture, quad);
}

void DrawList::addTriangles(const Texture* texture, std::span<const Vertex> vertices)
{
    const auto [faintest, strongest] =
        std::ranges::minmax_element(vertices, {}, [](const Vertex& v) { return v.color.a; });
    // The test for emptiness must stay first: without vertices `strongest` is the end and must not
    // be read. Colours may differ within a run, so the strongest alpha tells whether anything
    // shows and the faintest whether all of it is solid.
    if (vertices.empty() || strongest->color.a <= 0 || boundsOf(vertices).intersection(clip_).isEmpty()) {
        return;
    }
    const bool opaque = texture != nullptr && texture->opaque && faintest->color.a >= 1;
    // The start index is the size before the vertices go in, so this comes before the insert.
    commands_.push_back({TriangleRun{texture, vertices_.size(), vertices.size(), opaque}, clip_});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::addText(TextRun run)
{
    // An empty text with a caret is kept, so that an empty field still shows where typing goes.
    if ((run.text.empty() && !run.caret) || run.style.color.a <= 0 || clip_.isEmpty()) {
        return;
    }
    if (run.style.richText) {
        readTags(run);
    }
    commands_.push_back({std::move(run), clip_});
}

void DrawList::tintAll(Color tint)
{
    for (Vertex& vertex : vertices_) {
        vertex.color = vertex.color * tint;
    }
    for (DrawCommand& command : commands_) {
        if (auto* run = std::get_if<TextRun>(&command.run)) {
            tintText(*run, tint);
        }
    }
}

void DrawList::append(const DrawList& above)
{
    // This must come before the indices are shifted, as it brings the vertex count back to 0.
    if (above.covered_) {
        dropAll();
        covered_ = true;
    }
    for (DrawCommand command : above.commands_) {
        if (auto* triangles = std::get_if<TriangleRun>(&command.run)) {
            // With 12 vertices here, a run that began at 6 in `above` begins at 18. The count has
            // to stay put during the loop, so the vertices follow after it.
            triangles->firstVertex += vertices_.size();
        }
        commands_.push_back(std::move(command));
    }
    vertices_.insert(vertices_.end(), above.vertices_.begin(), above.vertices_.end());
}

// The view holds only until vertices are next added or dropped, and `run` must come from this
// list.
std::span<const Vertex> DrawList::verticesOf(const TriangleRun& run) const
{
    return std::span{vertices_}.subspan(run.firstVertex, run.vertexCount);
}

std::vector<std::string> DrawList::texts() const
{
    constexpr float kOutlineReach = 8;

    std::vector<std::string> found;
    Vec2 lastCentre{0};
    for (const DrawCommand& command : commands_) {
        const auto* run = std::get_if<TextRun>(&command.run);
        if (run == nullptr || run->text.empty()) {
            continue;
        }
        const Vec2 centre = run->placement(run->box.centre());
        // The reach grows with the text: at a sharpScale of 2, equal texts less than 16 pixels
        // apart count as one.
        const bool repeats = !found.empty() && found.back() == run->text &&
                             glm::distance(centre, lastCentre) < kOutlineReach * run->sharpScale;
        if (!repeats && command.clip.contains(centre)) {
            found.push_back(run->text);
        }
        // Moved on for repeats too, so each copy is measured against the one before it and not
        // against the first.
        lastCentre = centre;
    }
    return found;
}

}  // namespace engine
