#pragma once

#include "platform/ads/screen.h"

namespace adverts {

/// The stand-in for the network that serves only rewarded videos. Once it is initialised it always has one.
class VideoNetwork {
public:
    explicit VideoNetwork(Screen& screen) : screen_(screen) {}

    void initialise(const std::string& androidAppId, const std::string& iosAppId);
    bool hasAdvert() const { return initialised_; }
    void play(bool incentivized, const std::string& user);

private:
    Screen& screen_;
    bool initialised_ = false;
};

}  // namespace adverts
