/*
 * Lets a test start, stop and restart the game over one temporary data folder, while a log
 * collects what it writes. Starting or storing ends the running game first, and the simulated
 * clock carries over from one run to the next. Presses and queries go through the driver, so they
 * need a game that is running.
 */
#include "support/test_game.h"

#include "scenes/profile_template.h"

#include <algorithm>
#include <filesystem>

namespace test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "orchard-test-XXXXXX")
{
    // mkdtemp() overwrites the six X in place, so path_ then names the new folder.
    if (mkdtemp(path_.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
}

TempFolder::~TempFolder()
{
    std::filesystem::remove_all(path_);
}

// redirect_ is declared after both lists, so it starts once they exist and ends before they are
// destroyed.
Log::Log()
    : redirect_([this](engine::Severity severity, std::string_view line) {
          lines_.emplace_back(line);
          if (severity == engine::Severity::Error) {
              errors_.emplace_back(line);
          }
      })
{
}

Log::~Log()
{
    EXPECT_THAT(errors_, testing::IsEmpty()) << "the game wrote error lines that the test did not expect";
}

void TestGame::start(const std::string& scene, std::uint64_t seed)
{
    start(app::Options{.dataDir = {}, .seed = seed, .scene = scene});
}

void TestGame::start(app::Options options)
{
    stop();
    options.dataDir = folder();
    driver_.emplace(options, clock_);
}

void TestGame::stop()
{
    if (driver_) {
        driver_->quit();
        kill();
    }
}

void TestGame::kill()
{
    // Saved before the driver goes, so that the next run begins at the time this one ended.
    // value() throws if no game is running.
    clock_ = driver_.value().host().clock;
    driver_.reset();
}

void TestGame::store(const prefs::Values& values)
{
    // The quit steps run first, so nothing they save can replace the values written below.
    stop();
    prefs::Store stored{folder()};
    for (const auto& [key, value] : values) {
        stored.set(key, value);
    }
    stored.commit();
}

UserData& TestGame::profile()
{
    if (UserData::find() == nullptr) {
        engine::world().instantiate(scenes::profileTemplate());
        driver_->frame();
    }
    return the<UserData>();
}

void TestGame::press(std::string_view control)
{
    EXPECT_TRUE(driver_->press(control)) << "no control \"" << control << "\" in " << driver_->scene();
}

bool TestGame::offers(std::string_view control)
{
    return driver_->control(control).has_value();
}

bool TestGame::shows(std::string_view part)
{
    return std::ranges::any_of(driver_->texts(),
                               [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

bool TestGame::waitForScene(std::string_view scene, double seconds)
{
    return driver_->waitUntil([&] { return driver_->scene() == scene; }, seconds);
}

}  // namespace test
