/*
 * Shows a placeholder video card once initialise() has run; before that, or while another card is
 * open, play() shows nothing.
 */
#include "platform/ads/video_network.h"

#include "platform/engine/log.h"

namespace adverts {

void VideoNetwork::initialise(const std::string& /*androidAppId*/, const std::string& /*iosAppId*/)
{
    initialised_ = true;
    engine::logInfo("Video network: initialised");
}

void VideoNetwork::play(bool /*incentivized*/, const std::string& /*user*/)
{
    if (hasAdvert()) {
        screen_.showCard("Video network video");
    }
}

}  // namespace adverts
