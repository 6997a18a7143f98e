#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

/// Lights the vertices of meshes whose material is Shader::Lit. It shines along its object's +z.
class Light final : public Component {
public:
    enum class Kind { Directional, Point, Spot };

    Kind kind = Kind::Directional;
    Color color = kWhite;
    float intensity = 1;
    float range = 10;      // of a point or spot light, in units
    float spotAngle = 30;  // across the whole cone

    /// The red, green and blue that this light adds to a surface.
    Vec3 shineOn(Vec3 point, Vec3 normal) const;
};

}  // namespace engine
