/*
 * Draws a line as a flat capsule in screen space. The two end points and their widths are
 * projected first, then one closed rim is built around both ends, and a fan of triangles from the
 * middle fills it. All of it goes to the draw list as one batch without a texture.
 */
#include "platform/engine/line.h"

#include <cmath>

namespace engine {

void LineRenderer::draw(const DrawContext& context) const
{
    constexpr int kCapSteps = 6;

    const auto onScreen = [&](Vec3 point) { return project(context.worldToScreen, point, {}, kWhite).onScreen(); };
    const std::array ends{onScreen(points[0]), onScreen(points[1])};
    const std::array widths{startWidth, endWidth};
    const float heading = std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x);
    const Color solid = materialColor().faded(context.opacity);

    // The rim of a capsule, and a pixel outside it a second rim at which the colour has faded away.
    std::vector<std::array<Vertex, 2>> rim;
    for (std::size_t end = 0; end < 2; ++end) {
        // Projects a point half a width above the end, so the radius in pixels follows the
        // camera's scale.
        const float radius = glm::distance(ends[end], onScreen(points[end] + Vec3{0, widths[end] / 2, 0}));
        for (int step = 0; step <= kCapSteps; ++step) {
            // The start's half circle runs from 90 to 270 degrees past the heading and the end's
            // from -90 to 90, so the 14 rim points follow each other round the capsule. When both
            // ends coincide, atan2 gives 0 and the caps still form a full circle.
            const float angle =
                heading + radians((end == 0 ? 90.0F : -90.0F) + 180.0F * static_cast<float>(step) / kCapSteps);
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            rim.push_back({Vertex{.position = {ends[end] + outwards * (radius - 0.5F), 1}, .color = solid},
                           Vertex{.position = {ends[end] + outwards * (radius + 0.5F), 1}, .color = solid.faded(0)}});
        }
    }

    const Vertex middle{.position = {(ends[0] + ends[1]) / 2.0F, 1}, .color = solid};
    std::vector<Vertex> triangles;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const auto& [inner, outer] = rim[i];
        // The modulo joins the last rim point to the first, which closes the outline.
        const auto& [nextInner, nextOuter] = rim[(i + 1) % rim.size()];
        // One triangle of the fan, then two for the strip between the solid and the faded rim.
        triangles.insert(triangles.end(),
                         {middle, inner, nextInner, inner, outer, nextOuter, inner, nextOuter, nextInner});
    }
    context.list.addTriangles(nullptr, triangles);
}

}  // namespace engine
