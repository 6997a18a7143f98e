#pragma once

#include "platform/engine/object.h"

#include <string_view>

namespace gui {

/// Calls the operation `event` on the nearest object that has it, from `source` up through its parents.
/// Nobody has to be listening.
template <class... Args>
void raise(engine::Object& source, std::string_view event, Args... args)
{
    engine::Object* receiver = &source;
    while (receiver != nullptr && !receiver->trySend(event, args...)) {
        receiver = receiver->parent();
    }
}

/// Makes its object, with all beneath it, one element of the interface: a panel, a button, a slice of a wheel.
class Control : public engine::Component {
public:
    void setOpacity(float opacity) { object().opacity = opacity; }

    /// A hidden control is neither drawn nor pressed, but messages still reach it.
    void show() { object().setActive(true); }
    void hide() { object().setActive(false); }

    /// Raises "OnClick". This is the action to give to the engine::Button of a control.
    void click() { raise(object(), "OnClick"); }
};

}  // namespace gui
