#include "platform/desktop/subsystem.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace desktop {

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag)
{
    const MutedStandardError muted;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem()
{
    if (running_) {
        SDL_QuitSubSystem(flag_);
    }
}

MutedStandardError::MutedStandardError() : original_(dup(STDERR_FILENO))
{
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError()
{
    dup2(original_, STDERR_FILENO);
    close(original_);
}

}  // namespace desktop
