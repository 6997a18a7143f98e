/*
 * Wraps the first network's SDK objects for the advert component. The constructor starts the
 * network and wires the rewarded video's events, and each request then builds a fresh banner or
 * interstitial, attaches the logging handlers and starts loading. Showing is a separate call that
 * works on the object left by the last request. The handlers are shared constants that hold no
 * reference to an adapter, so replacing an advert leaves nothing in them to update.
 */
#include "ads/first_network_adapter.h"

#include "ads/keys.h"
#include "platform/engine.h"

namespace Plugins {

using namespace adverts;
using namespace engine;

namespace {

// The lambda copies the name, because the parameter may refer to a temporary that is gone once the
// handler has been built.
Handler logsEvent(const std::string& name)
{
    return [name](const Sender& /*sender*/, const EventData& /*data*/) { logInfo(name + " event received"); };
}

// Like logsEvent, but adds the network's reason from the event, which is known only when the
// handler runs.
Handler logsFailure(const std::string& name)
{
    return [name](const Sender& /*sender*/, const EventData& data) {
        logInfo(name + " event received with message: " + data.message);
    };
}

void logReward(const Sender& /*sender*/, const EventData& data)
{
    logInfo("HandleRewardBasedVideoRewarded event received for " + toText(data.rewardAmount) + " " + data.rewardType);
}

}  // namespace

// These are filled during static initialisation, and adapters copy them. An adapter must therefore
// not be made before main has begun, or it could copy empty handlers.
const Handler FirstNetworkAdapter::HandleAdLoaded = logsEvent("HandleAdLoaded");
// The logged name is not the member's: look for HandleFailedToReceiveAd in the log.
const Handler FirstNetworkAdapter::HandleAdFailedToLoad = logsFailure("HandleFailedToReceiveAd");
const Handler FirstNetworkAdapter::HandleAdOpened = logsEvent("HandleAdOpened");
const Handler FirstNetworkAdapter::HandleAdClosed = logsEvent("HandleAdClosed");
const Handler FirstNetworkAdapter::HandleAdLeftApplication = logsEvent("HandleAdLeftApplication");

const Handler FirstNetworkAdapter::HandleInterstitialLoaded = logsEvent("HandleInterstitialLoaded");
const Handler FirstNetworkAdapter::HandleInterstitialFailedToLoad = logsFailure("HandleInterstitialFailedToLoad");
const Handler FirstNetworkAdapter::HandleInterstitialOpened = logsEvent("HandleInterstitialOpened");
const Handler FirstNetworkAdapter::HandleInterstitialClosed = logsEvent("HandleInterstitialClosed");
const Handler FirstNetworkAdapter::HandleInterstitialLeftApplication = logsEvent("HandleInterstitialLeftApplication");

const Handler FirstNetworkAdapter::HandleRewardBasedVideoLoaded = logsEvent("HandleRewardBasedVideoLoaded");
const Handler FirstNetworkAdapter::HandleRewardBasedVideoFailedToLoad =
    logsFailure("HandleRewardBasedVideoFailedToLoad");
const Handler FirstNetworkAdapter::HandleRewardBasedVideoOpened = logsEvent("HandleRewardBasedVideoOpened");
const Handler FirstNetworkAdapter::HandleRewardBasedVideoStarted = logsEvent("HandleRewardBasedVideoStarted");
const Handler FirstNetworkAdapter::HandleRewardBasedVideoClosed = logsEvent("HandleRewardBasedVideoClosed");
// The one handler that needs the reward's amount and type, so it is a function of its own and not
// made by a helper.
const Handler FirstNetworkAdapter::HandleRewardBasedVideoRewarded = logReward;
const Handler FirstNetworkAdapter::HandleRewardBasedVideoLeftApplication =
    logsEvent("HandleRewardBasedVideoLeftApplication");

// The rewarded video belongs to the network, and the member is a reference to it, so it has to be
// bound in the initialiser list.
FirstNetworkAdapter::FirstNetworkAdapter() : rewardBasedVideo(networks().first.rewardedVideo)
{
    networks().first.pausesInBackground = true;
    // The app id is read once, when the adapter is made, whereas the banner and interstitial ids
    // are read again at each request.
    networks().first.initialise(FirstNetworkKeys::androidAppID);
    // This assigns through the reference and so changes the network's own object. It replaces the
    // whole value: a member not named here goes back to its default.
    rewardBasedVideo = {
        .handlers = {.loaded = HandleRewardBasedVideoLoaded,
                     .failedToLoad = HandleRewardBasedVideoFailedToLoad,
                     .opened = HandleRewardBasedVideoOpened,
                     .closed = HandleRewardBasedVideoClosed,
                     .leftApplication = HandleRewardBasedVideoLeftApplication},
        .started = HandleRewardBasedVideoStarted,
        .rewarded = HandleRewardBasedVideoRewarded,
    };
}

void FirstNetworkAdapter::RequestBanner()
{
    if (bannerView) {
        bannerView->destroy();
    }
    // emplace builds the new banner inside the optional, in place of the old one. The id is read
    // at this moment, so one that the settings reply brought before the request is used.
    bannerView.emplace(networks().first, FirstNetworkKeys::androidBannerKey, Banner::Size::Standard,
                       Banner::Position::Bottom);
    // Attached before load, so that no event of the loading can come while there is no handler.
    bannerView->handlers = {.loaded = HandleAdLoaded,
                            .failedToLoad = HandleAdFailedToLoad,
                            .opened = HandleAdOpened,
                            .closed = HandleAdClosed,
                            .leftApplication = HandleAdLeftApplication};
    bannerView->load(CreateAdRequest());
}

void FirstNetworkAdapter::ShowBanner()
{
    // Does nothing before the first RequestBanner. It does not check for a finished load, and the
    // advert component calls it straight after the request.
    if (bannerView) {
        bannerView->show();
    }
}

void FirstNetworkAdapter::RequestInterstitial()
{
    if (interstitial) {
        interstitial->destroy();
    }
    // As with the banner, the id is read now and the handlers go on before the load starts.
    interstitial.emplace(networks().first, FirstNetworkKeys::androidInterstitialKey);
    interstitial->handlers = {.loaded = HandleInterstitialLoaded,
                              .failedToLoad = HandleInterstitialFailedToLoad,
                              .opened = HandleInterstitialOpened,
                              .closed = HandleInterstitialClosed,
                              .leftApplication = HandleInterstitialLeftApplication};
    interstitial->load(CreateAdRequest());
}

void FirstNetworkAdapter::ShowInterstitial()
{
    // Unlike the banner, an interstitial is shown only if its load has finished. Otherwise the
    // call just logs; it neither waits nor shows the advert later.
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    } else {
        logInfo("Interstitial is not ready yet");
    }
}

// Banner and interstitial share these values. All are constants, so nothing is taken from the
// player's profile, and the function needs no adapter.
Targeting FirstNetworkAdapter::CreateAdRequest()
{
    return {
        .testDevices = {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"},
        .keywords = {"game"},
        .gender = Targeting::Gender::Male,
        .birthday = std::chrono::year{1985} / std::chrono::January / 1,
        .childDirected = false,
        .extras = {{"color_bg", "9B30FF"}},
    };
}

}  // namespace Plugins
