/*
 * Draws placeholder adverts and hands the two drawing functions out as one adverts::Look. Both
 * take the object to draw on and the caption to show. The banner returns nothing, while the card
 * gives back its Close button, so that the caller can tie the closing to it.
 */
#include "scenes/advert_look.h"

#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"

namespace scenes {
namespace {

using namespace engine;

TextStyle captionStyle(float size)
{
    return {.size = size, .color = Color::hex(0xC9B8EE)};
}

void drawBanner(Object& root, const std::string& caption)
{
    const Stage stage = Stage::canvas(root);
    stage.picture("Ground", image("adverts/banner"), {240, 775});
    stage.text("Label", "Advertisement", bodyStyle(17), {240, 768});
    stage.text("Caption", caption, captionStyle(13), {240, 785});
}

Button& drawCard(Object& root, const std::string& caption)
{
    const Stage stage = Stage::canvas(root);
    stage.picture("Ground", image("adverts/card"));
    stage.text("Label", "Advertisement", headingStyle(44), {240, 412});
    stage.text("Note", "An advert would appear here.", bodyStyle(21), {240, 464});
    stage.text("Caption", caption, captionStyle(16), {240, 494});
    return addButton(stage, {.name = "Close", .label = "Close", .at = {240, 596}, .size = {210, 62}}, {});
}

}  // namespace

adverts::Look advertLook()
{
    // The order counts: the banner's function fills the first member and the card's the second.
    return {drawBanner, drawCard};
}

}  // namespace scenes
