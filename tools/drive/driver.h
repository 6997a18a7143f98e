#pragma once

#include "app/application.h"

#include <memory>

namespace drive {

/// The real game without a window, on a simulated clock of 60 frames a second. Input goes the way that a
/// player's does. Points are window pixels from the top left.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Starts the game with the wall clock at `now`, and runs its first frame.
    Driver(const app::Options& options, engine::Instant now, engine::SoundDevice* speakers = nullptr);
    ~Driver();

    /// For a host that shows or measures the frames.
    std::function<void()> afterFrame = [] {};

    /// Takes a frame's real time while an HTTP request is open.
    void frame();
    void wait(double seconds);
    /// Runs frames until `condition` holds. False if it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    /// A press, a frame, the release, a frame. Unlike press() and swipe(), it does not wait for a new scene to settle.
    void tap(engine::Vec2 point);
    /// Taps the first control of that name. False if there is none.
    [[nodiscard]] bool press(std::string_view name);
    void swipe(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    /// False if no text field has the focus.
    [[nodiscard]] bool type(std::string_view text);
    void pause() { engine().setPaused(true); }
    void resume() { engine().setPaused(false); }
    void quit() { engine().quit(); }

    /// Writes the frame as a PNG. False if the file cannot be written.
    [[nodiscard]] bool shot(const std::string& file);

    const std::string& scene() { return engine().sceneName(); }
    std::vector<std::string> texts() { return engine().draw().texts(); }
    /// With their centres in window pixels.
    std::vector<engine::Control> controls();
    /// The centre of the first control of that name, if there is one.
    std::optional<engine::Vec2> control(std::string_view name);
    /// The error lines of this run.
    int errors() const;

    /// The wall clock and the internet connection.
    engine::SimulatedHost& host() { return host_; }
    engine::Engine& engine() { return application_.engine(); }

private:
    struct Screen;

    void letSceneSettle();
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

    int errorsBefore_;
    engine::SimulatedHost host_;
    engine::SoundDevice silence_;
    app::Application application_;
    std::unique_ptr<Screen> screen_;
};

}  // namespace drive
