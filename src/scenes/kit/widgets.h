// The buttons, dialogs and GUI skin that all scenes share.
#pragma once

#include "scenes/kit/stage.h"

namespace scenes {

enum class ButtonColor { Green, Gold, Plum, Red };

/// Nine-patches of a button at rest and pressed.
struct ButtonFaces {
    engine::Image up;
    engine::Image down;
};

ButtonFaces buttonFaces(ButtonColor color);
/// A nine-patch for a dialog's ground.
engine::Image panelImage();
/// A nine-patch for a read-out.
engine::Image plateImage();
const engine::SoundClip* clickSound();

struct ButtonLayout {
    /// The operation that the button calls.
    std::string name;
    std::string label;
    engine::Vec2 at;
    engine::Vec2 size{170, 56};
    ButtonColor color = ButtonColor::Green;
};

/// Adds a labelled button to a canvas.
engine::Button& addButton(const Stage& stage, const ButtonLayout& layout, std::function<void()> action);

/// An action that calls an operation of a component, if that is still there.
template <class T>
std::function<void()> calling(T& component, void (T::*operation)())
{
    return [target = engine::Ref<T>{component}, operation] {
        if (target) {
            (target.get()->*operation)();
        }
    };
}

struct Dialog {
    /// Inactive at first; activating it pops the dialog up.
    engine::Object& root;
    Stage content;
};

/// Adds a framed panel under a heading to a canvas, over a backdrop that dims the screen and takes its presses.
Dialog addDialog(const Stage& stage, std::string name, std::string heading, engine::Rect area);

/// Makes a camera on a new root object.
engine::Camera& addCamera(std::string name, engine::Vec3 position, engine::Quat rotation = engine::kNoRotation);

/// Plays a loop for as long as `owner` lives.
engine::SoundSource& addMusic(engine::Object& owner, std::string_view name, float volume);

/// The immediate-mode GUI in the game's look. Its "Box" draws nothing.
engine::GuiSkin orchardSkin();
/// Makes `skin` the one that this scene's GUI steps start with.
void useSkin(engine::GuiSkin skin);

}  // namespace scenes
