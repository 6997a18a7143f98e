#pragma once

#include <string>

namespace scenes {

/// What the build and the command line decide for the scenes.
struct Settings {
    std::string storeHost;
    std::string privacyHost;
    std::string countryCodeUrl;
    /// Ends in "/".
    std::string leaderboardUrl;
    std::string leaderboardPublicCode;
    std::string leaderboardPrivateCode;
};

}  // namespace scenes
