// The settings reply is a list of tokens separated by '|':
//
//     ad|<banner>|<interstitial>|<video>|<second video>   the four sources, and then in any order
//     net|<count>|<name>...                               networks that the mediation network is not to use
//     <key>|<value>                                       the first network's ids, and whether to use them
//
// It comes from outside, so any token may be wrong or missing. Whatever is well formed is applied.
#include "ads/ads.h"
#include "ads/keys.h"
#include "ads/mediation_adapter.h"
#include "platform/prefs.h"
#include "platform/web.h"

#include <algorithm>

using namespace engine;
using Plugins::FirstNetworkKeys;

namespace {

// Far more than a real reply has. Beyond these it is cut, so that it cannot hold up a frame or flood the log.
constexpr std::size_t kMostTokens = 10000;
constexpr int kMostNetworks = 100;

}  // namespace

struct Ads::StoredSource {
    int Ads::*field;
    std::string_view key;
    int byDefault;
};

/// In the order of the reply.
const std::array<Ads::StoredSource, 4> Ads::kStoredSources{{
    {&Ads::bannerSource, "BannerSource", kFirstNetwork},
    {&Ads::interstitialSource, "InterstitialSource", kFirstNetwork},
    {&Ads::videoSource, "VideoSource", kMediation},
    {&Ads::videoSource2, "VideoSource2", kMediation},
}};

struct Ads::StoredText {
    std::string Ads::*field;
    std::string_view key;
    std::string_view token;
};

const std::array<Ads::StoredText, 4> Ads::kStoredTexts{{
    {&Ads::keyFromServer, "KeyFromServer", "keyFromServer"},
    {&Ads::firstNetworkAppId, "FirstNetworkAppId", "firstNetworkAppId"},
    {&Ads::firstNetworkBanner, "FirstNetworkBanner", "firstNetworkBanner"},
    {&Ads::firstNetworkInterstitial, "FirstNetworkInterstitial", "firstNetworkInterstitial"},
}};

void Ads::loadSettings()
{
    prefs::Store& store = prefs::store();
    for (const StoredSource& source : kStoredSources) {
        if (store.getInt(source.key) == 0) {
            store.setInt(source.key, source.byDefault);
        }
        this->*source.field = store.getInt(source.key);
    }

    if (store.has("KeyFromServer")) {
        for (const StoredText& text : kStoredTexts) {
            this->*text.field = store.getString(text.key);
        }
    } else {
        keyFromServer = "no";
        firstNetworkAppId = FirstNetworkKeys::androidAppID;
        firstNetworkBanner = FirstNetworkKeys::androidBannerKey;
        firstNetworkInterstitial = FirstNetworkKeys::androidInterstitialKey;
    }
}

Routine Ads::LoadWebSetings()
{
    web::Request www = web::client().get(URL);
    co_await www;
    if (!www.error().empty()) {
        state = State::ERROR;
    } else if (www.text().starts_with("ad|")) {
        values = split(www.text(), '|', kMostTokens);
        SetAdsSource();
        KeyFromServer();
    }
}

void Ads::SetAdsSource()
{
    for (std::size_t i = 0; i < kStoredSources.size() && i + 1 < values.size(); ++i) {
        if (const int source = parseInteger(values[i + 1]).value_or(0); source >= 1 && source <= numberOfSource) {
            this->*kStoredSources[i].field = source;
            prefs::store().setInt(kStoredSources[i].key, source);
        }
    }
    disableListedNetworks();
}

void Ads::disableListedNetworks()
{
    const auto lastNet = std::find(values.rbegin(), values.rend(), "net");
    if (lastNet == values.rend() || lastNet == values.rbegin()) {
        return;
    }
    auto token = lastNet.base();  // the one after "net"
    int numOfNet = std::min(parseInteger(*token).value_or(0), kMostNetworks);
    for (; numOfNet > 0 && ++token != values.end(); --numOfNet) {
        if (!token->empty()) {
            mediation->Disable(*token);
            logInfo(*token);
        }
    }
}

void Ads::KeyFromServer()
{
    for (const StoredText& text : kStoredTexts) {
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            if (values[i] == text.token) {
                this->*text.field = values[i + 1];
            }
        }
        prefs::store().setString(text.key, this->*text.field);
    }
    if (keyFromServer == "yes") {
        FirstNetworkKeys::androidAppID = firstNetworkAppId;
        FirstNetworkKeys::androidBannerKey = firstNetworkBanner;
        FirstNetworkKeys::androidInterstitialKey = firstNetworkInterstitial;
    }
}
