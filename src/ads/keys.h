// The advert networks' ids and the ad-settings address. The application fills them from the settings of the build
// at the start of each run.
#pragma once

#include <string>

struct AdsKey {
    static inline std::string URL;
    static constexpr const char* bundle = "com.brimworks.orchardglowV4";
    static inline std::string androidVideoKey;
};

struct MediationKey {
    static inline std::string mediationKey;
};

namespace Plugins {

/// The ad-settings reply may replace these.
struct FirstNetworkKeys {
    static inline std::string androidBannerKey;
    static inline std::string androidInterstitialKey;
    static inline std::string androidAppID;
};

}  // namespace Plugins
