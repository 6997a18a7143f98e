// Local notifications. A desktop has nothing to show them with once the game has ended, so this keeps the
// schedule and installs nothing.
#pragma once

#include "platform/engine/current.h"
#include "platform/engine/host.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace notify {

struct Repeating {
    int id = 0;
    std::int64_t delaySeconds = 0;
    std::int64_t intervalSeconds = 0;
    std::string title;
    std::string text;
    std::array<std::uint8_t, 4> accent{};  // red, green, blue, alpha
    bool sound = false;
    bool vibration = false;
    bool lights = false;
    std::string largeIcon;
};

struct Scheduled {
    Repeating notification;
    engine::Instant firstShowing;
};

class Schedule final : public engine::Current<Schedule> {
public:
    explicit Schedule(const engine::Host& host) : host_(host) {}

    /// Replaces a pending notification of the same id.
    void add(const Repeating& notification);
    void cancel(int id);

    const std::map<int, Scheduled>& pending() const { return pending_; }

private:
    const engine::Host& host_;
    std::map<int, Scheduled> pending_;
};

inline Schedule& schedule()
{
    return Schedule::current();
}

}  // namespace notify
