/*
 * Starts and stops SDL's subsystems, and silences standard error by pointing its descriptor at
 * /dev/null for a while. A muted stretch that the process does not survive is explained by an exit
 * handler.
 */
#include "platform/desktop/subsystem.h"

#include "platform/engine/log.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag)
{
    const MutedStandardError muted;
    // Must come before SDL starts, or SDL would put its own handlers on SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem()
{
    if (running_) {
        SDL_QuitSubSystem(flag_);
    }
}

MutedStandardError::MutedStandardError(std::string lastWords)
    : original_(dup(STDERR_FILENO)), lastWords_(std::move(lastWords))
{
    // A static is initialised once, so the handler is registered with the first object and not
    // again.
    [[maybe_unused]] static const int registeredOnce = std::atexit(explainExit);
    current_ = this;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError()
{
    dup2(original_, STDERR_FILENO);
    close(original_);
    current_ = nullptr;
}

void MutedStandardError::explainExit()
{
    // exit() does not destroy local objects, so a pointer that is still set means the process is
    // ending inside a muted stretch.
    if (current_ != nullptr && !current_->lastWords_.empty()) {
        dup2(current_->original_, STDERR_FILENO);
        engine::logError(current_->lastWords_);
    }
}

}  // namespace desktop
