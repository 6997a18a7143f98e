/*
 * Turns the object tree into one frame's draw list. collect() walks the tree once and records each
 * enabled renderer with the state it inherits. Each camera then draws its own layer from that
 * record, sorted by order and remoteness, while canvas content skips the cameras and keeps tree
 * order. Later entries cover earlier ones, so the sequence of cameras, plain canvases, GUI and
 * overlays decides what ends up on top.
 */
#include "platform/engine/compositor.h"

#include "platform/engine/camera.h"
#include "platform/engine/light.h"
#include "platform/engine/renderer.h"
#include "platform/engine/runtime.h"
#include "platform/engine/ui.h"
#include "platform/engine/world.h"

#include <algorithm>

namespace engine {
namespace {

/// What an object inherits from its ancestors.
struct Inherited {
    Mat4 matrix{1};
    Vec3 sortingPoint{0};
    Rect clip = Rect::at({0, 0}, screenSize());
    float opacity = 1;
    int layer = 0;
    const Canvas* canvas = nullptr;
};

struct Visible {
    const Renderer* renderer = nullptr;
    Inherited state;
    float remoteness = 0;
};

void collect(const Object& object, Inherited state, std::vector<Visible>& found)
{
    // Returning here drops the whole subtree, not just this object.
    if (!object.isActive() || object.opacity <= 0) {
        return;
    }
    // `state` is this call's own copy, so changes reach the descendants but not the siblings.
    state.matrix *= object.localMatrix();
    // An object behind its parent keeps the parent's sorting point, so the two tie in distance
    // and, at equal renderer order, tree order keeps it behind.
    if (!object.behindParent) {
        state.sortingPoint = state.matrix[3];
    }
    // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    state.opacity *= clamp01(object.opacity);
    state.layer = object.layer.value_or(state.layer);
    if (const auto* mask = object.get<Mask>()) {
        // Nested masks can only narrow the clip, never widen it.
        state.clip = state.clip.intersection(mask->area.scaled(designToScreen()));
    }
    if (const auto* canvas = object.get<Canvas>()) {
        state.canvas = canvas;
    }
    const auto collectChildren = [&](bool behind) {
        for (const Object* child : object.children()) {
            if (child->behindParent == behind) {
                collect(*child, state, found);
            }
        }
    };
    // Children behind come first, then the object's own renderers, then the other children, which
    // is back to front.
    collectChildren(true);
    for (const auto& component : object.components()) {
        if (const auto* renderer = dynamic_cast<const Renderer*>(component.get());
            renderer != nullptr && renderer->enabled) {
            // Remoteness stays 0 here because it depends on the camera; drawThrough() fills it in.
            found.push_back({renderer, state});
        }
    }
    collectChildren(false);
}

void draw(const Visible& visible, DrawContext context)
{
    context.localToWorld = visible.state.matrix;
    context.opacity = visible.state.opacity;
    context.list.setClip(visible.state.clip);
    visible.renderer->draw(context);
}

// Takes the list and the context by value, since it filters, sorts and changes them for this
// camera alone.
void drawThrough(const Camera& camera, std::vector<Visible> all, DrawContext context)
{
    std::erase_if(all,
                  [&](const Visible& one) { return one.state.canvas != nullptr || one.state.layer != camera.layer; });
    for (Visible& one : all) {
        one.remoteness = camera.remoteness(one.state.sortingPoint);
    }
    std::ranges::stable_sort(all, {}, [](const Visible& one) {
        // The renderer's order decides first. Negating the remoteness puts far things first: 8 and
        // 3 become -8 and -3. The stable sort leaves ties in tree order.
        return std::pair{one.renderer->order, -one.remoteness};
    });

    context.worldToScreen = camera.drawingMatrix();
    context.yDown = -1;
    context.ambient = camera.ambient;
    for (const Visible& one : all) {
        draw(one, context);
    }
}

void drawCanvases(bool overlays, const std::vector<Visible>& all, const DrawContext& context)
{
    for (const Canvas* canvas : Canvas::inDrawingOrder()) {
        for (const Visible& one : all) {
            // A renderer belongs only to its nearest canvas, so content of a nested canvas is
            // drawn in that canvas's turn and not its parent's.
            if (one.state.canvas == canvas && canvas->isOverlay() == overlays) {
                draw(one, context);
            }
        }
    }
}

}  // namespace

void composeFrame(DrawList& list, const DrawList& gui)
{
    std::vector<Visible> all;
    for (const Object* root : world().roots()) {
        collect(*root, {}, all);
    }
    std::vector<const Light*> lights = world().findComponents<const Light>();
    // Filtered once here, since all cameras and canvases share the same lights.
    std::erase_if(lights, [](const Light* light) { return !light->enabled; });

    const DrawContext onCanvas{.list = list,
                               .worldToScreen = scaling({designToScreen(), 1}),
                               .localToWorld = Mat4{1},
                               .screenScale = designToScreen().y,
                               .lights = lights,
                               .ambient = kWhite};
    // Must come before the first draw, as everything after it adds to the list.
    list.reset(screenSize());
    for (const Camera* camera : Camera::inDrawingOrder()) {
        drawThrough(*camera, all, onCanvas);
    }
    drawCanvases(false, all, onCanvas);
    // Placed between the two passes so that the GUI covers ordinary canvases but stays under the
    // overlays.
    list.append(gui);
    drawCanvases(true, all, onCanvas);
}

}  // namespace engine
