// What the machine shows for a win.
#include "slots/corvane_slots.h"

using namespace engine;

namespace {

constexpr float kBigWinSeconds = 2.5F;
constexpr float kLongSpinAfterglowSeconds = 1;
/// The share of a blink for which a winning line shows.
constexpr float kLineShownShare = 0.75F;

}  // namespace

void CorvaneSlots::runWinEffects()
{
    coinShower->emitting = userData->fluxCoins != userData->coins;

    // Nothing advances the timer, so the lines stay on rather than blink.
    for (const LineInfo& line : linesInfo.lineInfo) {
        if (line.winner) {
            line.setShown(effectsTimer <= kLineShownShare);
            effectsTimer = effectsTimer >= 1 ? 0 : effectsTimer;
        }
    }
}

Routine CorvaneSlots::CheckForAnimatedIcons(int r, int s)
{
    const SlotInfo slot = reelInfo.at(r).slotOrder.at(s);  // a copy, since the next spin replaces the strip
    if (!slot.canAnimate || iconInfo.at(slot.ID).spriteAnimation.empty()) {
        co_return;
    }
    const IconInfo& icon = iconInfo[slot.ID];
    const auto show = [&slot](const Sprite& frame) {
        if (frame && slot.sprite) {
            slot.sprite->require<SpriteRenderer>().sprite = frame;
        }
    };

    for (const Sprite& frame : icon.spriteAnimation) {
        show(frame);
        if (!spinning) {
            co_await seconds(icon.animatedFramesPerSecond);
        }
    }
    if (!spinning && slot.sprite) {
        show(icon.spriteAnimation.front());
        reelInfo[r].slotOrder[s].canAnimate = false;
    }
}

Routine CorvaneSlots::ShowBigWin(float /*payout*/)
{
    bigWin->setActive(true);
    co_await seconds(kBigWinSeconds);
    bigWin->setActive(false);
}

Routine CorvaneSlots::HideAnimacijaBonusSpin()
{
    co_await seconds(kLongSpinAfterglowSeconds);
    animacijaBonusSpin->setActive(false);
}
