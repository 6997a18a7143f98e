// What plays over the machine when luck strikes.
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/plumtide/parts.h"

namespace scenes::plumtide {
namespace {

using namespace engine;

// The machine's own times: it hides the big win, and starts the bonus, after these.
constexpr float kBigWinSeconds = 2.5F;
constexpr float kIntroSeconds = 3.1F;
/// The reels stay in view this long before a banner covers them.
constexpr float kGlanceSeconds = 0.3F;
constexpr float kFadeSeconds = 0.3F;

/// Big lettering before a turning sunburst, over the dimmed machine. It is unseen until posed by entrance().
Object& addBanner(const Stage& stage, std::string name, std::string_view picture)
{
    const Stage banner = stage.group(std::move(name), kWindowCentre);
    banner.object().opacity = 0;
    banner.object().add<Veil>(kDusk);

    const Stage burst = banner.group("Burst", kWindowCentre);
    burst.picture("Rays", image("common/rays"), kWindowCentre, {380, 380}).object().add<Animator>(revolve(9));
    burst.picture("Words", image(picture), kWindowCentre).object().add<Animator>(pulse(0.05F, 0.6F));
    addGlints(burst, Rect::around(kWindowCentre, {400, 280}), 22);
    return banner.object();
}

/// A banner bursts in, and has faded away again after `seconds` unless it `stays`.
Clip entrance(std::string name, float seconds, std::function<bool()> stays)
{
    return {std::move(name), seconds, false, [seconds, stays = std::move(stays)](Object& banner, float time) {
                const float arrived = (time - kGlanceSeconds) / kFadeSeconds;
                const float left = stays() ? 1 : (seconds - time) / kFadeSeconds;
                banner.opacity = clamp01(std::min(2 * arrived, left));
                banner.child("Burst")->localScale = Vec3{0.2F + 0.8F * ease(Ease::Back, arrived)};
            }};
}

Clip throb(float seconds)
{
    const Curve light{{0, 1}, {seconds / 2, 0.65F}, {seconds, 1}};
    return {"Throb", seconds, true, [light](Object& object, float time) { object.opacity = light(time); }};
}

/// However small a win is, its read-out lights up and a jingle plays.
void addWinLight(const Stage& stage, Machine machine)
{
    Object& light = stage.picture("WinLight", image("slots/win_light"), kWinReadOut - Vec2{0, 6}).object();
    light.add<Animator>(throb(0.6F));
    showWhile(light, [machine] { return machine->totalPayout > 0 && machine->fadeValue > 0; });
    soundOnShow(light, "slots/win");
}

Object& addLongSpin(const Stage& stage)
{
    const Vec2 lastReel = kWindowCentre + Vec2{kReelPitch.x, 0};
    const Stage fire = stage.group("LongSpin");
    fire.object().setActive(false);
    fire.picture("Fire", image("slots/long_spin"), lastReel).object().add<Animator>(throb(0.25F));
    addGlints(fire, Rect::around(lastReel, {140, kReelWindow.height}), 20);
    soundOnShow(fire.object(), "slots/long_spin");
    return fire.object();
}

/// Coins that rain from above the screen.
ParticleSystem& addCoinShower(const Stage& stage)
{
    return stage.particles("CoinShower", {240, -30},
                           {.frames = spinningCoin(stage),
                            .framesPerSecond = 14,
                            .perSecond = 30,
                            .position = {{-230, 0}, {230, 0}},
                            .velocity = {{-50, 120}, {50, 320}},
                            .acceleration = {0, 620},
                            .seconds = {1.35F, 1.5F},
                            .scale = {0.65F, 1.2F},
                            .spin = {-160, 160},
                            .fadeOut = 0.1F});
}

}  // namespace

void addCelebrations(const Stage& stage, Machine machine)
{
    addWinLight(stage, machine);
    machine->animacijaBonusSpin = addLongSpin(stage);

    Object& bigWin = addBanner(stage, "BigWin", "slots/big_win");
    bigWin.setActive(false);
    bigWin.add<Animator>(entrance("BigWin", kBigWinSeconds, [] { return false; }));
    soundOnShow(bigWin, "slots/big_win");
    machine->bigWin = bigWin;

    // The word makes way for the chests, but stays until a bonus scene replaces this one.
    Object& word = addBanner(stage, "BonusWord", "slots/bonus_word");
    word.add<Animator>().clips = {entrance("ShowBonusWord", kIntroSeconds + kFadeSeconds,
                                           [machine] { return machine->userData->inExternalBonusGame; })};
    machine->bonusInfo.bonusText = word;

    machine->coinShower = addCoinShower(stage);
}

}  // namespace scenes::plumtide
