/*
 * Hands a text to the draw list with a screen origin and two axes taken from its object's matrix,
 * so that it turns and scales with the object while its lengths stay in design pixels.
 */
#include "platform/engine/text.h"

namespace engine {

TextStyle tinted(TextStyle style, Color tint)
{
    style.color = style.color * tint;
    if (style.shade) {
        style.shade = *style.shade * tint;
    }
    style.outlineColor = style.outlineColor.faded(tint.a);
    return style;
}

void Text::draw(const DrawContext& context) const
{
    // `yDown` enters `.down` twice: with no rotation and a screen scale of 2, both 1 and -1 give
    // (0, 2).
    const Vec2 flip = Vec2{1, context.yDown} * context.screenScale;
    const Placement placement{
        .origin = project(context.localToScreen(), Vec3{0}, {}, kWhite).onScreen(),
        .right = Vec2{context.localToWorld[0]} * flip,
        .down = Vec2{context.localToWorld[1]} * flip * context.yDown,
    };
    // The box starts left of the origin by the aligned share: a width of 200 starts at -100 for
    // Centre and at -200 for Right.
    context.list.addText({
        .text = text,
        .style = tinted(style, materialColor().faded(context.opacity)),
        .box = {-maxWidth * alignmentOf(style.align).x, 0, maxWidth, 0},
        .placement = placement,
        .sharpScale = context.screenScale,
    });
}

}  // namespace engine
