/*
 * Computes the diffuse light that one light adds at a point, from its kind, distance and angle to
 * the surface.
 */
#include "platform/engine/light.h"

#include "platform/engine/object.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 Light::shineOn(Vec3 point, Vec3 normal) const
{
    const Vec3 forward = object().rotation() * Vec3{0, 0, 1};
    Vec3 direction = forward;
    float strength = intensity;
    if (kind != Kind::Directional) {
        const Vec3 offset = point - object().position();
        // The lower limit avoids a division by zero when the point lies at the light itself.
        const float distance = std::max(glm::length(offset), 1e-4F);
        direction = offset / distance;
        // Fades linearly: with a range of 10, a point 4 away gets 0.6 of the intensity.
        strength *= clamp01(1 - distance / range);
    }
    if (kind == Kind::Spot && glm::dot(direction, forward) < std::cos(radians(spotAngle / 2))) {
        return Vec3{0};
    }
    return Vec3{color.r, color.g, color.b} * strength * std::max(glm::dot(normal, -direction), 0.0F);
}

}  // namespace engine
