/*
 * Answers the "OnClick" message by loading a scene, and does nothing if it has neither a level
 * name nor a selected control.
 */
#include "platform/gui/scene_link.h"

#include "platform/engine/runtime.h"

namespace gui {

using namespace engine;

void SceneLink::OnClick()
{
    if (!LevelName.empty()) {
        loadScene(LevelName);
    } else if (SelectedControl) {
        loadScene(SelectedControl->object().name);
    }
}

const MessageTable& SceneLink::messages() const
{
    static const MessageTable table{{"OnClick", &SceneLink::OnClick}};
    return table;
}

}  // namespace gui
