/*
 * Settles whether the player has agreed and publishes the outcome in two static members that the
 * adverts read. A stored agreement ends the step at once; otherwise the endpoint's reply opens the
 * panel, counts as agreement or leaves the matter open. Every ending goes through PanelClose,
 * which raises windowClosed, so AgreeBool must be final before that call.
 */
#include "ads/consent.h"

#include "platform/web.h"
#include "profile/user_data.h"

using namespace engine;

namespace {

constexpr std::string_view kAgreedKey = "AgreeBool";
/// Enough to tell what came, where a whole page has come in place of the reply.
constexpr std::size_t kMostLoggedBytes = 80;

}  // namespace

void Consent::onCreate()
{
    // The flag is static and outlives the scene. Left set from an earlier one, it would let the
    // adverts start before this step is done.
    windowClosed = false;
}

void Consent::onFirstFrame()
{
    userData = UserData::find();
    if (!userData) {
        logError("The consent step found no profile.");
        return;
    }
    AgreeBool = userData->GetBoolPrefs(kAgreedKey);
    startRoutine(SetEU());
}

Routine Consent::SetEU()
{
    Routine step = LoadWebSetings();
    co_await step;
}

Routine Consent::LoadWebSetings()
{
    if (AgreeBool) {
        PanelClose();
        co_return;
    }
    web::Request www = web::client().get(URL);
    co_await www;
    logInfo(www.text().substr(0, kMostLoggedBytes));

    const std::vector<std::string> values = split(www.text(), '|', 2);
    // The second token decides: "x|1" opens the panel, "x|0" agrees without asking, and text with
    // no '|' gives no answer.
    const std::optional<std::int64_t> answer = values.size() < 2 ? std::nullopt : parseInteger<std::int64_t>(values[1]);
    if (!answer) {
        PanelClose();  // no answer is no agreement: the game goes on, and the next step asks again
    } else if (*answer == 1) {
        // The routine ends here with windowClosed still false; Agree closes the step later.
        TermsOfServicePanel->setActive(true);
    } else {
        Agree();
    }
}

void Consent::Agree()
{
    AgreeBool = true;
    userData->SetBoolPrefs(kAgreedKey, AgreeBool);
    logInfo("AgreeBool=" + toText(userData->GetBoolPrefs(kAgreedKey)));
    PanelClose();
}

void Consent::DisAgree()
{
    ChangeText->text = "In order to play the game you must agree to this privacy policy and give an explicit and "
                       "informed consent to the processing of your personal data in accordance with this privacy "
                       "policy.";
    ChangeText->style.color = kYellow;
}

void Consent::PanelClose()
{
    windowClosed = true;
    TermsOfServicePanel->setActive(false);
}
