#pragma once

#include "platform/engine/current.h"
#include "platform/engine/gui.h"
#include "platform/engine/host.h"
#include "platform/engine/input.h"
#include "platform/engine/physics.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scheduler.h"
#include "platform/engine/sound.h"
#include "platform/engine/ui.h"
#include "platform/engine/world.h"

namespace engine {

struct Scene {
    std::string name;
    /// Makes the scene's objects in world().
    std::function<void()> build;
};

/// All that comes from outside, so that a seed and a list of inputs replay a game exactly.
struct Setup {
    Host& host;
    SoundDevice& soundDevice;
    std::uint64_t seed = 0;
    Vec2 windowSize = kDesignSize;
    std::vector<Scene> scenes{};
    /// Called after the input is read: the place to collect finished web requests.
    std::function<void()> beforeSteps = [] {};
    /// Called at the end of a frame, a pause, a resume and the quit: the place to commit preference writes.
    std::function<void()> afterSteps = [] {};
};

/// Runs the frames. It needs neither a window nor a sound device. Whoever hosts the game works it through
/// this class; game code uses runtime.h.
class Engine final : public Current<Engine> {
public:
    explicit Engine(Setup setup);

    /// Runs one frame, `elapsed` seconds after the last. Does nothing while paused or after the quit.
    void step(double elapsed);
    /// The frame as it stands; good until the next call.
    const DrawList& draw();
    /// Everything that takes a press now, or will once the scene has settled.
    std::vector<Control> controls() const;

    /// Runs the pause steps, if that is a change.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// Runs the quit steps, once.
    void quit();
    bool isQuitRequested() const { return quitRequested_; }

    void resize(Vec2 windowSize) { letterbox_ = Letterbox{windowSize}; }
    const Letterbox& letterbox() const { return letterbox_; }
    int frameRateCap() const { return frameRateCap_; }
    /// Empty until the first scene is loaded.
    const std::string& sceneName() const { return sceneName_; }
    bool isLoadRequested() const { return requestedScene_ != nullptr; }
    /// For a moment after it has replaced another, a scene takes no press: that was meant for the one before.
    bool isSettling() const { return scheduler_.now() < settledAt_; }

    Assets& assets() { return assets_; }
    Gui& gui() { return gui_; }
    Physics& physics() { return physics_; }
    Scheduler& scheduler() { return scheduler_; }
    SoundDevice& soundDevice() const { return setup_.soundDevice; }
    /// For what is only for show, so that a change of looks does not change a seed's game.
    Random& effectsRandom() { return effectsRandom_; }

private:
    friend World& world();
    friend Input& input();
    friend Host& host();
    friend Random& rng();
    friend void capFrameRate(int framesPerSecond);
    friend void loadScene(std::string_view name);
    friend void requestQuit();

    void requestLoad(std::string_view name);
    void loadRequestedScene();
    void runGuiSteps();
    void finishSteps();
    template <class Step>
    void tellEveryone(Step step);

    Setup setup_;
    Assets assets_{Assets::besideProgram()};
    Random random_;
    Random effectsRandom_;
    Letterbox letterbox_;
    Input input_;
    World world_;
    Scheduler scheduler_;  // after the world, so that routines end before their owners do
    Physics physics_;
    Ui ui_;
    Gui gui_;
    DrawList frame_;

    const Scene* requestedScene_ = nullptr;
    std::string sceneName_;
    double settledAt_ = 0;
    int frameRateCap_ = 60;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace engine
