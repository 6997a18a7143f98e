/*
 * Builds the horse race from two stages: the course, which lies in the world before a moving
 * camera, and the screen, a canvas with the choice of horse, the prize board, the notice and the
 * results. The Game component ties them together, as each helper hands it the objects, texts and
 * sounds that it is to work with. The order of building matters: the track comes before the
 * runners that refer to it, the horses before the camera's follower, and the results after what
 * they must cover.
 */
#include "scenes/horse_race/course.h"
#include "scenes/horse_race/runners.h"
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace engine;

Stage addHidden(const Stage& stage, std::string name, Vec2 at)
{
    const Stage group = stage.group(std::move(name), at);
    // Starts switched off. The caller keeps the group's object in a field of the game, through
    // which it can be shown later.
    group.object().setActive(false);
    group.object().add<Animator>(popIn());
    return group;
}

void addHeading(const Stage& stage, std::string words, Vec2 at)
{
    stage.picture("Ribbon", image("common/ribbon"), at);
    stage.text("Heading", std::move(words), headingStyle(34), at - Vec2{0, 6}, 250);
}

/// Each place with its prize, in the wells of the backdrop. The names join them as the horses arrive.
void addBoard(const Stage& stage, Game& game)
{
    constexpr Vec2 kFirstLine{18, 667};
    constexpr Vec2 kSpacing{236, 32};
    constexpr int kRows = 3;

    TextStyle lineStyle = aligned(labelStyle(19), Align::Left);
    lineStyle.richText = true;
    for (int i = 0; i < Game::kBoardPlaces; ++i) {
        const Vec2 at = kFirstLine + kSpacing * Vec2{i / kRows, i % kRows};
        game.FinishText.at(i) = stage.text("Line", Game::ordinal(i + 1), lineStyle, at, 134);
        // The multiplier goes by place, counted from 1. The sums are worked out once, from the
        // stake at the time of building.
        const float prize = game.stake() * static_cast<float>(Game::CheckMiltiplier(i + 1));
        stage.text("Prize", toText(prize), aligned(numberStyle(19), Align::Right), at + Vec2{190, 0}, 58);
    }
}

void addResults(const Stage& stage, Game& game)
{
    constexpr Rect kPanel{84, 130, 312, 350};
    constexpr Vec2 kPrize{240, 246};
    constexpr Vec2 kWinnings{240, 360};
    constexpr Vec2 kCollect{240, 428};

    // The group stands at the panel's centre, and its parts are still placed in the coordinates of
    // the whole screen.
    const Stage panel = addHidden(stage, "YouWin", kPanel.centre());
    soundOnShow(panel.object(), "common/prize");
    panel.picture("Frame", panelImage(), kPanel.centre(), kPanel.size());
    panel.picture("Prize", image("race/prize"), kPrize).object().add<Animator>(pulse(0.04F, 1.6F));
    panel.particles("Coins", kPrize,
                    {.frames = spinningCoin(panel),
                     .burst = 24,
                     .velocity = {{-220, -420}, {220, -120}},
                     .acceleration = {0, 620},
                     .seconds = {1.1F, 1.6F},
                     .scale = {0.5F, 0.85F}});
    addHeading(panel, "You win!", {240, kPanel.y + 6});
    panel.picture("Plate", plateImage(), kWinnings, {220, 60});
    // The last entry of FinishText is for the winnings, while addBoard fills the entries from the
    // front. It is empty until there is a sum to show.
    game.FinishText.back() = panel.text("Winnings", "", numberStyle(44), kWinnings, 190);
    game.youWinText = panel.object();

    // A group apart from the panel, though it lies on it, so that the button can be shown at a
    // different moment from the results.
    const Stage collect = addHidden(stage, "Collect", kPanel.centre());
    addButton(collect, {"Back", "Collect", kCollect, {190, 58}}, calling(game, &Game::Back));
    game.buttoncollect = collect.object();
}

void addSounds(Object& owner, Game& game)
{
    addMusic(owner, "race/music", 0.45F);
    game.StartRaceAudio = owner.add<SoundSource>(sound("race/start"));
    game.HorsesNoiseAudio = owner.add<SoundSource>(sound("race/hooves"));
    // The hooves have to last as long as the race, whereas the start and finish sounds play
    // through once.
    game.HorsesNoiseAudio->loop = true;
    game.EndRaceAudio = owner.add<SoundSource>(sound("race/finish"));
}

}  // namespace

void buildHorseRace(const Settings& /*settings*/)
{
    // The world's x is 0 at the left edge of the first view, where the track begins.
    const Vec2 halfView = kDesignSize / (2 * race::kPixelsPerUnit);
    // With 50 pixels to a unit, a view 480 pixels wide would be 9.6 units across and put the
    // camera at x = 4.8. Its z of -10 matches the stage's distance of 10, which brings the course
    // to z = 0.
    Camera& camera = addCamera("RaceCamera", {halfView.x, 0, -10});
    camera.orthographicSize = halfView.y;
    const Stage course = Stage::before(camera, 10, world().create("Course"));
    TrackManager& track = race::addCourse(course, camera);

    const Stage screen = Stage::canvas(world().create("Screen"));
    const Stage choice = screen.group("Choice");
    addHeading(choice, "Pick a horse", {240, 50});
    choice.text("Hint", "The better its place, the more you win", labelStyle(20), {240, 102}, 440);

    Object& controller = world().create("Game");
    auto& game = controller.add<Game>();
    // Adds each horse to the course and its button to the choice, and enters the horses in the
    // game's list.
    race::addRunners(course, choice, game, track);
    // After the horses, so that it sees where they are in this frame.
    game.CameraFollowerScript = camera.object().add<CameraFollowHorse>();
    // Heading, hint and buttons all hang on this one object, so they come and go together.
    game.ButtonHorseOff = choice.object();
    game.MinimapBox = {.background = image("race/minimap")};
    game.MinimapItem = {.background = image("race/minimap_horse")};
    addSounds(controller, game);
    addBoard(screen, game);

    // A straggler shows this again after the results have opened, so it lies where they cover it.
    constexpr Vec2 kNotice{240, 128};
    const Stage notice = addHidden(screen, "Arriving", kNotice);
    notice.text("Text", "Here they come!", headingStyle(36), kNotice, 260);
    game.TextOn = notice.object();
    addResults(screen, game);
}

}  // namespace scenes
