/*
 * Holds the arithmetic behind the colours, rectangles, boxes and transforms declared in the
 * header. The functions keep no state, and the matrix and rotation helpers are thin layers over
 * glm that fix its conventions for the engine.
 */
#include "platform/engine/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Color Color::towards(const Color& other, float share) const
{
    return {interpolate(r, other.r, share), interpolate(g, other.g, share), interpolate(b, other.b, share), a};
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 from = glm::max(corner(), other.corner());
    const Vec2 to = glm::min(corner() + size(), other.corner() + other.size());
    // Rectangles that do not meet give a size of 0 and not a negative one.
    return at(from, glm::max(to - from, Vec2{0}));
}

Bounds Bounds::transformed(const Mat4& matrix) const
{
    // Absolute values add up how far each turned axis reaches: a box of size 2, 4, 6 turned 90
    // degrees about z becomes 4, 2, 6.
    const auto reach = [&](int axis) { return glm::abs(Vec3{matrix[axis]}) * size[axis]; };
    return {transformPoint(matrix, centre), reach(0) + reach(1) + reach(2)};
}

bool Bounds::overlaps(const Bounds& other) const
{
    // Compares doubled centre distances with the summed sizes, which saves halving both. Boxes
    // that just touch overlap.
    return glm::all(glm::lessThanEqual(2.0F * glm::abs(centre - other.centre), size + other.size));
}

float clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

float moveTowards(float value, float target, float step)
{
    // With a step of 2 towards 10, 5 gives 7 and 9 gives 10, without overshooting.
    return std::abs(target - value) <= step ? target : value + std::copysign(step, target - value);
}

std::int32_t saturateToInt(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamping has to come before the cast, as converting a value out of range is undefined.
    // Not-a-number is caught first because clamping would let it through.
    return std::isnan(value) ? 0 : static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float radians(float degrees)
{
    return glm::radians(degrees);
}

Quat eulerAngles(float x, float y, float z)
{
    // The rightmost factor acts first.
    return glm::angleAxis(radians(y), Vec3{0, 1, 0}) * glm::angleAxis(radians(x), Vec3{1, 0, 0}) *
           glm::angleAxis(radians(z), Vec3{0, 0, 1});
}

Mat4 translation(Vec3 offset)
{
    return glm::translate(Mat4{1}, offset);
}

Mat4 scaling(Vec3 factor)
{
    return glm::scale(Mat4{1}, factor);
}

Vec3 transformPoint(const Mat4& matrix, Vec3 point)
{
    return Vec3{matrix * Vec4{point, 1}};
}

}  // namespace engine
