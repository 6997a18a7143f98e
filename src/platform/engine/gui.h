#pragma once

#include "platform/engine/control.h"
#include "platform/engine/draw_list.h"
#include "platform/engine/gui_skin.h"
#include "platform/engine/input.h"

#include <optional>

namespace engine {

/// The immediate-mode GUI: a component's GUI step draws a control and learns in the same call whether it was
/// used. It runs once or twice a frame, with or without a window. A press also reaches the world beneath.
///
/// Rectangles count from the top left of the screen, or of the open group, and are multiplied by the scale.
/// Each step starts with the scene's skin, a scale of 1 and white colours.
class Gui {
public:
    /// Tints everything; the other two tint only backgrounds, and only texts and pictures.
    Color color = kWhite;
    Color backgroundColor = kWhite;
    Color contentColor = kWhite;

    /// What each step starts with. A scene load resets it, and scenes that use the GUI fill it.
    GuiSkin sceneSkin;

    GuiSkin& skin() { return *skin_; }
    /// For the rest of this step.
    void useSkin(GuiSkin& skin) { skin_ = &skin; }
    void setScale(Vec2 scale) { scale_ = scale; }

    /// Where the pointer is, in the units of rectangles.
    Vec2 pointer() const;

    void label(Rect area, std::string_view text) { box(area, text, skin().label); }
    /// Shows a picture as large as fits.
    void label(Rect area, const Image& picture);
    /// A style's background with a text on it.
    void box(Rect area, std::string_view text, const GuiStyle& style);
    /// Stretches a picture over `area`.
    void picture(Rect area, const Image& image);

    /// True in the frame in which a press on it ends on it.
    bool button(Rect area, std::string_view text);
    bool button(Rect area, const Image& picture, std::string_view controlName);
    /// Gives the new value.
    float horizontalSlider(Rect area, float value, float left, float right);
    /// Edits `text`, which gets no control characters and at most `maxLength` characters. The field has the
    /// focus from its first appearance, unless another has it.
    void textField(Rect area, std::string& text, std::size_t maxLength);

    /// Draws a box, and until endGroup() makes its corner the origin and clips to it.
    void beginGroup(Rect area, const GuiStyle& style = {});
    void endGroup();

    // The engine's part.
    void beginPass(const Pointer& pointer, std::string_view typed, Vec2 screenSize);
    void beginStep();
    void endPass();
    void reset();
    const DrawList& drawing() const { return drawing_; }
    /// At a screen point from the top left, as of the last pass.
    bool hasControlAt(Vec2 point) const;
    bool hasFocusedField() const { return focused_.has_value(); }
    /// Appends the controls of the last pass, but for those whose centre a later one covers.
    void listControls(std::vector<Control>& controls) const;

private:
    struct Group {
        Vec2 origin{0};  // before the scale
        Rect clip{};     // screen pixels
    };

    struct Shown {
        std::string name;
        Rect area;  // screen pixels; a control is known from frame to frame by its place
    };

    struct Use {
        Rect place;
        bool held = false;
        bool clicked = false;
    };

    Use offer(Rect area, std::string_view name);
    bool buttonFrame(Rect area, std::string_view name);
    Mat4 toScreen() const;
    void drawBackground(Rect area, const GuiStyle& style, bool active);
    void drawText(Rect area, std::string_view text, const GuiStyle& style, bool caret = false);

    GuiSkin* skin_ = &sceneSkin;
    Vec2 scale_{1};
    std::vector<Group> groups_{Group{}};
    DrawList drawing_;
    std::vector<Shown> shown_;

    Pointer pointer_;
    std::string typed_;
    std::optional<Rect> held_;
    std::optional<Rect> focused_;
};

}  // namespace engine
