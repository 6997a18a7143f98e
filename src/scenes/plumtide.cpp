/*
 * Puts up the title picture at canvas order -2, beneath the profile's displays at -1, then creates
 * the profile and the consent panel.
 */
#include "profile/user_data.h"
#include "scenes/consent_panel.h"
#include "scenes/kit/stage.h"
#include "scenes/profile_template.h"
#include "scenes/scenes.h"

namespace scenes {

using namespace engine;

void buildPlumtide(const Settings& settings)
{
    const Stage stage = Stage::canvas(world().create("Orchard"), -2);
    stage.picture("Title", image("loading/title"));
    UserData::createOnce(profileTemplate(), stage.object());
    addConsent(settings);
}

}  // namespace scenes
