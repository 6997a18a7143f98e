/*
 * Passes the advert component's calls on to the shared mediation network, adding the advert type
 * that each call concerns. Each kind of advert is initialised by itself with the consent given at
 * that moment, and this object is registered as the listener for that kind. The permission results
 * come back here too and are only logged.
 */
#include "ads/mediation_adapter.h"

#include "ads/keys.h"
#include "platform/engine.h"

using adverts::Mediation;

namespace {

void logPermission(const std::string& permission, int result)
{
    engine::logInfo(permission +
                    (result == Mediation::kPermissionGranted ? " permission granted" : " permission grant refused"));
}

}  // namespace

// The key is copied now, so MediationKey has to be filled before an adapter is made; the
// application's constructor does that.
MediationAdapter::MediationAdapter() : appKey(MediationKey::mediationKey)
{
    network_.requestPermissions(*this);
    network_.checksLocationPermission = false;
    network_.checksStoragePermission = false;
}

void MediationAdapter::InitializeBanner(bool consent)
{
    initialize(Mediation::kBanner, consent);
}

void MediationAdapter::InitializeInterstitial(bool consent)
{
    initialize(Mediation::kInterstitial, consent);
}

void MediationAdapter::InitializeVideo(bool consent)
{
    initialize(Mediation::kRewardedVideo, consent);
}

void MediationAdapter::initialize(int type, bool consent)
{
    network_.initialise(appKey, type, consent);
    network_.setListener(type, *this);
}

void MediationAdapter::ShowBanner()
{
    network_.show(Mediation::kBottomBanner, "default");
}

void MediationAdapter::ShowInterstitial()
{
    // An advert that is only a precache counts as not ready. That call shows nothing and asks for
    // a full one, which a later call can show.
    if (network_.isLoaded(Mediation::kInterstitial) && !network_.isPrecache(Mediation::kInterstitial)) {
        network_.show(Mediation::kInterstitial);
    } else {
        network_.cache(Mediation::kInterstitial);
    }
}

void MediationAdapter::ShowVideo()
{
    // No check for a loaded video is made here, unlike for the interstitial.
    network_.show(Mediation::kRewardedVideo);
}

// The settings reply leads here before any kind of advert is initialised, since the start-up
// routine finishes the reply first.
void MediationAdapter::Disable(const std::string& network)
{
    network_.disableNetwork(network);
}

void MediationAdapter::onStoragePermission(int result)
{
    logPermission("WRITE_EXTERNAL_STORAGE", result);
}

void MediationAdapter::onLocationPermission(int result)
{
    logPermission("ACCESS_COARSE_LOCATION", result);
}
