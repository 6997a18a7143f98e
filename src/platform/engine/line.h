#pragma once

#include "platform/engine/renderer.h"

#include <array>

namespace engine {

/// A straight line in the colour of its material, with soft edges and round ends, so that segments join.
class LineRenderer final : public Renderer {
public:
    /// In the world; the object's own pose plays no part.
    std::array<Vec3, 2> points{};
    float startWidth = 1;
    float endWidth = 1;

    void draw(const DrawContext& context) const override;
};

}  // namespace engine
