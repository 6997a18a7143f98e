/*
 * Puts the question of personal data in adverts to the player. A dialog on a canvas of its own
 * holds the explanation and three buttons: two call the Consent component, and the third runs the
 * function that the caller gave for the privacy page. The component also gets the panel and the
 * explanation's text to work on.
 */
#include "scenes/consent_panel.h"

#include "ads/consent.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"

namespace scenes {

using namespace engine;

Object& addConsent(const Settings& settings, std::function<void()> openPrivacyPage)
{
    constexpr const char* kExplanation =
        "Orchard Glow Slots is free because it shows adverts. To choose them, our advertising partners process "
        "personal data, such as your device's advertising id. The privacy policy says what and why.\nDo you agree?";

    Object& root = world().create("Consent");
    const Dialog dialog =
        addDialog(Stage::canvas(root, kConsentOrder), "TermsOfServicePanel", "Your Privacy", {30, 140, 420, 510});
    const Stage& panel = dialog.content;

    // Sits on the root and not on the dialog, so that switching the panel off does not switch off
    // the component too.
    auto& consent = root.add<Consent>();
    consent.URL = settings.countryCodeUrl;
    consent.TermsOfServicePanel = dialog.root;
    panel.picture("Shield", image("adverts/privacy"), {240, 244});
    consent.ChangeText = panel.text("Explanation", kExplanation, bodyStyle(20), {240, 390}, 356);

    addButton(panel,
              {.name = "PrivacyPolicy",
               .label = "Privacy Policy",
               .at = {240, 510},
               .size = {220, 50},
               .color = ButtonColor::Gold},
              std::move(openPrivacyPage));
    addButton(panel, {.name = "DisAgree", .label = "Disagree", .at = {150, 580}, .color = ButtonColor::Plum},
              calling(consent, &Consent::DisAgree));
    addButton(panel, {.name = "Agree", .label = "Agree", .at = {330, 580}}, calling(consent, &Consent::Agree));
    return dialog.root;
}

}  // namespace scenes
