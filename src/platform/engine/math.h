// Vectors, colours and rectangles.
//
// World space is left-handed: x right, y up, and an unrotated camera looks along +z. Pictures, the UI
// and the GUI count pixels from the top left instead. Angles are in degrees.
#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The screen that art and layouts are made for, in design pixels.
inline constexpr Vec2 kDesignSize{480, 800};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB, as the art writes it.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color faded(float opacity) const { return {r, g, b, a * opacity}; }
    /// A share of the way to another colour, with this one's alpha.
    Color towards(const Color& other, float share) const;
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kYellow{1, 0.9215686F, 0.01568628F, 1};

/// Given by its top left corner, with y downwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect at(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }
    static Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2.0F, size); }

    Vec2 corner() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return corner() + size() / 2.0F; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The edges belong to the rectangle.
    bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= bottom();
    }
    Rect moved(Vec2 offset) const { return at(corner() + offset, size()); }
    Rect scaled(Vec2 factor) const { return at(corner() * factor, size() * factor); }
    Rect inset(Vec2 margin) const { return at(corner() + margin, size() - 2.0F * margin); }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 centre{0};
    Vec3 size{0};

    /// The smallest axis-aligned box around this one after a transform.
    Bounds transformed(const Mat4& matrix) const;
    bool overlaps(const Bounds& other) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // of length 1
};

float clamp01(float value);

/// Interpolates with `fraction` clamped to 0..1.
template <class T>
T interpolate(const T& from, const T& to, float fraction)
{
    return from + (to - from) * clamp01(fraction);
}

/// Steps by at most `step`, and lands on `target` exactly.
float moveTowards(float value, float target, float step);

/// Drops the fraction. What does not fit gives the nearest limit, and not-a-number gives 0.
std::int32_t saturateToInt(double value);

float radians(float degrees);

/// A turn about z, then x, then y.
Quat eulerAngles(float x, float y, float z);

Mat4 translation(Vec3 offset);
Mat4 scaling(Vec3 factor);
Vec3 transformPoint(const Mat4& matrix, Vec3 point);

}  // namespace engine
