// What the buttons of the rate-us, no-internet and quit panels do, and the privacy button.
#include "platform/prefs.h"
#include "slots/corvane_slots.h"

using namespace engine;

namespace {

constexpr const char* kPackageId = "com.brimworks.orchardglow";
/// Takes the launch counter past the value at which the profile asks again.
constexpr double kRatedLaunches = 10;

}  // namespace

void CorvaneSlots::rateuson()
{
    rateusoff();
    userData->counterrateUs = saturateToInt(userData->counterrateUs + kRatedLaunches);
    userData->rateusactive = true;
    prefs::store().setInt("rateUsCounter", userData->counterrateUs);

    const std::string entry = host().isAndroid() ? "market://details" : "https://" + storeHost + "/store/apps/details";
    host().openUrl(entry + "?id=" + kPackageId);
}

void CorvaneSlots::rateusoff()
{
    userData->review = false;
    RateUsPanel->setActive(false);
}

void CorvaneSlots::CloseInternetPanel()
{
    NoInternetPanel->setActive(false);
}

void CorvaneSlots::YesQuit()
{
    requestQuit();
}

void CorvaneSlots::NoQuit()
{
    QuitPanel->setActive(false);
}

void CorvaneSlots::PrivacyPolicy()
{
    host().openUrl("http://" + privacyHost + "/privacy-policy.html");
}
