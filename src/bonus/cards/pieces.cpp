/*
 * Builds card geometry in one SubMesh per material and joins them into the lists of a single mesh.
 * The shape functions append to the SubMesh they are given and number their triangles from its
 * vertex count at entry, so pieces can share a SubMesh. The combined getters walk the sub-meshes
 * in the same order, which keeps positions, texture coordinates, colours and indices in step.
 */
#include "bonus/cards/pieces.h"

#include <cmath>
#include <numbers>

namespace pieces {
namespace {

using namespace engine;

template <class T>
std::vector<T> combined(const std::deque<SubMesh>& subMeshes, std::vector<T> SubMesh::*list)
{
    std::vector<T> all;
    for (const SubMesh& subMesh : subMeshes) {
        all.insert(all.end(), (subMesh.*list).begin(), (subMesh.*list).end());
    }
    return all;
}

void addCorners(SubMesh& data, CardShape shape, const std::array<Vec3, 4>& corners, Color color, bool vflip, bool hflip)
{
    // The shape is a by-value copy, so swapping its bounds mirrors the picture without touching
    // the caller's shape or the corner positions.
    if (vflip) {
        std::swap(shape.Min.y, shape.Max.y);
    }
    if (hflip) {
        std::swap(shape.Min.x, shape.Max.x);
    }
    data.AddVertex(corners[0], shape.UV0(), color);
    data.AddVertex(corners[1], shape.UV1(), color);
    data.AddVertex(corners[2], shape.UV2(), color);
    data.AddVertex(corners[3], shape.UV3(), color);
}

}  // namespace

void SubMesh::AddVertex(Vec3 v, Vec2 uv, Color color)
{
    VertexList.push_back(v);
    TexCoords.push_back(uv);
    Colors.push_back(color);
}

void SubMesh::AddTriangle(int a, int b, int c)
{
    IndexList.insert(IndexList.end(), {a, b, c});
}

SubMesh& CardMesh::NewSubMesh(SharedMaterial mat)
{
    Materials.push_back(std::move(mat));
    return MeshList.emplace_back();
}

std::vector<Vec3> CardMesh::GetCombinedVertices() const
{
    return combined(MeshList, &SubMesh::VertexList);
}

std::vector<Vec2> CardMesh::GetCombinedTexCoords() const
{
    return combined(MeshList, &SubMesh::TexCoords);
}

std::vector<Color> CardMesh::GetCombinedColors() const
{
    return combined(MeshList, &SubMesh::Colors);
}

std::vector<std::vector<int>> CardMesh::GetCombinedTriangles() const
{
    std::vector<std::vector<int>> triangles;
    int verticesBefore = 0;
    for (const SubMesh& subMesh : MeshList) {
        // The index list is copied first, so the sub-mesh keeps its own numbering. If the first
        // sub-mesh has 4 vertices, index 2 of the second becomes 6.
        for (int& index : triangles.emplace_back(subMesh.IndexList)) {
            index += verticesBefore;
        }
        verticesBefore += subMesh.vertexCount();
    }
    return triangles;
}

Vec2 UV(const CardShape& shape, float tu, float tv)
{
    return {interpolate(shape.Min.x, shape.Max.x, tu), interpolate(shape.Min.y, shape.Max.y, tv)};
}

void VertexUV(SubMesh& data, const CardShape& shape, Vec3 pos, Vec2 uv)
{
    data.AddVertex(pos, UV(shape, uv.x, uv.y), kWhite);
}

void Square(SubMesh& data, const CardShape& shape, Vec3 pos, Vec2 size, Color color)
{
    const Vec3 right{size.x, 0, 0};
    const Vec3 up{0, size.y, 0};
    Square4(data, shape, pos - right + up, pos + right + up, pos + right - up, pos - right - up, color);
}

void Square4(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Color color, bool vflip,
             bool hflip)
{
    // Taken before the corners are added, because the count moves on by four with them.
    const int n = data.vertexCount();
    addCorners(data, shape, {v0, v1, v2, v3}, color, vflip, hflip);
    data.AddTriangle(n, n + 1, n + 2);
    data.AddTriangle(n, n + 2, n + 3);
}

void Square5(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3, Vec3 v4, Color color, bool flip)
{
    const int n = data.vertexCount();
    addCorners(data, shape, {v0, v1, v2, v3}, color, !flip, false);
    data.AddVertex(v4, UV(shape, 0, 0.5F), color);
    // The triangles cover the edges v0-v1, v1-v2 and v2-v3. The edge from v3 to v0 gets none, as
    // the centre v4 lies there.
    for (int side = 0; side < 3; ++side) {
        data.AddTriangle(n + 4, n + side, n + side + 1);
    }
}

void BuildCorner3(SubMesh& data, const CardShape& shape, Vec3 v0, Vec3 v1, Vec3 v2, int smooth)
{
    const int centre = data.vertexCount();
    VertexUV(data, shape, v0, {0, 0});
    VertexUV(data, shape, v1, {0, 1});
    VertexUV(data, shape, v2, {1, 0});

    int previous = centre + 1;
    for (int i = 0; i <= smooth; ++i) {
        // The last pass ends on v2, which is already stored, so a `smooth` of 0 gives one plain
        // triangle.
        int next = centre + 2;
        if (i < smooth) {
            // With `smooth` 2 the extra points stand at 30 and 60 degrees from v1. The sine and
            // cosine serve both as position weights and as texture coordinates, so the picture
            // follows the arc.
            const float angle = std::numbers::pi_v<float> / 2 / (smooth + 1) * (i + 1);
            const Vec2 along{std::sin(angle), std::cos(angle)};
            next = data.vertexCount();
            VertexUV(data, shape, v0 + (v2 - v0) * along.x + (v1 - v0) * along.y, along);
        }
        data.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace pieces
