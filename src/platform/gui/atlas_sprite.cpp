/*
 * Looks its image up by name at each draw, so a new name or atlas shows at once, and centres it on
 * the object at one unit per pixel.
 */
#include "platform/gui/atlas_sprite.h"

namespace gui {

using namespace engine;

void AtlasSprite::draw(const DrawContext& context) const
{
    if (atlas && atlas->contains(spriteName)) {
        const Image& image = atlas->at(spriteName);
        context.list.addImage(context.localToScreen(), Rect::around({0, 0}, image.size()), image,
                              kWhite.faded(context.opacity));
    }
}

}  // namespace gui
