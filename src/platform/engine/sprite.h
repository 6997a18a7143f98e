#pragma once

#include "platform/engine/renderer.h"

#include <optional>

namespace engine {

/// An image with a size in the world. The defaults suit a canvas, whose unit is the design pixel.
struct Sprite {
    Image image{};
    Vec2 pixelsPerUnit{1};
    /// The point that lies on the object's position, 0..1 from the image's top left.
    Vec2 pivot{0.5F};

    explicit operator bool() const { return static_cast<bool>(image); }
    /// In units, before the object's scale.
    Vec2 size() const { return image.size() / pixelsPerUnit; }
    bool operator==(const Sprite&) const = default;
};

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite& shown) : sprite(shown) {}

    Sprite sprite;
    Color color = kWhite;
    /// Draws the image at this many design pixels in place of its own; for nine-patches.
    std::optional<Vec2> stretchedSize;
    /// How much of the image shows, from its left edge; for bars.
    float fillAmount = 1;

    /// The box that the sprite takes up in the world.
    Bounds bounds() const;

    void draw(const DrawContext& context) const override;

private:
    /// In design pixels around the pivot.
    Rect area() const;
};

/// A rectangle of plain colour around its object's position.
class Fill final : public Renderer {
public:
    Fill(Vec2 units, Color paint) : size(units), color(paint) {}

    Vec2 size;
    Color color;

    void draw(const DrawContext& context) const override;
};

/// Dims the whole screen behind its object. It tints what is drawn before it, and so fills no pixel of its own.
class Veil final : public Renderer {
public:
    explicit Veil(Color opaqueTint) : tint(opaqueTint) {}

    Color tint;

    void draw(const DrawContext& context) const override;
};

/// Takes a sprite's design pixels, y downwards, to its object's space.
Mat4 pixelsToUnits(const Sprite& sprite, float yDown);

}  // namespace engine
