/*
 * Plays through an advert's life without a network: `initialise` sets a flag, `load` checks it and
 * the unit's id and reports at once, and `show` puts a placeholder on the screen. A unit shows
 * nothing until a load has succeeded.
 */
#include "platform/ads/first_network.h"

#include "platform/engine/log.h"

namespace adverts {
namespace {

void report(const Handler& handler, const Sender& sender, const EventData& data = {})
{
    if (handler) {
        handler(sender, data);
    }
}

}  // namespace

void FirstNetwork::initialise(const std::string& appId)
{
    initialised_ = true;
    engine::logInfo("First network: started as " + appId);
}

void Unit::load(const Targeting& /*targeting*/)
{
    engine::logInfo("First network: loading " + sender_.unitId);
    loaded_ = network_.initialised_ && !sender_.unitId.empty();
    if (loaded_) {
        report(handlers.loaded, sender_);
    } else {
        report(handlers.failedToLoad, sender_, {.message = network_.initialised_ ? "No unit id" : "Not initialised"});
    }
}

void Banner::destroy()
{
    loaded_ = false;
    if (shown_) {
        shown_->destroyNow();
    }
}

void Banner::show()
{
    if (loaded_) {
        shown_ = screen().showBanner("First network banner");
    }
}

void Interstitial::show()
{
    // Copies the handler and the sender instead of capturing `this`, because the card may outlive
    // the unit.
    const auto onClosed = [closed = handlers.closed, sender = sender_] { report(closed, sender); };
    if (loaded_ && screen().showCard("First network interstitial", onClosed)) {
        // Spent only when a card did appear, so a refused one can be tried again without another
        // load.
        loaded_ = false;
        report(handlers.opened, sender_);
    }
}

}  // namespace adverts
