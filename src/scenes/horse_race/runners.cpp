#include "scenes/horse_race/runners.h"

#include "scenes/horse_race/course.h"
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"

#include <algorithm>

namespace scenes::race {
namespace {

using namespace engine;

struct Runner {
    const char* name;
    const char* sheet;
    /// Pale, because the mini-map multiplies it by itself.
    Color minimapColor;
    const char* buttonName;
    void (Game::*pick)();
};

/// By lane, and so by number.
constexpr std::array kRunners{
    Runner{"Bluebell", "race/horse_blue", Color::hex(0x88B0FF), "ButtonHorseBlue", &Game::ButtonHorseBlue},
    Runner{"Moonbeam", "race/horse_cyan", Color::hex(0x70F8FF), "ButtonHorseCyan", &Game::ButtonHorseCyan},
    Runner{"Clover", "race/horse_green", Color::hex(0x80F088), "ButtonHorseGreen", &Game::ButtonHorseGreen},
    Runner{"Blossom", "race/horse_pink", Color::hex(0xFFB4E4), "ButtonHorsePink", &Game::ButtonHorsePink},
    Runner{"Thunder", "race/horse_red", Color::hex(0xFF6C74), "ButtonHorseRed", &Game::ButtonHorseRed},
    Runner{"Pippin", "race/horse_yellow", Color::hex(0xFFF070), "ButtonHorseYellow", &Game::ButtonHorseYellow},
};
constexpr int kLanes = kRunners.size();

// From the middle of a horse's picture.
constexpr float kToNose = 64;
constexpr Vec2 kToHooves{0, 45};
constexpr Vec2 kToMarker{-108, 0};  // level with it: above, it would lie on the horse of the next lane

/// At the horses' average speed this makes two strides a second, the pace of the sound of their hooves.
constexpr float kStrideSeconds = 0.72F;
/// They spring from the line, and so are at a gallop when they reach the camera.
constexpr float kStartVelocity = 2;

struct Poses {
    std::vector<Image> gallop;
    Image atRest;
};

Poses posesOf(int lane)
{
    std::vector<Image> cells = image(kRunners.at(lane).sheet).cells(4, 3);
    const Image atRest = cells.back();
    cells.pop_back();
    std::rotate(cells.begin(), cells.begin() + 2 * lane, cells.end());  // out of step with its neighbours
    return {cells, atRest};
}

Vec2 startOf(int lane)
{
    return Vec2{kStartX - kToNose, laneY(lane) + 13} - kToHooves;
}

void addDust(const Stage& stage, Vec2 at)
{
    stage.particles("Dust", at,
                    {.frames = {stage.sprite(image("common/glow"))},
                     .perSecond = 12,
                     .position = {stage.toUnits({-44, 0}), stage.toUnits({0, 6})},
                     .velocity = {stage.toUnits({-150, 6}), stage.toUnits({-100, 36})},
                     .seconds = {0.4F, 0.7F},
                     .scale = {0.25F, 0.55F},
                     .color = kPaleGold.withAlpha(0.35F),
                     .fadeIn = 0.15F,
                     .fadeOut = 0.7F});
}

/// What tells the player's horse from the others.
Object& addMarks(const Stage& stage, Vec2 at)
{
    const Stage marks = stage.group("Marks", at);
    marks.withOrder(kOnTheTurf).picture("Glow", image("common/glow"), at, {210, 130}).color = kGold;
    Object& marker = marks.withOrder(kForeground).picture("Marker", image("race/marker"), at + kToMarker).object();
    marker.add<Animator>(pulse(0.1F, 0.5F));
    return marks.object();
}

void addHorse(const Stage& field, int lane, Game& game, TrackManager& track)
{
    const Runner& runner = kRunners.at(lane);
    const Poses poses = posesOf(lane);
    const Stage stage = field.group(runner.name, startOf(lane));
    stage.object().add<SpriteRenderer>(stage.sprite(poses.atRest)).order = kHorses;
    stage.object().add<Animator>(flipBook("Gallop", poses.gallop, kStrideSeconds));

    auto& horse = stage.object().add<Horse>();
    horse.Name = runner.name;
    horse.MinimapColor = runner.minimapColor;
    horse.Velocity = kStartVelocity;
    horse.collisionSphere.Radius = kToNose / kPixelsPerUnit;
    horse.game = game;
    horse.trackManager = track;
    game.HorsesInfo.push_back({horse});

    addDust(stage.withOrder(kOnTheTurf), startOf(lane) + kToHooves);
    showWhile(addMarks(stage, startOf(lane)),
              [race = Ref<Game>{game}, self = Ref<Horse>{horse}] { return race->playerHorse == self; });
}

/// The horse as it waits on the line, and the button before it.
void addChoice(const Stage& stage, int lane, Game& game)
{
    constexpr Vec2 kSize{264, 50};

    const Runner& runner = kRunners.at(lane);
    stage.picture(runner.name, posesOf(lane).atRest, startOf(lane));

    const Vec2 at{322, laneY(lane)};
    Button& button = addButton(stage, {runner.buttonName, runner.name, at, kSize}, calling(game, runner.pick));
    const std::vector<Image> faces = image("race/buttons").ninePatch(20).cells(2, kLanes);
    button.object().require<SpriteRenderer>().sprite.image = faces.at(2 * lane);
    button.pressedImage = faces.at(2 * lane + 1);

    const Vec2 disc = at + Vec2{28 - kSize.x / 2, -1};
    stage.picture("Disc", image("race/number_disc"), disc);
    stage.text("Number", toText(lane + 1), labelStyle(20), disc);
}

}  // namespace

void addRunners(const Stage& course, const Stage& buttons, Game& game, TrackManager& track)
{
    const Stage field = course.group("Horses");
    field.object().setActive(false);
    game.Horse = field.object();
    for (int lane = 0; lane < kLanes; ++lane) {
        addHorse(field, lane, game, track);
        addChoice(buttons, lane, game);
    }
}

}  // namespace scenes::race
