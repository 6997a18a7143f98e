// Panels and buttons: ordinary objects under a canvas, drawn by the ordinary renderers.
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/component.h"
#include "platform/engine/control.h"

#include <functional>
#include <optional>

namespace engine {

class Gui;
class Input;

/// Puts its object's descendants on the screen above the cameras, in the order of the tree. Their unit is
/// the design pixel, from the top left with y downwards.
class Canvas final : public Component {
public:
    enum class Kind {
        Normal,   // beneath the immediate-mode GUI
        Overlay,  // above it
        Modal,    // above it, and while it is active nothing else gets any input
    };

    explicit Canvas(int drawingOrder = 0, Kind canvasKind = Kind::Normal) : order(drawingOrder), kind(canvasKind) {}

    int order;
    Kind kind;

    bool isOverlay() const { return kind != Kind::Normal; }

    /// The live canvases, back to front.
    static std::vector<Canvas*> inDrawingOrder();

private:
    void onCreate() override;
};

/// An area of a canvas that takes presses, and keeps them from all that lies beneath it.
/// Points are design pixels of the canvas.
class PressArea : public Component {
public:
    explicit PressArea(Vec2 areaSize, std::string name = {}) : size(areaSize), controlName(std::move(name)) {}

    /// Around the object's position.
    Vec2 size;
    /// Empty for an area that only blocks.
    std::string controlName;

    virtual bool contains(Vec2 point) const;

protected:
    friend class Ui;

    virtual void onPress(Vec2 /*point*/) {}
    /// In every frame between the press and its end.
    virtual void onDrag(Vec2 /*point*/) {}
    /// `inside` is false if the press was cancelled or ended elsewhere.
    virtual void onRelease(Vec2 /*point*/, bool /*inside*/) {}
};

class Button final : public PressArea {
public:
    Button(Vec2 areaSize, std::string name, std::function<void()> action)
        : PressArea(areaSize, std::move(name)), onClick(std::move(action))
    {
    }

    /// Runs when a press ends inside the button.
    std::function<void()> onClick;
    /// Shown by the object's sprite renderer while the button is held.
    Image pressedImage;
    const SoundClip* pressSound = nullptr;
    /// On a modal canvas, the back key clicks this button.
    bool answersBackKey = false;

private:
    void onPress(Vec2 point) override;
    void onRelease(Vec2 point, bool inside) override;

    Image restingImage_;
};

/// The engine's part: it hands each press to the area on top.
class Ui {
public:
    void route(Input& input, const Gui& gui);

    static bool hasModal();
    /// Whether a press at a screen point, from the top left, would be taken by the UI.
    static bool covers(Vec2 screenPoint);
    /// Appends the named areas that a press would reach, topmost first.
    static void listControls(std::vector<Control>& controls, const Gui& gui);

private:
    Ref<PressArea> held_;
};

}  // namespace engine
