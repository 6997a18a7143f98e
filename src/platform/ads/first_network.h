// The stand-in for the first network, which serves banners and interstitials.
#pragma once

#include "platform/ads/screen.h"

#include <chrono>
#include <map>
#include <optional>
#include <vector>

namespace adverts {

/// What a network may use to choose an advert.
struct Targeting {
    enum class Gender { Unknown, Male, Female };

    std::vector<std::string> testDevices{};
    std::vector<std::string> keywords{};
    Gender gender = Gender::Unknown;
    std::optional<std::chrono::year_month_day> birthday{};
    std::optional<bool> childDirected{};
    std::map<std::string, std::string> extras{};
};

/// Who reports an event.
struct Sender {
    std::string unitId{};
};

struct EventData {
    /// Why a load failed.
    std::string message{};
    double rewardAmount = 0;
    std::string rewardType{};
};

using Handler = std::function<void(const Sender&, const EventData&)>;

/// Any of them may be left empty. A placeholder leads nowhere, so it never reports `leftApplication`.
struct Handlers {
    Handler loaded{};
    Handler failedToLoad{};
    Handler opened{};
    Handler closed{};
    Handler leftApplication{};
};

/// The network's one rewarded video. The stand-in has none to load, so these stay silent.
struct RewardedVideo {
    Handlers handlers{};
    Handler started{};
    Handler rewarded{};
};

class FirstNetwork {
public:
    explicit FirstNetwork(Screen& screen) : screen_(screen) {}

    /// Has a meaning on iOS only.
    bool pausesInBackground = false;
    RewardedVideo rewardedVideo;

    void initialise(const std::string& appId);

private:
    friend class Unit;

    Screen& screen_;
    bool initialised_ = false;
};

/// A place for an advert, known to the network by its id.
class Unit {
public:
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    Handlers handlers;

    /// Ends within the call. It fails before the network is initialised, and without an id.
    void load(const Targeting& targeting);
    bool isLoaded() const { return loaded_; }

protected:
    Unit(FirstNetwork& network, std::string unitId) : sender_{std::move(unitId)}, network_(network) {}
    ~Unit() = default;

    Screen& screen() const { return network_.screen_; }

    Sender sender_;
    bool loaded_ = false;

private:
    FirstNetwork& network_;
};

class Banner final : public Unit {
public:
    enum class Size { Standard };
    enum class Position { Bottom };

    Banner(FirstNetwork& network, std::string unitId, Size /*size*/, Position /*position*/)
        : Unit(network, std::move(unitId))
    {
    }

    void show();
    /// Takes it off the screen and drops its advert.
    void destroy();

private:
    engine::Ref<engine::Object> shown_;
};

/// Shows once for each load. On the screen it stays until the player closes it, and reports that, even if it has
/// been destroyed in the meantime.
class Interstitial final : public Unit {
public:
    Interstitial(FirstNetwork& network, std::string unitId) : Unit(network, std::move(unitId)) {}

    void show();
    void destroy() { loaded_ = false; }
};

}  // namespace adverts
