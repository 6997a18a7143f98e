/*
 * Shows the button's control when GameFinished arrives by name; the message table ties that name
 * and OnClick to their handlers.
 */
#include "bonus/memory/load_level_button.h"

namespace Memory {

using namespace engine;

void LoadLevelButton::GameFinished()
{
    object().require<gui::Control>().show();
}

const MessageTable& LoadLevelButton::messages() const
{
    static const MessageTable table{{"OnClick", &LoadLevelButton::OnClick},
                                    {"GameFinished", &LoadLevelButton::GameFinished}};
    return table;
}

}  // namespace Memory
