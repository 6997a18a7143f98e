#pragma once

#include "platform/engine.h"

class MediationAdapter;

namespace Plugins {
class FirstNetworkAdapter;
}

/// The profile's advert component. It fetches the ad settings, waits for the consent step, initialises each kind
/// of advert with the network that its source names, and forwards the slot machine's show requests.
///
/// ads.cpp has the start-up and the requests, and ads_settings.cpp what is stored and what the reply changes.
class Ads : public engine::Component {
public:
    enum class State { None, WaitingForResponse, ERROR, OK };

    Ads();
    ~Ads() override;

    // Neither tells its caller whether anything was shown, or watched.
    virtual void ShowInterstitial();
    virtual void ShowVideo();

protected:
    void onCreate() override;
    void onFirstFrame() override;

    virtual engine::Routine LoadWebSetings();
    virtual void SetAdsSource();
    virtual void InitVideo(int source, int source2);
    virtual void InitBanner(int source);
    virtual void InitInterstitial(int source);
    virtual void Initialize();

    // These have nothing to do: each setting is stored when it changes, and a banner shows once it is initialised.
    virtual void SavePrefs() {}
    virtual void LoadPrefs() {}
    virtual void ShowBanner() {}
    virtual void SetDefaultSource() {}

private:
    // What a source names. Any other value means the mediation network.
    static constexpr int kFirstNetwork = 1;  // of banners and interstitials
    static constexpr int kNoVideo = 1;
    static constexpr int kMediation = 2;
    static constexpr int kVideoNetwork = 3;
    static constexpr int numberOfSource = 3;

    struct StoredSource;
    struct StoredText;
    static const std::array<StoredSource, 4> kStoredSources;
    static const std::array<StoredText, 4> kStoredTexts;

    engine::Routine SetAds();
    void loadSettings();
    void disableListedNetworks();
    void KeyFromServer();

    std::unique_ptr<Plugins::FirstNetworkAdapter> firstNetwork;
    std::unique_ptr<MediationAdapter> mediation;

    int bannerSource = 0;
    int interstitialSource = 0;
    int videoSource = 0;
    /// The fallback for when the video network cannot play.
    int videoSource2 = 0;

    std::string URL;
    std::string bundle;
    std::string androidVideoKey;
    /// "yes" if the next three are to replace the ids that were built in.
    std::string keyFromServer;
    std::string firstNetworkAppId;
    std::string firstNetworkBanner;
    std::string firstNetworkInterstitial;

    /// ERROR once the settings request has failed, which keeps the video network out of use.
    State state = State::None;
    /// The tokens of the settings reply.
    std::vector<std::string> values;
};
