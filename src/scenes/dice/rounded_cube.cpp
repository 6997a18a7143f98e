/*
 * Gives a rounded cube its mesh, its outline and its shadow. All three rest on the same idea: the
 * shape is a smaller cube, the core, with a ball of the rounding's radius at each corner. The mesh
 * pushes points out from the core, while outline and shadow flatten the eight balls to discs and
 * let drawContours stretch a band round them.
 */
#include "scenes/dice/rounded_cube.h"

#include "platform/dice.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

using namespace engine;

/// Each face carries half of the rounding of its edges, in this many strips.
constexpr int kRoundingStrips = 4;
constexpr int kContourSteps = 48;

/// Where a face of the sharp cube is cut, along either axis, so that the strips bend by equal angles.
std::vector<float> cutsAcross(const RoundedCube& cube)
{
    std::vector<float> cuts;
    for (int strip = 0; strip <= kRoundingStrips; ++strip) {
        const float bend = radians(45) * static_cast<float>(strip) / kRoundingStrips;
        // Strip 0 gives the edge of the flat part and the last strip the edge of the sharp cube,
        // as tan 45 is 1. With size 1.45 and radius 0.232 the cuts run from 0.493 to 0.725, and a
        // bend of 22.5 degrees falls at 0.589.
        const float cut = cube.size / 2 - cube.radius * (1 - std::tan(bend));
        cuts.insert(cuts.end(), {-cut, cut});
    }
    std::ranges::sort(cuts);
    return cuts;
}

struct Disc {
    Vec2 centre;
    float radius;
};

/// A line that runs round a shape, `offset` outside it.
struct Contour {
    float offset;
    Color color;
};

/// Shades from each contour to the next, round the shape that a band stretched over `discs` has.
/// With `filled`, the first contour's colour also covers all within it.
void drawContours(DrawList& list, const Mat4& toScreen, std::span<const Disc> discs,
                  std::initializer_list<Contour> contours, bool filled)
{
    const auto vertex = [&](int step, const Contour& contour) {
        // The remainder brings step 48 back to 0, so that the ring closes on exactly the point
        // where it began.
        const float angle = radians(360) * static_cast<float>(step % kContourSteps) / kContourSteps;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        // The disc that reaches farthest in this direction carries the band here. There must be at
        // least one disc.
        const Disc& outermost = *std::ranges::max_element(
            discs, {}, [outwards](const Disc& disc) { return glm::dot(disc.centre, outwards) + disc.radius; });
        const Vec2 point = outermost.centre + outwards * (outermost.radius + contour.offset);
        return project(toScreen, {point, 0}, {}, contour.color);
    };

    std::vector<Vertex> triangles;
    for (int step = 0; step < kContourSteps; ++step) {
        const Contour* inner = contours.begin();
        if (filled) {
            // A fan from the first point covers the inside without gaps, because a band stretched
            // over discs is convex.
            triangles.insert(triangles.end(), {vertex(0, *inner), vertex(step, *inner), vertex(step + 1, *inner)});
        }
        for (const Contour* outer = inner + 1; outer != contours.end(); inner = outer++) {
            const Vertex from = vertex(step, *inner);
            const Vertex to = vertex(step + 1, *outer);
            triangles.insert(triangles.end(), {from, vertex(step, *outer), to, from, to, vertex(step + 1, *inner)});
        }
    }
    list.addTriangles(nullptr, triangles);
}

}  // namespace

std::array<Vec3, 8> RoundedCube::corners() const
{
    const float r = size / 2 - radius;
    return {{{-r, -r, -r}, {r, -r, -r}, {-r, r, -r}, {r, r, -r}, {-r, -r, r}, {r, -r, r}, {-r, r, r}, {r, r, r}}};
}

Mesh RoundedCube::mesh() const
{
    const std::vector<float> cuts = cutsAcross(*this);
    const int row = static_cast<int>(cuts.size());
    const float core = size / 2 - radius;

    Mesh mesh;
    std::vector<int>& triangles = mesh.subMeshes.emplace_back();
    float cell = 0;
    for (const Vec3 outwards : dice::kFaceNormals) {
        // Shifting the coordinates of a normal along an axis gives another axis, square to it: (1,
        // 0, 0) gives (0, 0, 1).
        const Vec3 up{outwards.y, outwards.z, outwards.x};
        const Vec3 right = glm::cross(outwards, up);
        for (const float y : cuts) {
            for (const float x : cuts) {
                // The last row and the last column only close the cells before them. Ten cuts make
                // 100 vertices and 81 cells a face.
                if (const int at = static_cast<int>(mesh.vertices.size()); x < cuts.back() && y < cuts.back()) {
                    triangles.insert(triangles.end(), {at, at + row, at + row + 1, at, at + row + 1, at + 1});
                }
                const Vec3 sharp = outwards * size / 2.0F + right * x + up * y;
                // The nearest point of the core. From there the surface lies one radius away
                // towards the sharp cube, so at a face's edge the normal has turned 45 degrees and
                // meets that of the next face.
                const Vec3 onCore = glm::clamp(sharp, -core, core);
                mesh.normals.push_back(glm::normalize(sharp - onCore));
                mesh.vertices.push_back(onCore + mesh.normals.back() * radius);
                mesh.uvs.emplace_back((cell + 0.5F + x / size) / dice::kFaceNormals.size(), 0.5F + y / size);
            }
        }
        ++cell;
    }
    return mesh;
}

void CubeOutline::draw(const DrawContext& context) const
{
    const Mat4 toScreen = context.localToScreen();
    const Vec3 sideways = Camera::main()->object().rotation() * Vec3{cube_.radius, 0, 0};
    std::vector<Disc> discs;
    for (const Vec3 corner : cube_.corners()) {
        const Vec2 centre = project(toScreen, corner, {}, kWhite).onScreen();
        // A point one radius to the camera's right of the corner. Its distance on the screen gives
        // the disc's radius there, so nearer corners get larger discs.
        const Vec3 rim = transformPoint(context.localToWorld, corner) + sideways;
        discs.push_back({centre, glm::distance(centre, project(context.worldToScreen, rim, {}, kWhite).onScreen())});
    }
    const float half = 0.4F * context.screenScale;
    const Color clear = color_.withAlpha(0);
    // The discs are on the screen already, hence the identity matrix. At a scale of 2 the line is
    // solid from -0.8 to 0.8 and has faded out at 1.8 on either side.
    drawContours(context.list, Mat4{1}, discs, {{-half - 1, clear}, {-half, color_}, {half, color_}, {half + 1, clear}},
                 false);
}

void CubeShadow::draw(const DrawContext& context) const
{
    std::vector<Disc> discs;
    for (const Vec3 corner : cube_.corners()) {
        const Vec3 point = transformPoint(context.localToWorld, corner);
        // Follows the light down to y = 0, so the light must not be level. From (0, 4, 0) a light
        // of (1, -2, 0) lands at (2, 0, 0).
        const Vec3 onFloor = point - light_ * point.y / light_.y;
        discs.push_back({{onFloor.x, onFloor.z}, cube_.radius});
    }
    // The height above lying flat, in cube sizes: 0 with the centre half a size up, and 1 a whole
    // size higher, where the blur is 2.2 radii and the shade is faded by a half.
    const float lift = std::max(object().position().y / cube_.size - 0.5F, 0.0F);
    const float blur = cube_.radius * (1.2F + lift);
    const Color dark = color_.faded(1 / (1 + lift));
    // Swaps y and z, so that a disc's flat (x, y) lands on the floor as (x, 0, y).
    const Mat4 floorToWorld{{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1}};
    drawContours(context.list, context.worldToScreen * floorToWorld, discs,
                 {{-cube_.radius / 2, dark}, {blur / 2, dark.faded(0.3F)}, {blur, dark.faded(0)}}, true);
}

}  // namespace scenes
