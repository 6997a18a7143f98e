#include "app/application.h"

#include "ads/consent.h"
#include "ads/keys.h"
#include "app/scene_list.h"
#include "bonus/wheel_dice_board/player_names.h"
#include "build_settings.h"
#include "profile/hand_off.h"
#include "profile/user_data.h"
#include "scenes/advert_look.h"

#include <random>

namespace app {
namespace {

constexpr const char* kLeaderboardPath = "/lb/";

/// The command line holds over the build, and where neither names a host the stand-ins answer.
std::string endpoint(const Options& options, const std::string& builtHost, const char* path)
{
    std::string host = options.services.empty() ? builtHost : options.services;
    host.erase(host.find_last_not_of('/') + 1);
    return (host.empty() ? std::string{web::kInProcess} : host) + path;
}

// The services option moves only the country-code and leaderboard addresses here; the store and
// privacy hosts come from the build alone.
scenes::Settings sceneSettings(const Options& options)
{
    return {
        .storeHost = build::kStoreHost,
        .privacyHost = build::kPrivacyHost,
        .countryCodeUrl = endpoint(options, build::kCountryCodeHost, "/slots/country-code.php"),
        .leaderboardUrl = endpoint(options, build::kLeaderboardHost, kLeaderboardPath),
        .leaderboardPublicCode = build::kLeaderboardPublicCode,
        .leaderboardPrivateCode = build::kLeaderboardPrivateCode,
    };
}

// Statics outlive an Application. Without this, a second one in the same process would start with
// the ids from an earlier settings reply and with an earlier consent outcome.
void resetAdvertStatics(const Options& options)
{
    AdsKey::URL = endpoint(options, build::kAdSettingsHost, "/slots/brimworks-ads.php");
    AdsKey::androidVideoKey = build::kVideoNetworkAppId;
    MediationKey::mediationKey = build::kMediationKey;
    Plugins::FirstNetworkKeys::androidAppID = build::kFirstNetworkAppId;
    Plugins::FirstNetworkKeys::androidBannerKey = build::kFirstNetworkBannerId;
    Plugins::FirstNetworkKeys::androidInterstitialKey = build::kFirstNetworkInterstitialId;
    Consent::AgreeBool = Consent::windowClosed = false;
}

/// An older profile's name belongs to the built-in board if that holds it, whichever board this run plays on.
void placeOlderName(services::StandIns& standIns)
{
    const std::optional<std::string> name = player_names::unplaced();
    const std::string path = kLeaderboardPath;
    if (name &&
        !standIns.answer(path + build::kLeaderboardPublicCode + "/pipe-get/" + web::escape(*name)).body.empty()) {
        player_names::keep(player_names::boardAt(std::string{web::kInProcess} + path, build::kLeaderboardPublicCode),
                           *name);
    }
}

std::unique_ptr<web::Transport> transportTo(services::StandIns& standIns)
{
    // The bound function keeps a pointer to standIns, which must therefore outlive the transport.
    return web::inProcessTransport(std::bind_front(&services::StandIns::answer, &standIns), web::httpTransport());
}

}  // namespace

// The two step callbacks capture this, so the object must stay where it was built. A given seed is
// used even when it is 0, since the test is whether the option is set, and only without one does
// random_device choose.
Application::Application(const Options& options, engine::Host& host, engine::SoundDevice& soundDevice)
    : store_(options.dataDir), notifications_(host),
      standIns_(options.dataDir, {build::kLeaderboardPublicCode, build::kLeaderboardPrivateCode}),
      web_(transportTo(standIns_)), adverts_(scenes::advertLook()),
      engine_({
          .host = host,
          .soundDevice = soundDevice,
          .seed = options.seed ? *options.seed : std::random_device{}(),
          .windowSize = options.size.value_or(engine::kDesignSize),
          .scenes = sceneList(sceneSettings(options)),
          .beforeSteps = [this] { web_.poll(); },
          .afterSteps = [this] { store_.commit(); },
      })
{
    resetAdvertStatics(options);
    resetHandOff();
    placeOlderName(standIns_);
    if (options.scene == "LeaderBoardSampleScene") {
        Score::coins = UserData::storedCoins();  // no machine has come first to hand the balance over
    }
    // Comes last, because the advert component reads the addresses and ids set above as soon as it
    // is created.
    if (!options.scene.empty()) {
        engine::loadScene(options.scene);
    }
}

}  // namespace app
