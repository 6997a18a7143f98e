/*
 * Loads the stored settings on creation, then starts a routine on the first frame that applies the
 * settings reply, waits for the consent step and only then initialises the adverts. After that,
 * the source numbers left in the fields choose an adapter or the video network for each request.
 * The order matters, because the reply can change the sources and ids, and the mediation network
 * is given the consent as it stands at initialisation.
 */
#include "ads/ads.h"

#include "ads/consent.h"
#include "ads/first_network_adapter.h"
#include "ads/keys.h"
#include "ads/mediation_adapter.h"

using namespace engine;

namespace {

constexpr float kConsentPollSeconds = 0.1F;

}  // namespace

// Defined here because the header only declares the adapter types, and unique_ptr needs them
// complete to destroy them.
Ads::Ads() = default;
Ads::~Ads() = default;

void Ads::onCreate()
{
    firstNetwork = std::make_unique<Plugins::FirstNetworkAdapter>();
    mediation = std::make_unique<MediationAdapter>();
    if (!firstNetwork || !mediation) {
        logError("mediation ili firstNetwork nije inicializovan");
    }
    bundle = AdsKey::bundle;
    androidVideoKey = AdsKey::androidVideoKey;
    URL = AdsKey::URL + "?bundle=" + bundle;
    loadSettings();
}

void Ads::onFirstFrame()
{
    startRoutine(SetAds());
}

Routine Ads::SetAds()
{
    // Also finishes when the request fails; the sources read from the store then stay in force.
    Routine settings = LoadWebSetings();
    co_await settings;
    SetDefaultSource();
    // Consent sets this flag from its own routine, so it is polled. Until it is set, no advert is
    // initialised.
    while (!Consent::windowClosed) {
        co_await seconds(kConsentPollSeconds);
    }
    logInfo("reklama inicializacija");
    Initialize();
}

void Ads::Initialize()
{
    InitBanner(bannerSource);
    InitInterstitial(interstitialSource);
    InitVideo(videoSource, videoSource2);
}

void Ads::InitBanner(int source)
{
    if (source == kFirstNetwork) {
        firstNetwork->RequestBanner();
        firstNetwork->ShowBanner();
    } else {
        mediation->InitializeBanner(Consent::AgreeBool);
        mediation->ShowBanner();
    }
}

void Ads::InitInterstitial(int source)
{
    if (source == kFirstNetwork) {
        firstNetwork->RequestInterstitial();
    } else {
        mediation->InitializeInterstitial(Consent::AgreeBool);
    }
}

void Ads::InitVideo(int source, int source2)
{
    // With source 3 and source2 2, both the video network and its fallback are made ready.
    if (source == kVideoNetwork) {
        if (host().isAndroid() && state != State::ERROR) {
            adverts::networks().video.initialise(androidVideoKey, androidVideoKey);
        }
    } else if (source != kNoVideo) {
        mediation->InitializeVideo(Consent::AgreeBool);
    }
    if (source2 != kNoVideo) {
        mediation->InitializeVideo(Consent::AgreeBool);
    }
}

void Ads::ShowInterstitial()
{
    if (interstitialSource == kFirstNetwork) {
        firstNetwork->ShowInterstitial();
        firstNetwork->RequestInterstitial();
    } else {
        mediation->ShowInterstitial();
    }
}

void Ads::ShowVideo()
{
    if (videoSource == kVideoNetwork) {
        // With videoSource 3 and no advert ready, videoSource2 2 turns to mediation, while 1 shows
        // nothing.
        if (adverts::VideoNetwork& video = adverts::networks().video; video.hasAdvert() && state != State::ERROR) {
            video.play(/*incentivized=*/false, "");
        } else if (videoSource2 == kMediation) {
            mediation->ShowVideo();
        }
    } else if (videoSource != kNoVideo) {
        mediation->ShowVideo();
    }
}
