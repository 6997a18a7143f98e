#pragma once

#include "platform/engine/renderer.h"

namespace engine {

/// Triangles in an object's space. A triangle is seen from the side on which it runs clockwise.
struct Mesh {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;      // 0..1 across the material's image, v upwards
    std::vector<Color> colors;  // white if empty
    std::vector<Vec3> normals;  // needed by Shader::Lit only
    /// For each material its triangles, as three indices each.
    std::vector<std::vector<int>> subMeshes;
    Bounds bounds;

    void recalculateBounds();
    void recalculateNormals();
};

/// Draws sub-mesh k with material k. There is no depth buffer: triangles are drawn in order and back faces
/// are left out, which is right for convex and for flat, layered shapes.
class MeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    void draw(const DrawContext& context) const override;
};

}  // namespace engine
