/*
 * Keeps a knob's rotation and writes the rest of 100 to a label, if there is one: 25 shows as
 * "75.00%".
 */
#include "bonus/wheel_dice_board/volume_setting.h"

using namespace engine;

void VolumeSetting::setKnobRotation(float rotation)
{
    knobRotation = rotation;
    if (!label) {
        label = object().get<gui::Label>();
    }
    if (label) {
        label->text = toFixed(100 - rotation, 2) + "%";
    }
}
