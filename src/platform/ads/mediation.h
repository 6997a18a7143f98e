#pragma once

#include "platform/ads/screen.h"

#include <map>

namespace adverts {

/// The stand-in for the mediation network, which serves every kind of advert. A kind that has been initialised
/// always has an advert loaded, and any other shows nothing.
class Mediation {
public:
    // Type masks.
    static constexpr int kInterstitial = 3;
    static constexpr int kBanner = 4;
    static constexpr int kBottomBanner = 8;
    static constexpr int kRewardedVideo = 128;

    static constexpr int kPermissionGranted = 0;
    static constexpr int kPermissionRefused = 1;

    enum class Event { Loaded, Shown, Closed };

    class Listener : public engine::Referable {
    public:
        virtual void onAdvertEvent(int type, Event event) = 0;
        virtual void onStoragePermission(int result) = 0;
        virtual void onLocationPermission(int result) = 0;

    protected:
        ~Listener() = default;
    };

    explicit Mediation(Screen& screen) : screen_(screen) {}

    bool checksLocationPermission = true;
    bool checksStoragePermission = true;

    /// A placeholder needs no permission, so the player is not asked and both are refused.
    void requestPermissions(Listener& listener) const;
    void initialise(const std::string& appKey, int types, bool consent);
    void setListener(int type, Listener& listener) { listeners_[type] = listener; }
    void disableNetwork(const std::string& name) const;

    bool isLoaded(int type) const { return (initialised_ & type) != 0; }
    bool isPrecache(int /*type*/) const { return false; }
    void cache(int type);
    void show(int type, const std::string& placement = "");

private:
    void report(int type, Event event);

    Screen& screen_;
    int initialised_ = 0;
    std::map<int, engine::Ref<Listener>> listeners_;
};

}  // namespace adverts
