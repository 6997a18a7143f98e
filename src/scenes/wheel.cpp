/*
 * Builds a prize-wheel scene: a disc of eight slices that turns on a swipe, with chasing rim
 * lights, a pointer, a prompt, a result panel and two buttons. The table of slices supplies the
 * name, picture and prize of each place, so those stay matched by index. The gui::Wheel is made
 * first, because the pointer, the prompt and the buttons each hang their own callbacks on it, and
 * from then on its events drive them. The result panel must exist before the buttons are added,
 * since their callbacks pass each selection on to it.
 */
#include "bonus/wheel_dice_board/load_level_button.h"
#include "bonus/wheel_dice_board/selection_info.h"
#include "bonus/wheel_dice_board/spin_again_button.h"
#include "bonus/wheel_dice_board/spin_audio.h"
#include "bonus/wheel_dice_board/wheel_icon.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/prize_panel.h"
#include "scenes/kit/style.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

using namespace engine;

// The name does double duty as the slice's object name and as the key of its picture in the atlas,
// so no two slices may share one.
struct Slice {
    const char* name;
    int coins;
};

/// Clockwise from the top, as are the cells of "wheel/prizes" and the colours of "wheel/disc".
constexpr std::array kSlices{
    Slice{"Jackpot", 10000}, Slice{"Cherries", 500}, Slice{"Pear", 2000},    Slice{"Plum", 1000},
    Slice{"Treasure", 5000}, Slice{"Blossom", 750},  Slice{"Lantern", 3000}, Slice{"Apple", 1500},
};

// The disc, its slices and the ring of lights are all groups placed at this point, so setting
// their localRotation turns them about the middle of the wheel.
constexpr Vec2 kHub{240, 352};

/// The point `distance` straight above the hub.
Vec2 above(float distance)
{
    // Design coordinates grow downwards, so going up means subtracting: above(100) is {240, 252}.
    return kHub - Vec2{0, distance};
}

/// The turn from the top to place `index` of `count` around the hub.
Quat turnTo(std::size_t index, std::size_t count)
{
    // Place 2 of 8 is 360 * 2 / 8 = 90 degrees, and place 1 of 16 is 22.5. The casts keep the
    // division from dropping the fraction.
    return eulerAngles(0, 0, 360 * static_cast<float>(index) / static_cast<float>(count));
}

// The disc is a child of the wheel's own object and the slices are children of the disc. The
// gui::Wheel sits on the outer object and is given the disc, so the slices turn along with it.
gui::Wheel& addWheel(const Stage& stage)
{
    const Stage wheel = stage.group("Wheel", kHub);
    const Stage disc = wheel.group("Disc", kHub);
    disc.object().add<SpriteRenderer>(disc.sprite(image("wheel/disc")));

    // The picture sheet is cut into as many cells as there are slices, and cell and slice are then
    // paired by index. Reordering one without the other would put the wrong picture on a prize.
    const std::vector<Image> pictures = image("wheel/prizes").cells(kSlices.size());
    // One atlas is shared by the sprites of all slices, and each sprite finds its own picture in
    // it by name.
    const auto atlas = std::make_shared<gui::Atlas>();
    for (std::size_t index = 0; index < kSlices.size(); ++index) {
        const std::string name = kSlices[index].name;
        const int coins = kSlices[index].coins;
        atlas->emplace(name, pictures[index]);

        const Stage slice = disc.group(name, kHub);
        // This is the control that comes back as the `slice` argument of onSelected and
        // onDeselected.
        slice.object().add<gui::Control>();
        slice.object().add<WheelIcon>(name + ":", coins);
        slice.add("Picture", above(100)).add<gui::AtlasSprite>(atlas, name);
        slice.text("Prize", toText(coins), numberStyle(32), above(158));
        // The picture and the number are laid out as if their slice were at the top, and this one
        // turn carries both to their place. The third slice, index 2, ends up at 90 degrees.
        slice.object().localRotation = turnTo(index, kSlices.size());
    }
    // A swipe may begin anywhere on the screen.
    return wheel.object().add<gui::Wheel>(disc.object(), 2.0F * kDesignSize, "Wheel");
}

/// Lights the even and the odd bulbs of the rim in turn.
void addChasingLights(const Stage& stage)
{
    constexpr int kBulbs = 16;
    constexpr float kStepSeconds = 0.4F;

    const Stage ring = stage.group("Lights", kHub);
    // Stepping by two makes lights for the even places only, eight of them for sixteen bulbs.
    for (int bulb = 0; bulb < kBulbs; bulb += 2) {
        const Stage light = ring.group("Light", kHub);
        light.picture("Glow", image("common/glow"), above(203), {40, 40}).color = kPaleGold;
        light.object().localRotation = turnTo(bulb, kBulbs);
    }
    // The clip loops every 0.8 seconds. For the first 0.4 the ring stands at 0 degrees and the
    // lights cover the even bulbs; then it jumps by 22.5 degrees and the same lights cover the odd
    // ones.
    ring.object().add<Animator>(Clip{"Chase", 2 * kStepSeconds, true, [](Object& lights, float time) {
                                         lights.localRotation = turnTo(time < kStepSeconds ? 0 : 1, kBulbs);
                                     }});
}

// A clip that starts at full deflection and swings back to rest. It does not loop, so each tick
// has to play it anew.
Clip flick(std::string name, float angle)
{
    constexpr float kSeconds = 0.22F;
    const Curve swing{{0, angle}, {kSeconds, 0, Ease::Back}};
    return {std::move(name), kSeconds, false,
            [swing](Object& pointer, float time) { pointer.localRotation = eulerAngles(0, 0, swing(time)); }};
}

/// The pointer, which every passing peg flicks aside with a tick.
void addPointer(const Stage& stage, gui::Wheel& wheel)
{
    SpriteRenderer& pointer = stage.picture("Pointer", image("wheel/pointer"), above(220));
    // The flick clips turn the pointer about its pivot, which this moves to 0.325 of the picture's
    // height.
    pointer.sprite.pivot.y = 26.0F / 80;
    pointer.object().add<SoundSource>(sound("wheel/tick"));
    const Ref<SpinAudio> tick = pointer.object().add<SpinAudio>();
    const Ref<Animator> animator = pointer.object().add<Animator>();
    animator->clips = {flick("Right", -24), flick("Left", 24)};
    // The callback outlives this function, so it copies the two handles and captures no reference
    // to a local.
    wheel.onTick = [=](bool clockwise) {
        tick->Play();
        animator->play(clockwise ? "Right" : "Left");
    };
}

/// Says what to do for as long as the wheel is armed, and sees it off with a sound.
void addPrompt(const Stage& stage, gui::Wheel& wheel)
{
    constexpr Vec2 kAt{240, 562};

    const Stage banner = stage.group("Prompt", kAt);
    banner.picture("Ribbon", image("common/ribbon"), kAt);
    banner.text("Text", "Swipe to spin", headingStyle(30), kAt - Vec2{0, 6});
    banner.object().add<Animator>(pulse(0.05F, 1.2F));

    wheel.object().add<SoundSource>(sound("wheel/spin"));
    const Ref<SpinAudio> whoosh = wheel.object().add<SpinAudio>();
    const Ref<Object> prompt = banner.object();
    // The banner is not hidden here, so it shows from the start; onSpin takes it away and this
    // brings it back.
    wheel.onRearmed = [=] { prompt->setActive(true); };
    wheel.onSpin = [=] {
        prompt->setActive(false);
        whoosh->Play();
    };
}

// The icon starts without a picture of its own. The returned SelectionInfo is what the wheel's
// selection callbacks talk to.
SelectionInfo& addResult(const Stage& stage)
{
    const Stage panel = addPrizePanel(stage, {8, 576, 464, 172}, {116, 614, 326, 32});
    panel.add("Icon", {76, 630}).add<gui::AtlasSprite>();
    panel.picture("Spotlight", image("wheel/spotlight"), above(116));

    const Ref<Object> object = panel.object();
    // Both fades drive the opacity of the same panel. The inner function copies `object`, because
    // the tween goes on calling it after addResult has returned.
    const auto addFade = [&](float from, float to) -> gui::FloatTween& {
        return object->add<gui::FloatTween>(gui::FloatTween::Course{from, to, kPrizeFadeSeconds},
                                            [object](float opacity) { object->opacity = opacity; });
    };
    auto& info = object->add<SelectionInfo>();
    info.fadeIn = addFade(0, 1);
    info.fadeOut = addFade(1, 0);
    return info;
}

/// The buttons come and go with the result, and the second spin is offered with the first result only.
void addChoices(const Stage& stage, gui::Wheel& wheel, Ref<SelectionInfo> info)
{
    constexpr Vec2 kSize{190, 62};
    // The two places lie 99 pixels to either side of the hub's x of 240, so the pair is centred
    // under the wheel.
    constexpr Vec2 kLeft{141, 700};
    constexpr Vec2 kRight{339, 700};

    const Ref<gui::Control> again = addPrizeButton(stage, {"SpinAgain", "Spin again", kLeft, kSize, ButtonColor::Plum});
    again->object().add<SpinAgainButton>().wheelControl = wheel;
    // The label and the warning are shifted 10 pixels in opposite directions, so that the button
    // has room for two lines.
    again->object().child("Label")->localPosition.y -= 10;
    again->object().addChild("Warning", {0, 10, 0}).add<Text>("replaces this prize", labelStyle(16));

    const Ref<gui::Control> leave = addPrizeButton(stage, {"Leave", "Collect", kRight, kSize});
    leave->object().add<LoadLevelButton>().LevelName = "Plumtide";

    // `first` lives inside the callback, hence `mutable`, and is true once per built scene. The
    // first result shows both buttons. Any later one shows only Collect, moved from x 339 to 240
    // so that it stands in the middle.
    wheel.onSelected = [=, first = true](gui::Wheel& container, gui::Control& slice) mutable {
        info->OnControlSelected(container, slice);
        leave->show();
        if (std::exchange(first, false)) {
            again->show();
        } else {
            leave->object().localPosition.x = kHub.x;
        }
    };
    wheel.onDeselected = [=](gui::Wheel& container, gui::Control& slice) {
        info->OnControlDeselected(container, slice);
        leave->hide();
    };
}

}  // namespace

void buildWheel(const Settings& /*settings*/)
{
    const Stage stage = Stage::canvas(world().create("UI Root"));
    stage.picture("Fairground", image("wheel/fairground"));
    addFireflies(stage, {20, 560, 440, 180});
    addMusic(stage.object(), "wheel/music", 0.45F);

    gui::Wheel& wheel = addWheel(stage);
    addChasingLights(stage);
    SelectionInfo& info = addResult(stage);
    stage.picture("Hub", image("wheel/hub"), kHub);
    addPointer(stage, wheel);
    addPrompt(stage, wheel);
    addChoices(stage, wheel, info);
}

}  // namespace scenes
