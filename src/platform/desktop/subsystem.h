#pragma once

#include <cstdint>
#include <string>

namespace desktop {

/// Keeps one of SDL's subsystems running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(std::uint32_t flag);
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem();

    explicit operator bool() const { return running_; }

private:
    std::uint32_t flag_;
    bool running_ = false;
};

/// Mutes standard error while it lives. The system's display and sound libraries print a page of their own
/// for each device that is not there, and the game says the same in one line. One at a time.
class MutedStandardError {
public:
    /// Some of those libraries end the process when they fail. If one does, `lastWords` is the game's error line.
    explicit MutedStandardError(std::string lastWords = {});
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    static void explainExit();

    static inline const MutedStandardError* current_ = nullptr;

    int original_;
    std::string lastWords_;
};

}  // namespace desktop
