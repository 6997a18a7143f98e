// The log. The game reports a failure with an error line and plays on; only FatalError ends it.
#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace engine {

enum class Severity { Info, Error };

/// Control characters are escaped, so a text from outside can neither forge a line nor drive the terminal.
void logInfo(std::string_view line);
void logError(std::string_view line);

/// The error lines written since the process began.
int errorCount();

/// Takes the log's lines away from standard error for as long as it lives.
class LogRedirect {
public:
    using Sink = std::function<void(Severity, std::string_view)>;

    explicit LogRedirect(Sink sink);
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;
    ~LogRedirect();

private:
    Sink previous_;
};

/// Something without which the game cannot run. Its text is the one line that the player gets to see.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
