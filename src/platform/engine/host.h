#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment of the wall clock to 100 ns, whatever the time zone.
using Instant = std::chrono::sys_time<Ticks>;

Instant systemTime();

/// What the game may ask of the device that it runs on.
class Host {
public:
    virtual ~Host() = default;

    virtual Instant now() const = 0;
    virtual bool isOnline() const = 0;
    virtual bool isAndroid() const = 0;
    /// Opens a link in the system's browser.
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepScreenAwake() = 0;
};

/// The device of the driver and the tests: it does nothing by itself, and remembers what it was asked.
struct SimulatedHost final : Host {
    Instant clock = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
    bool online = true;
    bool android = false;
    std::vector<std::string> openedUrls;

    Instant now() const override { return clock; }
    bool isOnline() const override { return online; }
    bool isAndroid() const override { return android; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void keepScreenAwake() override {}

    void moveClock(double seconds);
};

}  // namespace engine
