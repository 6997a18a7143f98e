#pragma once

#include "platform/engine.h"

namespace scenes {

/// All that lies within `radius` of a smaller cube, around the origin.
struct RoundedCube {
    float size = 1;
    float radius = 0;

    /// The corners of that smaller cube.
    std::array<engine::Vec3, 8> corners() const;
    /// For a picture of a die's six faces in a row, one pip first.
    engine::Mesh mesh() const;
};

/// Draws a line round its object's cube. It also hides the steps of the mesh's edge, which nothing else smooths.
class CubeOutline final : public engine::Renderer {
public:
    CubeOutline(const RoundedCube& cube, engine::Color color) : cube_(cube), color_(color) {}

    void draw(const engine::DrawContext& context) const override;

private:
    RoundedCube cube_;
    engine::Color color_;
};

/// Draws the shadow of its object's cube on the plane y = 0, fainter and softer the higher the cube is.
class CubeShadow final : public engine::Renderer {
public:
    CubeShadow(const RoundedCube& cube, engine::Color color, engine::Vec3 light)
        : cube_(cube), color_(color), light_(light)
    {
    }

    void draw(const engine::DrawContext& context) const override;

private:
    RoundedCube cube_;
    engine::Color color_;
    engine::Vec3 light_;
};

}  // namespace scenes
