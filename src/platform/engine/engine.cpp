/*
 * Runs a frame in a fixed order: scene change, input, physics, component steps, GUI passes and
 * clean-up. A scene asked for during a frame is only noted, and replaces the old one near the
 * start of the next step(), before components run. Pausing and quitting happen outside that order,
 * through tellEveryone(), but end in the same finishSteps(). draw() and controls() work from what
 * the last step left behind.
 */
#include "platform/engine/engine.h"

#include "platform/engine/compositor.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace engine {
namespace {

/// As long as the gap of a double tap.
constexpr double kSettlingSeconds = 0.3;

}  // namespace

// Reads the seed from setup_, since the parameter has been moved from by then; setup_ must
// therefore stay the first member. The inverted seed gives the effects a stream of their own that
// still replays.
Engine::Engine(Setup setup)
    : setup_(std::move(setup)), random_(setup_.seed), effectsRandom_(~setup_.seed), letterbox_(setup_.windowSize)
{
}

void Engine::step(double elapsed)
{
    if (paused_ || hasQuit_) {
        return;
    }
    scheduler_.beginFrame(elapsed);
    loadRequestedScene();

    input_.beginFrame(letterbox_);
    // Asked after the load, so that a press in the very frame of the change is dropped as well.
    if (isSettling()) {
        input_.dropPress();
    }
    setup_.beforeSteps();
    world_.runFirstFrames();

    ui_.route(input_, gui_);
    physics_.runPointerSteps(input_);
    physics_.runTriggers();
    world_.runFirstFrames();  // what a press has just made must have had a frame step before it is drawn
    world_.forEachRunning([](Component& component) { component.onFrame(); });

    scheduler_.resumeDue();
    world_.forEachRunning([](Component& component) { component.onAnimate(); });
    world_.forEachRunning([](Component& component) { component.onLateFrame(); });
    runGuiSteps();
    finishSteps();
}

void Engine::runGuiSteps()
{
    const auto pass = [this](const Pointer& pointer, std::string_view typed) {
        gui_.beginPass(pointer, typed, letterbox_.screenSize());
        world_.forEachRunning([this](Component& component) {
            gui_.beginStep();
            component.onGui(gui_);
        });
        gui_.endPass();
    };
    pass(input_.pointer(), input_.typedText());
    // The second pass gets the position alone: with the release or the typed text it would click
    // or type twice.
    if (input_.pointer().released) {
        // A click is learnt of half-way through drawing, so only a second pass shows what it has changed.
        pass({.position = input_.pointer().position}, {});
    }
}

// Keeps the order of loadRequestedScene(): destroy, end the routines left without an owner, then
// sweep.
void Engine::finishSteps()
{
    world_.destroyDoomed();
    scheduler_.dropOrphans();
    world_.sweep();
    setup_.afterSteps();
}

void Engine::requestLoad(std::string_view name)
{
    const auto scene = std::ranges::find(setup_.scenes, name, &Scene::name);
    if (scene == setup_.scenes.end()) {
        logError("There is no scene \"" + std::string{name} + "\".");
    } else if (requestedScene_ == nullptr) {
        // The first request in a frame wins, and later ones are ignored. The pointer leads into
        // setup_.scenes, which must not change meanwhile.
        requestedScene_ = &*scene;
    }
}

void Engine::loadRequestedScene()
{
    // Cleared before the build runs, so that a scene may ask for another while it is being made;
    // that one loads in the next frame.
    const Scene* scene = std::exchange(requestedScene_, nullptr);
    if (scene == nullptr) {
        return;
    }
    world_.destroyScene();
    scheduler_.dropOrphans();
    world_.sweep();
    gui_.reset();
    // The first scene replaces nothing and takes presses at once. A change at 12.0 seconds settles
    // at 12.3.
    if (!sceneName_.empty()) {
        settledAt_ = scheduler_.now() + kSettlingSeconds;
    }
    sceneName_ = scene->name;
    world_.assemble(scene->build);
}

const DrawList& Engine::draw()
{
    composeFrame(frame_, gui_.drawing());
    return frame_;
}

std::vector<Control> Engine::controls() const
{
    std::vector<Control> found;
    if (paused_) {
        return found;
    }
    Physics::listControls(found);
    // Done before the Ui adds its own controls, which would otherwise be tested against
    // themselves.
    std::erase_if(found, [](const Control& control) { return Ui::covers(control.centre); });
    Ui::listControls(found, gui_);
    if (!Ui::hasModal()) {
        gui_.listControls(found);
    }
    return found;
}

template <class Step>
void Engine::tellEveryone(Step step)
{
    for (Component* component : std::vector{world_.components_}) {  // a copy, as steps may add more
        if (component->exists()) {
            step(*component);
        }
    }
    finishSteps();
}

void Engine::setPaused(bool paused)
{
    if (paused == paused_ || hasQuit_) {
        return;
    }
    // Set before the steps run, so that a component that asks isPaused() in onPause() gets the new
    // state.
    paused_ = paused;
    input_.cancel();
    setup_.soundDevice.setPaused(paused);
    tellEveryone([paused](Component& component) { component.onPause(paused); });
}

void Engine::quit()
{
    quitRequested_ = true;
    // The flag is raised before the steps, so a quit() from within onQuit() does not start them
    // again.
    if (!std::exchange(hasQuit_, true)) {
        tellEveryone([](Component& component) { component.onQuit(); });
    }
}

}  // namespace engine
