/*
 * Turns the triangles of a mesh into coloured, textured screen triangles on the processor. For
 * each sub-mesh, MeshRenderer::draw() computes the corners' colour, light and texture position,
 * projects them, drops triangles that face away and adds the rest to the draw list as one batch.
 * The recalculate methods derive bounds and normals from the vertices, and have to be called again
 * once those change.
 */
#include "platform/engine/mesh.h"

#include "platform/engine/light.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

Color lightOn(const Mesh& mesh, std::size_t index, const DrawContext& context)
{
    const Vec3 point = transformPoint(context.localToWorld, mesh.vertices[index]);
    // The fourth component of 0 keeps the object's position out of a direction.
    const Vec3 normal = glm::normalize(Vec3{context.localToWorld * Vec4{mesh.normals.at(index), 0}});
    Vec3 sum{context.ambient.r, context.ambient.g, context.ambient.b};
    for (const Light* light : context.lights) {
        sum += light->shineOn(point, normal);
    }
    // Clamped after summing, so several lights can saturate a channel. The alpha of 1 leaves the
    // surface's own alpha alone when the two are multiplied.
    return {clamp01(sum.r), clamp01(sum.g), clamp01(sum.b), 1};
}

Vec2 textureCoordinate(const Image& image, Vec2 uv)
{
    // Flips v, which runs upwards, then moves from the image's region into the whole texture and
    // divides by its size. Without an image any coordinate will do.
    return image ? (image.region.corner() + image.size() * Vec2{uv.x, 1 - uv.y}) / image.texture->size : Vec2{0};
}

bool facesTheScreen(const std::array<Vertex, 3>& triangle)
{
    const Vec2 first = triangle[1].onScreen() - triangle[0].onScreen();
    const Vec2 second = triangle[2].onScreen() - triangle[0].onScreen();
    // The sign of the cross product tells the winding: (0,0), (1,0), (1,1) passes and the reverse
    // order fails. Triangles without area fail too.
    return first.x * second.y > first.y * second.x;
}

}  // namespace

void Mesh::recalculateBounds()
{
    // Starting from a real vertex keeps the origin out of the box; an empty mesh gets an empty box
    // at the origin.
    Vec3 low = vertices.empty() ? Vec3{0} : vertices.front();
    Vec3 high = low;
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds = {(low + high) / 2.0F, high - low};
}

void Mesh::recalculateNormals()
{
    normals.assign(vertices.size(), Vec3{0});
    for (const std::vector<int>& indices : subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 first = vertices.at(indices[i]);
            // Left at its full length, which is twice the triangle's area, so larger triangles
            // weigh more in a shared vertex's normal.
            const Vec3 normal = glm::cross(vertices.at(indices[i + 1]) - first, vertices.at(indices[i + 2]) - first);
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                normals[indices[corner]] += normal;
            }
        }
    }
    for (Vec3& normal : normals) {
        // A vertex in no triangle, or one whose triangles cancel out, has no direction to
        // normalize. It gets the one facing an unrotated camera.
        normal = normal == Vec3{0} ? Vec3{0, 0, -1} : glm::normalize(normal);
    }
}

void MeshRenderer::draw(const DrawContext& context) const
{
    if (!mesh) {
        return;
    }
    const Mat4 toScreen = context.localToScreen();
    std::vector<Vertex> visible;
    // Sub-meshes without a material, and materials without a sub-mesh, are passed over.
    for (std::size_t part = 0; part < std::min(mesh->subMeshes.size(), sharedMaterials.size()); ++part) {
        const Material& look = *sharedMaterials[part];
        // Runs once per triangle corner, so a shared vertex is lit and projected again for each
        // triangle. A filled list of colours or uvs needs an entry for every vertex used, or at()
        // throws.
        const auto vertex = [&](std::size_t index) {
            Color color = look.color.faded(context.opacity) * (mesh->colors.empty() ? kWhite : mesh->colors.at(index));
            if (look.shader == Shader::Lit) {
                color = color * lightOn(*mesh, index, context);
            }
            const Vec2 uv = textureCoordinate(look.texture, mesh->uvs.empty() ? Vec2{0} : mesh->uvs.at(index));
            return project(toScreen, mesh->vertices.at(index), uv, color);
        };

        const std::vector<int>& indices = mesh->subMeshes[part];
        visible.clear();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array triangle{vertex(indices[i]), vertex(indices[i + 1]), vertex(indices[i + 2])};
            if (facesTheScreen(triangle)) {
                visible.insert(visible.end(), triangle.begin(), triangle.end());
            }
        }
        context.list.addTriangles(look.texture.texture, visible);
    }
}

}  // namespace engine
