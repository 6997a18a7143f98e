#pragma once

#include "platform/gui/control.h"

#include <string>

namespace gui {

/// Loads a scene when the control on its object is clicked.
class SceneLink : public engine::Component {
public:
    std::string LevelName;
    /// Stands in for an empty `LevelName`: the scene is the one named like this control's object.
    engine::Ref<Control> SelectedControl;

    void OnClick();

protected:
    const engine::MessageTable& messages() const override;
};

}  // namespace gui
