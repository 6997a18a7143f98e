// Stand-ins for the three advert networks. They contact nobody, write what they are asked to the log, and show
// labelled placeholders.
#pragma once

#include "platform/ads/first_network.h"
#include "platform/ads/mediation.h"
#include "platform/ads/video_network.h"
#include "platform/engine/current.h"

namespace adverts {

class Networks final : public engine::Current<Networks> {
    Screen screen_;  // first, because the networks show their adverts on it

public:
    explicit Networks(Look look) : screen_(std::move(look)) {}

    FirstNetwork first{screen_};
    Mediation mediation{screen_};
    VideoNetwork video{screen_};
};

inline Networks& networks()
{
    return Networks::current();
}

}  // namespace adverts
