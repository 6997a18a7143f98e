/*
 * Sets up the leaderboard from two root objects: a web service client, filled from the settings,
 * and the screen that shows the board. The look is the shared skin with changes for this scene.
 */
#include "bonus/wheel_dice_board/leader_board_sample.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace engine;

GuiSkin leaderboardSkin()
{
    GuiSkin skin = orchardSkin();
    const std::vector<Image> faces = image("leaderboard/button").ninePatch(9).cells(2);
    // Assigning the whole style drops the shared button's wrapping text and padding. The label and
    // text field below change single values and keep the rest, such as the plate background.
    skin.button = {.background = faces[0], .activeBackground = faces[1], .text = labelStyle(13), .padding = {4, 0}};
    skin.label.padding = {2, 0};
    skin.textField.text.size = 13;
    skin.named = {
        {"Header", {.background = image("leaderboard/header")}},
        {"OwnRow", {.background = image("leaderboard/own_row")}},
        {"Hint", {.text = {.size = 11.5F, .color = Color::hex(0xE6BFE8)}}},
        {"Warning", {.text = {.font = Font::Heavy, .size = 13, .color = Color::hex(0xFFA694)}}},
    };
    return skin;
}

}  // namespace

void buildLeaderboard(const Settings& settings)
{
    // The object takes its name from the client class itself, so the two cannot drift apart.
    auto& client = world().create(std::string{LadderlyLeaderBoard::kObjectName}).add<LadderlyLeaderBoard>();
    client.LadderlyWebserviceURL = settings.leaderboardUrl;
    client.publicCode = settings.leaderboardPublicCode;
    client.privateCode = settings.leaderboardPrivateCode;

    world().create("LeaderBoard").add<LeaderBoardSample>().backGroundImage = image("leaderboard/board");
    useSkin(leaderboardSkin());
}

}  // namespace scenes
