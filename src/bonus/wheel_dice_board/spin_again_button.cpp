/*
 * Answers the click message by rearming the wheel and then hiding the control; without a wheel, a
 * click does nothing.
 */
#include "bonus/wheel_dice_board/spin_again_button.h"

using namespace engine;

void SpinAgainButton::OnClick()
{
    if (wheelControl) {
        wheelControl->rearm();
        object().require<gui::Control>().hide();
    }
}

const MessageTable& SpinAgainButton::messages() const
{
    static const MessageTable table{{"OnClick", &SpinAgainButton::OnClick}};
    return table;
}
