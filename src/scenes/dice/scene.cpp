/*
 * Builds the dice scene: a camera and two lights, the table with its red die, the game with its
 * styles and sounds, and painted scenery round them. The camera looks at the origin, and the
 * scenery stands at that same distance, with drawing orders that place the die between backdrop
 * and near rail. A press on the felt reaches the game only while it awaits a throw. Celebration
 * asks the game in each frame whether there is a result and turns the coins on or off.
 */
#include "bonus/wheel_dice_board/app_demo.h"
#include "platform/dice.h"
#include "scenes/dice/die.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace engine;

// The tray is painted as this camera sees it: assets/art/dice/shapes/tray.svg has to follow these numbers.
constexpr dice::Tray kTray{.size = {8, 8, 10}, .dieSize = 1.45F};
constexpr float kCameraPitch = 56;
constexpr float kCameraDistance = 24;
constexpr float kFieldOfView = 43;

constexpr Vec3 kSpawnPoint{0, 4, -3.5F};
constexpr Vec3 kAhead{0, 0, 1};

Camera& addTrayCamera()
{
    const Quat pitch = eulerAngles(kCameraPitch, 0, 0);
    // Steps back from the origin against the view, so that the origin stays in the middle: a pitch
    // of 56 degrees and a distance of 24 put the camera at about (0, 19.9, -13.4).
    Camera& camera = addCamera("Main Camera", pitch * -kAhead * kCameraDistance, pitch);
    camera.fieldOfView = kFieldOfView;
    camera.ambient = {0.4F, 0.33F, 0.42F};
    return camera;
}

/// Gives the direction in which it shines.
Vec3 addLight(std::string name, Quat rotation, Color color, float intensity)
{
    Object& object = world().create(std::move(name));
    object.localRotation = rotation;
    auto& light = object.add<Light>();
    light.color = color;
    light.intensity = intensity;
    return rotation * kAhead;
}

GuiStyle pictureStyle(std::string_view picture)
{
    // Fixing the height at the picture's own keeps the style from stretching it upwards or
    // downwards.
    return {.background = image(picture), .fixedHeight = image(picture).size().y};
}

AppDemo& addGame()
{
    Object& object = world().create("DiceGame");
    auto& game = object.add<AppDemo>();
    GuiStyle winLabel = pictureStyle("dice/prize");
    winLabel.text = aligned(numberStyle(58), Align::Bottom);
    winLabel.padding = {84, 22};
    game.MainGUISkin.named = {
        {"diceDesc", pictureStyle("dice/pays")}, {"startBtn", pictureStyle("dice/prompt")}, {"winLabel", winLabel}};
    game.ScoreMultiplierTexture = image("dice/pays");
    game.RollAudio = object.add<SoundSource>(sound("dice/roll"));
    game.WinAudio = object.add<SoundSource>(sound("common/prize"));
    addMusic(object, "dice/music", 0.5F);
    return game;
}

/// Lets coins spring from behind the prize's sign once there is a result.
class Celebration final : public Component {
public:
    explicit Celebration(AppDemo& game) : game_(game) {}

private:
    void onFrame() override { object().require<ParticleSystem>().emitting = game_->hasResult(); }

    Ref<AppDemo> game_;
};

void addCelebration(const Stage& stage, AppDemo& game)
{
    // Here y grows downwards, so negative speeds rise. The fastest coin, at -380 against 700,
    // turns after 0.54 s, some 103 pixels up.
    const ParticleRecipe coins{
        .frames = spinningCoin(stage),
        .perSecond = 14,
        .burst = 24,
        .position = {{-150, 0}, {150, 0}},
        .velocity = {{-190, -380}, {190, -160}},
        .acceleration = {0, 700},
        .seconds = {0.8F, 1.1F},
        .scale = {0.55F, 0.9F},
        .spin = {-120, 120},
    };
    // Has to go on the object of the particles, where Celebration looks for its ParticleSystem.
    stage.particles("Coins", {240, 110}, coins).object().add<Celebration>(game);
}

}  // namespace

void buildDice(const Settings& /*settings*/)
{
    const Camera& camera = addTrayCamera();
    // Only this light's direction is kept: the die's shadow and gloss follow it, while the weaker
    // light below merely tints.
    const Vec3 lanterns = addLight("Lanterns", eulerAngles(72, 62, 0), kCream, 0.72F);
    addLight("Dusk", eulerAngles(10, -60, 0), Color::hex(0xFF9A70), 0.16F);

    world().create("spawnPoint", kSpawnPoint);
    auto& table = world().create("Table").add<dice::Table>(kTray);
    AppDemo& game = addGame();
    // The game has to exist by now, as its DieType is the key under which the table finds the die.
    table.kinds[game.DieType] = redDie(kTray.dieSize, lanterns);

    const Stage scenery = Stage::before(camera, kCameraDistance, world().create("Scenery"));
    // One below the shadows, which are at -1, so that they fall on the picture. The near rail, at
    // 1, covers a die at 0.
    scenery.withOrder(kShadowOrder - 1).picture("Orchard", image("dice/orchard"));
    scenery.withOrder(1).picture("NearRail", image("dice/near_rail"), {240, 594});

    auto& felt = scenery.object().add<Collider>(Vec3{scenery.toUnits(kDesignSize), 0});
    felt.controlName = "Roll";
    // Asked at the time of a press, so it holds a Ref to the game and not the local reference.
    felt.takesPress = [demo = Ref{game}] { return demo->awaitsThrow(); };

    const Stage air = Stage::canvas(world().create("Air"));
    addFireflies(air, {10, 700, 460, 80});
    addCelebration(air, game);
}

}  // namespace scenes
