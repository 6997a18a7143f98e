#pragma once

#include "platform/engine.h"

/// The profile's advert component. No network is connected yet, so requests show nothing.
class Ads : public engine::Component {
public:
    virtual void ShowInterstitial();
    virtual void ShowVideo();
};
