#pragma once

#include <string>

namespace scenes {

/// What the build and the command line decide for the scenes.
struct Settings {
    std::string storeHost;
    std::string privacyHost;
};

}  // namespace scenes
