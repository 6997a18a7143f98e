#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/text_style.h"

#include <map>
#include <string>

namespace engine {

/// The look of one kind of immediate-mode control. Lengths are in the GUI's current units.
struct GuiStyle {
    Image background{};
    /// While a button is held, or a text field has the focus.
    Image activeBackground{};
    TextStyle text{};
    /// Between the edge and the text or picture.
    Vec2 padding{0};
    /// If above 0, it replaces the height of every rectangle that the style is drawn in.
    float fixedHeight = 0;
};

struct GuiSkin {
    GuiStyle label{};
    GuiStyle button{};
    GuiStyle box{};
    GuiStyle textField{};
    GuiStyle slider{};
    GuiStyle sliderThumb{};
    std::map<std::string, GuiStyle, std::less<>> named{};
    const SoundClip* pressSound = nullptr;

    /// The style of that name; "Box", and any name that the skin lacks, gives `box`.
    const GuiStyle& style(std::string_view name) const
    {
        const auto found = named.find(name);
        return found != named.end() ? found->second : box;
    }
};

}  // namespace engine
