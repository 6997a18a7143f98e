#pragma once

#include "platform/ads.h"

/// Drives the mediation network, and listens to it. Making one requests the runtime permissions.
class MediationAdapter final : public adverts::Mediation::Listener {
public:
    MediationAdapter();

    void InitializeBanner(bool consent);
    void InitializeInterstitial(bool consent);
    void InitializeVideo(bool consent);
    void ShowBanner();
    /// Asks for one to be cached instead, if no proper one is loaded.
    void ShowInterstitial();
    void ShowVideo();
    void Disable(const std::string& network);

    /// An offer is granted when it is accepted, so nothing in the game hangs on what an advert does.
    void onAdvertEvent(int /*type*/, adverts::Mediation::Event /*event*/) override {}
    void onStoragePermission(int result) override;
    void onLocationPermission(int result) override;

private:
    void initialize(int type, bool consent);

    std::string appKey;
    adverts::Mediation& network_ = adverts::networks().mediation;
};
