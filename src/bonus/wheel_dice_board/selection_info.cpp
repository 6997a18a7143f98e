/*
 * Shows the outcome of a spin in a panel that starts out transparent. The wheel's messages reach
 * the two handlers through the message table: a selection fades the panel in, fills it from the
 * chosen slice and stores the prize, and a deselection fades it out.
 */
#include "bonus/wheel_dice_board/selection_info.h"

#include "bonus/wheel_dice_board/wheel_icon.h"

using namespace engine;

void SelectionInfo::onFirstFrame()
{
    object().require<gui::Control>().setOpacity(0);
}

void SelectionInfo::OnControlSelected(Ref<gui::Wheel> /*container*/, Ref<gui::Control> child)
{
    fadeIn->play();
    object().require<SoundSource>().play();

    const Ref<gui::AtlasSprite> picture = child->object().getInChildren<gui::AtlasSprite>();
    auto& icon = object().child("Icon")->require<gui::AtlasSprite>();
    // The atlas is copied along with the name, since a sprite's name is looked up in its atlas.
    icon.atlas = picture->atlas;
    icon.spriteName = picture->spriteName;

    const auto& prize = child->object().require<WheelIcon>();
    wheelScore.setCoins(static_cast<float>(prize.Value));
    object().child("Description")->require<gui::Label>().text =
        prize.Description + " you win " + toText(prize.Value) + " coins";
    isDisplay = true;
}

void SelectionInfo::OnControlDeselected(Ref<gui::Wheel> /*container*/, Ref<gui::Control> /*child*/)
{
    // A deselection that comes before the first selection has no panel to fade out.
    if (isDisplay) {
        fadeOut->play();
    }
}

const MessageTable& SelectionInfo::messages() const
{
    // Built on the first call and then shared by all instances.
    static const MessageTable table{{"OnControlSelected", &SelectionInfo::OnControlSelected},
                                    {"OnControlDeselected", &SelectionInfo::OnControlDeselected}};
    return table;
}
