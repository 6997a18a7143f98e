/*
 * Builds the loading screen as one canvas, from back to front, and hands the bar's renderer to the
 * component that runs the screen.
 */
#include "profile/lobby_x.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/scenes.h"

namespace scenes {

using namespace engine;

void buildLoading(const Settings& /*settings*/)
{
    constexpr Vec2 kBar{240, 668};

    const Stage stage = Stage::canvas(world().create("LoadingScreen"));
    stage.picture("Title", image("loading/title"));
    addFireflies(stage, {20, 300, 440, 320});
    stage.picture("Trough", image("loading/bar"), kBar);
    stage.text("Caption", "Lighting the lanterns...", labelStyle(20), kBar + Vec2{0, 36});

    auto& screen = stage.object().add<LobbyX>();
    // Shares its centre with the trough and is added after it, so the fill lies over the trough.
    screen.LoadingBar = stage.picture("Bar", image("loading/bar_fill"), kBar);
    screen.speed = 100;
}

}  // namespace scenes
