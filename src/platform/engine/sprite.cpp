/*
 * Lays sprites, plain rectangles and screen tints into the draw list. A sprite's box is measured
 * in image pixels around its pivot, y downwards; bounds and draw share that box and then scale it
 * to units.
 */
#include "platform/engine/sprite.h"

#include "platform/engine/object.h"

namespace engine {

Mat4 pixelsToUnits(const Sprite& sprite, float yDown)
{
    // With 100 pixels per unit and `yDown` at -1, pixel (50, 20) lands at (0.5, -0.2).
    return scaling({Vec2{1, yDown} / sprite.pixelsPerUnit, 1});
}

Rect SpriteRenderer::area() const
{
    const Vec2 size = stretchedSize.value_or(sprite.image.size());
    return Rect::at(-sprite.pivot * size, size);
}

Bounds SpriteRenderer::bounds() const
{
    // Takes the whole box, whatever `fillAmount` is.
    const Rect pixels = area();
    const Bounds local{{pixels.centre() * Vec2{1, -1} / sprite.pixelsPerUnit, 0},
                       {pixels.size() / sprite.pixelsPerUnit, 0}};
    return local.transformed(object().matrix());
}

void SpriteRenderer::draw(const DrawContext& context) const
{
    Rect shown = area();
    Image image = sprite.image;
    // Box and image region shrink by the same share, so a bar is cut off at the right and not
    // squeezed.
    shown.width *= clamp01(fillAmount);
    image.region.width *= clamp01(fillAmount);
    context.list.addImage(context.localToScreen() * pixelsToUnits(sprite, context.yDown), shown, image,
                          (color * materialColor()).faded(context.opacity));
}

void Fill::draw(const DrawContext& context) const
{
    context.list.addFill(context.localToScreen(), Rect::around({0, 0}, size), color.faded(context.opacity));
}

void Veil::draw(const DrawContext& context) const
{
    context.list.tintAll(kWhite.towards(tint, context.opacity));
}

}  // namespace engine
