#include "ads/consent.h"

#include "platform/web.h"
#include "profile/user_data.h"

using namespace engine;

namespace {

constexpr std::string_view kAgreedKey = "AgreeBool";

}  // namespace

void Consent::onCreate()
{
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
    logInfo(www.text());

    const std::vector<std::string> values = split(www.text(), '|');
    if (values.size() < 2) {
        PanelClose();  // no answer is no agreement: the game goes on, and the next step asks again
    } else if (trim(values[1]) == "1") {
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
