// The quads and fans that a card's mesh is made of. Each is seen from the side on which its points run clockwise.
#pragma once

#include "bonus/cards/card_atlas.h"

#include <deque>

namespace pieces {

/// The geometry of one texture.
struct SubMesh {
    std::vector<engine::Vec3> VertexList;
    std::vector<int> IndexList;
    std::vector<engine::Vec2> TexCoords;
    std::vector<engine::Color> Colors;

    int vertexCount() const { return static_cast<int>(VertexList.size()); }
    void AddVertex(engine::Vec3 v, engine::Vec2 uv, engine::Color color);
    void AddTriangle(int a, int b, int c);
};

/// Material k draws sub-mesh k.
struct CardMesh {
    std::vector<engine::SharedMaterial> Materials;
    std::deque<SubMesh> MeshList;  // a deque, so that adding one leaves references to the others good

    SubMesh& NewSubMesh(engine::SharedMaterial mat);

    std::vector<engine::Vec3> GetCombinedVertices() const;
    std::vector<engine::Vec2> GetCombinedTexCoords() const;
    std::vector<engine::Color> GetCombinedColors() const;
    /// Each sub-mesh's triangles, as indices into the combined lists.
    std::vector<std::vector<int>> GetCombinedTriangles() const;
};

/// A point of a shape, 0..1 from its lower left corner.
engine::Vec2 UV(const CardShape& shape, float tu, float tv);
/// A white vertex at the point `uv` of a shape.
void VertexUV(SubMesh& data, const CardShape& shape, engine::Vec3 pos, engine::Vec2 uv);

/// An upright rectangle that reaches `size` each way from `pos`.
void Square(SubMesh& data, const CardShape& shape, engine::Vec3 pos, engine::Vec2 size, engine::Color color);
/// A quad with the shape's top left at `v0`. Both flips together turn the shape upside down.
void Square4(SubMesh& data, const CardShape& shape, engine::Vec3 v0, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3,
             engine::Color color = engine::kWhite, bool vflip = false, bool hflip = false);
/// A quad as a fan around `v4`, which lies between `v3` and `v0`, so that it meets two quads there without a crack.
/// The shape's bottom left is at `v0`, or with `flip` its top left.
void Square5(SubMesh& data, const CardShape& shape, engine::Vec3 v0, engine::Vec3 v1, engine::Vec3 v2, engine::Vec3 v3,
             engine::Vec3 v4, engine::Color color = engine::kWhite, bool flip = false);
/// A quarter of an ellipse around `v0`, from `v1` through `smooth` more points to `v2`.
void BuildCorner3(SubMesh& data, const CardShape& shape, engine::Vec3 v0, engine::Vec3 v1, engine::Vec3 v2, int smooth);

}  // namespace pieces
