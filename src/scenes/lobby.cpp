/*
 * Builds the lobby's canvas, with the scenery behind and a component that shows the machines in
 * pages. That component is given the profile, the list of machines and the lock image once. Its
 * sizes and skin depend on the window, so a second component on the same object works them out
 * again in every frame.
 */
#include "profile/lobby.h"

#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/profile_template.h"
#include "scenes/scenes.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

using namespace engine;

// In design pixels.
constexpr float kShelf = 250;
constexpr float kProfileBottom = 50;

/// Behind the profile's displays.
constexpr int kSceneryOrder = -2;

GuiSkin lobbySkin(float scale)
{
    const std::vector<Image> keys = image("lobby/key").ninePatch(14).cells(2);
    return {
        .label = {.text = labelStyle(14 * scale)},
        .button = {.background = keys[0], .activeBackground = keys[1], .text = numberStyle(48), .padding = {3, 6}},
        .box = {.background = plateImage()},
        .pressSound = clickSound(),
    };
}

/// The lobby counts in screen pixels. This sizes its row, whatever the window, so that it stands on the stall's
/// shelf, fills the room between the page buttons and keeps below the profile's displays.
class LobbyFit final : public Component {
    void onFrame() override
    {
        const float scale = designToScreen().y;
        // The row starts at the lower of the lobby's own top and the profile's bottom edge. At a
        // scale of 1.5 that edge is at 75 screen pixels.
        const float top = std::max(Lobby::kTop, std::ceil(kProfileBottom * scale));
        const Vec2 room{screenSize().x - 2 * Lobby::kPageButtonReach, kShelf * scale - top};
        // A row of n buttons has n + 1 gaps, counting both ends. With 3 buttons, gaps of 10 and
        // room for 340, each gets (340 - 10) / 3 - 10 = 100. The height is a row of one.
        const Vec2 fitting = (room - Lobby::kGap) / Vec2{Lobby::kPerPage, 1} - Lobby::kGap;

        auto& lobby = object().require<Lobby>();
        lobby.top = top;
        // Whole pixels, and at least 1 even when a tiny window leaves no room or a negative one.
        lobby.buttonSize = glm::max(glm::floor(fitting), 1.0F);
        // A square, centred on the button: one of 100 by 150 gets a lock of 80 by 80 at an offset
        // of (10, 35).
        lobby.lockSize = Vec2{lobby.buttonSize.x * 0.8F};
        lobby.lockOffset = (lobby.buttonSize - lobby.lockSize) / 2.0F;
        lobby.menuSkin = lobbySkin(scale);
    }
};

std::vector<LevelInfo> machines()
{
    std::vector<LevelInfo> all{{.Icon = {"Plumtide", image("lobby/plumtide")}, .sceneName = "Plumtide"}};
    const std::vector<Image> placeholders = image("lobby/coming_soon").cells(4);
    while (all.size() < Lobby::kPages * Lobby::kPerPage) {
        // Fills up the last page. The list already holds one machine, so the placeholders begin
        // with cell 1 and run 1, 2, 3, 0.
        all.push_back({.Icon = {std::string{LevelInfo::kPlaceholder}, placeholders[all.size() % placeholders.size()]}});
    }
    return all;
}

}  // namespace

void buildLobby(const Settings& /*settings*/)
{
    const Stage stage = Stage::canvas(world().create("Lobby"), kSceneryOrder);
    stage.picture("Stall", image("lobby/stall"));
    addFireflies(stage, {20, 380, 440, 340});

    auto& lobby = stage.object().add<Lobby>();
    lobby.userData = profileTemplate();
    lobby.slotData = machines();
    lobby.lockTexture = image("lobby/lock");
    stage.object().add<LobbyFit>();
}

}  // namespace scenes
