#include "platform/desktop/desktop_host.h"

#include "platform/engine/log.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace desktop {

bool DesktopHost::isOnline() const
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return true;  // not knowing is no reason to refuse the player anything
    }
    bool online = false;
    for (const ifaddrs* interface = first; interface != nullptr; interface = interface->ifa_next) {
        online |= (interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(first);
    return online;
}

void DesktopHost::openUrl(const std::string& url)
{
    // SDL hands the link to the system's opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::logError("Could not open " + url + " in a browser.");
    }
}

void DesktopHost::keepScreenAwake()
{
    SDL_DisableScreenSaver();
}

std::string userDataFolder()
{
    const std::unique_ptr<char, void (*)(void*)> folder{SDL_GetPrefPath("", "orchard-glow-slots"), &SDL_free};
    // With no folder to be had, the store says so and the game plays on without saving.
    return folder ? folder.get() : "";
}

}  // namespace desktop
