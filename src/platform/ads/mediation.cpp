/*
 * Answers advert calls with placeholders on the shared Screen. initialise() gathers type bits, and
 * cache() and show() do nothing for a type with none of its bits set. Events pass through report()
 * to the listener registered under exactly that type.
 */
#include "platform/ads/mediation.h"

#include "platform/engine/log.h"
#include "platform/engine/strings.h"

namespace adverts {

using namespace engine;

void Mediation::requestPermissions(Listener& listener) const
{
    listener.onStoragePermission(kPermissionRefused);
    listener.onLocationPermission(kPermissionRefused);
}

void Mediation::initialise(const std::string& /*appKey*/, int types, bool consent)
{
    initialised_ |= types;
    logInfo("Mediation network: initialised type " + toText(types) + " with consent " + toText(consent));
}

void Mediation::disableNetwork(const std::string& name) const
{
    logInfo("Mediation network: switched off " + name);
}

void Mediation::cache(int type)
{
    if (isLoaded(type)) {
        report(type, Event::Loaded);
    }
}

void Mediation::show(int type, const std::string& /*placement*/)
{
    // A bottom banner counts as a plain one: type 8 needs bit 4 initialised, and its Shown goes to
    // the listener for 4.
    const int kind = type == kBottomBanner ? kBanner : type;
    if (!isLoaded(kind)) {
        return;
    }
    if (kind == kBanner) {
        screen_.showBanner("Mediation network banner");
        report(kind, Event::Shown);
    } else if (screen_.showCard(kind == kInterstitial ? "Mediation network interstitial" : "Mediation network video",
                                [this, kind] { report(kind, Event::Closed); })) {
        // A card refused because another is open sends neither Shown nor Closed.
        report(kind, Event::Shown);
    }
}

void Mediation::report(int type, Event event)
{
    if (const Ref<Listener> listener = listeners_[type]) {
        listener->onAdvertEvent(type, event);
    }
}

}  // namespace adverts
