#pragma once

#include "platform/ads.h"

namespace Plugins {

/// Drives the first network's banner and interstitial. Making one starts that network.
class FirstNetworkAdapter {
public:
    FirstNetworkAdapter();

    /// Replaces the banner by a new one, with the id that the key holder has now.
    void RequestBanner();
    void ShowBanner();
    /// The same for the interstitial, whether or not the last one was shown.
    void RequestInterstitial();
    void ShowInterstitial();
    static adverts::Targeting CreateAdRequest();

    // Each writes a line to the log and does nothing else.
    static const adverts::Handler HandleAdLoaded;
    static const adverts::Handler HandleAdFailedToLoad;
    static const adverts::Handler HandleAdOpened;
    static const adverts::Handler HandleAdClosed;
    static const adverts::Handler HandleAdLeftApplication;

    static const adverts::Handler HandleInterstitialLoaded;
    static const adverts::Handler HandleInterstitialFailedToLoad;
    static const adverts::Handler HandleInterstitialOpened;
    static const adverts::Handler HandleInterstitialClosed;
    static const adverts::Handler HandleInterstitialLeftApplication;

    static const adverts::Handler HandleRewardBasedVideoLoaded;
    static const adverts::Handler HandleRewardBasedVideoFailedToLoad;
    static const adverts::Handler HandleRewardBasedVideoOpened;
    static const adverts::Handler HandleRewardBasedVideoStarted;
    static const adverts::Handler HandleRewardBasedVideoClosed;
    static const adverts::Handler HandleRewardBasedVideoRewarded;
    static const adverts::Handler HandleRewardBasedVideoLeftApplication;

private:
    std::optional<adverts::Banner> bannerView;
    std::optional<adverts::Interstitial> interstitial;
    adverts::RewardedVideo& rewardBasedVideo;
};

}  // namespace Plugins
