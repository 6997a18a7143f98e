#pragma once

#include "drive/driver.h"
#include "platform/engine.h"
#include "profile/user_data.h"

#include <gmock/gmock.h>

namespace test {

/// An empty folder that is gone again afterwards.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// Collects the log. An error line that the test has not taken by the end fails it.
class Log {
public:
    Log();
    ~Log();

    /// Every line so far, of both kinds.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The error lines since the last call.
    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    engine::LogRedirect redirect_;
};

/// A player with a data folder of their own, who can start the game as often as the test likes.
/// `game->` reaches the driver. Only one game runs at a time.
class TestGame {
public:
    /// Ends the running game by its quit steps, if there is one, and starts another. Without a scene the world
    /// is empty, for tests that make their own objects.
    void start(const std::string& scene = "", std::uint64_t seed = 1);
    /// The same with all the options but the data folder.
    void start(app::Options options);
    void stop();
    /// Ends it without its quit steps.
    void kill();
    /// Stops the game and writes into its store, as an earlier run or a meddling player might have.
    void store(const prefs::Values& values);

    drive::Driver& operator*() { return driver_.value(); }
    drive::Driver* operator->() { return &**this; }

    /// Makes the profile first if no scene has.
    UserData& profile();
    /// Taps a control, and fails the test if there is none of that name.
    void press(std::string_view control);
    bool offers(std::string_view control);
    /// Whether a text on the screen contains `part`.
    bool shows(std::string_view part);
    /// Runs frames until `scene` is open. False if it is not within `seconds`.
    [[nodiscard]] bool waitForScene(std::string_view scene, double seconds);

    const std::string& folder() const { return folder_.path(); }

    Log log;

private:
    TempFolder folder_;
    engine::Instant clock_ = engine::SimulatedHost{}.clock;
    std::optional<drive::Driver> driver_;
};

/// The one live component of a type; throws if there is none.
template <class T>
T& the()
{
    return *engine::Ref<T>{engine::world().findComponent<T>()};
}

}  // namespace test
