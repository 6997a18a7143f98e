/*
 * Provides the template from which the player's profile object is made, with its sounds and its
 * displays of coins, experience and level. The build function adds UserData to the root first,
 * because each display then stores a ref to its text or bar in it. The displays hang from the root
 * on a canvas of their own.
 */
#include "scenes/profile_template.h"

#include "profile/user_data.h"
#include "scenes/kit/stage.h"
#include "scenes/kit/style.h"

namespace scenes {
namespace {

using namespace engine;

constexpr float kRow = 25;
constexpr Rect kExperienceBar{284, 16, 180, 18};

void addExperience(const Stage& stage, UserData& profile)
{
    stage.picture("Trough", image("profile/experience"), kExperienceBar.centre());

    // A gain that passes two levels at once overfills the bar for a moment.
    SpriteRenderer& bar = stage.picture("Bar", image("profile/experience_fill"), {kExperienceBar.x, kRow});
    // Only x 284 to 464 stays visible, so the end of an overfull bar is cut off.
    bar.object().add<Mask>(kExperienceBar);
    // With the pivot at the left end, scaling the bar in x moves only its right end.
    bar.sprite.pivot.x = 0;
    // The width is divided by kFullBarScale, so an x scale of that value restores the picture's
    // own width.
    bar.sprite.pixelsPerUnit.x = UserData::kFullBarScale;
    profile.expBar = bar;
    profile.expText = stage.text("Text", "", labelStyle(18), kExperienceBar.centre(), kExperienceBar.width - 12);
}

void buildProfile(Object& root)
{
    root.tag = UserData::kTag;
    root.add<SoundSource>();
    auto& profile = root.add<UserData>();
    profile.audioInfo = {{"Counting", 0.6F, sound("profile/count")}, {"Arrival", 0.8F, sound("profile/count_end")}};

    const Stage displays = Stage::canvas(root.addChild("Displays"), -1);
    const Stage coins = displays.group("CoinInfo");
    coins.picture("Pill", image("profile/coins"), {98, kRow});
    profile.coinText = coins.text("Text", "", numberStyle(24), {115, kRow}, 134);

    addExperience(displays.group("ExpInfo"), profile);

    const Stage level = displays.group("LevelInfo");
    level.picture("Badge", image("profile/level"), {252, kRow});
    profile.levelText = level.text("Text", "", labelStyle(20), {252, kRow + 2}, 30);
}

}  // namespace

Template profileTemplate()
{
    return {"UserData", buildProfile};
}

}  // namespace scenes
