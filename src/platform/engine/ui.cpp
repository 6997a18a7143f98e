/*
 * Finds the press area that a pointer press belongs to and carries it through press, drag and
 * release. Each query collects the reachable areas afresh from the live canvases, so hidden areas
 * and those beneath a modal canvas drop out at once. Between calls, `Ui` keeps just the held area,
 * which gets the drags and the release wherever the pointer has gone.
 */
#include "platform/engine/ui.h"

#include "platform/engine/engine.h"
#include "platform/engine/sprite.h"

#include <algorithm>

namespace engine {
namespace {

// Lists a parent before its children, as they are drawn. An inactive or fully transparent object
// hides its whole subtree, while a disabled area drops out alone and its children still count.
void collectAreas(const Object& object, std::vector<PressArea*>& found)
{
    if (!object.isActive() || object.opacity <= 0) {
        return;
    }
    if (auto* area = object.get<PressArea>(); area != nullptr && area->enabled) {
        found.push_back(area);
    }
    for (const Object* child : object.children()) {
        collectAreas(*child, found);
    }
}

/// The areas that can be pressed now, topmost first.
std::vector<PressArea*> reachableAreas()
{
    std::vector<PressArea*> areas;
    for (const Canvas* canvas : Canvas::inDrawingOrder()) {
        if (canvas->kind == Canvas::Kind::Modal) {
            // Forgets all that was collected from the canvases beneath.
            areas.clear();
        }
        collectAreas(canvas->object(), areas);
    }
    std::ranges::reverse(areas);
    return areas;
}

PressArea* areaAt(Vec2 point)
{
    const std::vector<PressArea*> areas = reachableAreas();
    const auto found = std::ranges::find_if(areas, [&](const PressArea* area) { return area->contains(point); });
    return found != areas.end() ? *found : nullptr;
}

/// The area that takes a press at a screen point. A GUI control keeps it from all but a modal canvas.
PressArea* areaPressedAt(Vec2 screenPoint, const Gui& gui)
{
    return Ui::hasModal() || !gui.hasControlAt(screenPoint) ? areaAt(screenPoint / designToScreen()) : nullptr;
}

void clickBackButton()
{
    for (PressArea* area : reachableAreas()) {
        if (const auto* button = dynamic_cast<Button*>(area); button != nullptr && button->answersBackKey) {
            playSound(button->pressSound);
            button->onClick();
            return;
        }
    }
}

}  // namespace

std::vector<Canvas*> Canvas::inDrawingOrder()
{
    std::vector<Canvas*> canvases = world().findComponents<Canvas>();
    // Kind outweighs order: a Modal of order 0 lies above an Overlay of order 99. The sort is
    // stable, so equal canvases stay in the order in which they were enrolled.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return std::pair{canvas->kind, canvas->order}; });
    return canvases;
}

void Canvas::onCreate()
{
    // A canvas belongs to the screen, wherever in the world the object that carries it was put.
    object().setPosition(Vec3{0});
    object().setRotation(kNoRotation);
}

bool PressArea::contains(Vec2 point) const
{
    // The point is taken into the object's space, so the area follows the object's scale and
    // rotation.
    return Rect::around({0, 0}, size).contains(object().toLocal({point, 0}));
}

void Button::onPress(Vec2 /*point*/)
{
    playSound(pressSound);
    if (auto* renderer = object().get<SpriteRenderer>(); renderer != nullptr && pressedImage) {
        // Kept for the release. Without a renderer or a pressed image it stays empty, which tells
        // `onRelease` that there is nothing to put back.
        restingImage_ = std::exchange(renderer->sprite.image, pressedImage);
    }
}

void Button::onRelease(Vec2 /*point*/, bool inside)
{
    if (restingImage_) {
        object().require<SpriteRenderer>().sprite.image = std::exchange(restingImage_, {});
    }
    // Comes after the image is restored, so the action finds the button at rest.
    if (inside) {
        onClick();
    }
}

void Ui::route(Input& input, const Gui& gui)
{
    const Pointer pointer = input.pointer();
    const Vec2 point = pointer.position / designToScreen();
    const bool back = input.backWentDown();
    // Settled before the press is handed on: a modal canvas that this press opens does not get the
    // back key of the same frame. The canvases are searched only when there is input to withhold.
    const bool modal = (pointer.pressed || back || !input.typedText().empty()) && hasModal();
    if (modal) {
        input.takeAll();
    }

    if (pointer.pressed) {
        held_ = areaPressedAt(pointer.position, gui);
        if (held_) {
            input.takePress();
            held_->onPress(point);
        }
    } else if (held_ && pointer.released) {
        // Emptied before the call, so the hold is over by the time the handler runs.
        PressArea& area = *std::exchange(held_, nullptr);
        // The area must still be the topmost one at the point; a release where another area has
        // come to cover it counts as outside.
        area.onRelease(point, !pointer.cancelled && areaAt(point) == &area);
    } else if (held_) {
        held_->onDrag(point);
    }

    if (modal && back) {
        clickBackButton();
    }
}

bool Ui::hasModal()
{
    // Modal is the highest kind and sorts last, so looking at the last canvas is enough.
    const std::vector<Canvas*> canvases = Canvas::inDrawingOrder();
    return !canvases.empty() && canvases.back()->kind == Canvas::Kind::Modal;
}

bool Ui::covers(Vec2 screenPoint)
{
    return hasModal() || areaAt(screenPoint / designToScreen()) != nullptr;
}

void Ui::listControls(std::vector<Control>& controls, const Gui& gui)
{
    for (const PressArea* area : reachableAreas()) {
        const Vec2 centre = Vec2{area->object().position()} * designToScreen();
        // Pressing is tried at the centre only: an area covered there is left out even if its
        // edges are free.
        if (!area->controlName.empty() && areaPressedAt(centre, gui) == area) {
            controls.push_back({area->controlName, centre});
        }
    }
}

}  // namespace engine
