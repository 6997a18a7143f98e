// The chest pick: the one bonus that is played inside the slot scene.
#include "slots/corvane_slots.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kCameraSwitchSeconds = 0.5F;
constexpr float kLastPickSeconds = 1;
constexpr float kRevealSeconds = 2;
constexpr float kClosingSeconds = 0.3F;

// In design pixels.
constexpr float kValueFontSize = 24;
constexpr Vec2 kValueBox{100, 80};

BonusObjectValue& contentsOf(const BonusItemInfo& chest)
{
    return chest.object->require<BonusObjectValue>();
}

// Drawing and clicking are switched together, so that a chest that cannot be seen cannot be hit by
// the ray in ClickBonus either.
void setPresent(const BonusItemInfo& chest, bool present)
{
    chest.object->require<SpriteRenderer>().enabled = present;
    chest.object->require<Collider>().enabled = present;
}

}  // namespace

// Prepares the round, waits for the intro, then shows the chests. The slot camera goes off half a
// second later, once the change of view is under way.
Routine CorvaneSlots::BonusFade()
{
    scatterObject->setActive(false);
    bonusInfo.bonusAmountText->text = toText(tempBonusState);
    bonusInfo.bonusInfoParent->setActive(true);
    // Shuffled before showChests, which gives out the amounts by index.
    RandomArrangement(bonusInfo.winningAmounts);
    Routine intro = playBonusIntro();
    co_await intro;

    showChests();
    co_await seconds(kCameraSwitchSeconds);
    slotCamera->require<Camera>().enabled = false;
}

void CorvaneSlots::showChests()
{
    displayWinningEffects = false;
    coinShower->emitting = false;
    showFirstLines(0);
    // Only sets the goal; fadeForChests moves the colours and the music towards it frame by frame.
    fadeValue = 0;
    userData->fluxCoins = userData->coins;
    setReelsActive(false);

    bonusInfo.bonusBackground->require<Animator>().play("BonusStart");
    if (const AudioInfo* entry = soundEntry(Sound::BonusMusic)) {
        auto& music = bonusInfo.bonusBackground->require<SoundSource>();
        music.loop = true;
        music.clip = entry->audioClip;
        music.play();
    }
    for (std::size_t i = 0; i < bonusInfo.bonusItemInfo.size(); ++i) {
        // Also switches on again the colliders that ClickBonus turned off in an earlier round.
        setPresent(bonusInfo.bonusItemInfo[i], true);
        // An amount of 5 at a bet of 20 puts 100 in the chest. There must be at least as many
        // amounts as chests, or at() throws.
        contentsOf(bonusInfo.bonusItemInfo[i]).Value = bonusInfo.winningAmounts.at(i) * GetTotalBet();
    }
}

void CorvaneSlots::RandomArrangement(std::vector<float>& values)
{
    // A Fisher-Yates shuffle from the back, settling one place per pass. The cast to int matters
    // for an empty list: `last` starts at -1 and the loop is skipped, where an unsigned size would
    // wrap round.
    for (int last = static_cast<int>(values.size()) - 1; last > 0; --last) {
        std::swap(values[last], values[rng().integer(0, last)]);
    }
}

// Opens the chest under the click, adds its value to the winnings and uses up one pick. Clicks
// that hit nothing, or something without the "Item" tag, cost nothing.
void CorvaneSlots::ClickBonus(Vec2 position)
{
    const Object* chest = raycast(*bonusInfo.bonusCamera, position, kRayLength);
    if (chest == nullptr || chest->tag != "Item") {
        return;
    }
    playOnceAtItsVolume(Sound::ChestPick, bonusInfo.bonusCamera->object().get<SoundSource>());

    auto& contents = chest->require<BonusObjectValue>();
    bonusWinnings += contents.Value;
    contents.displayValue = true;
    // Shows the open picture and keeps the closed one for CloseChest. With the collider off the
    // same chest cannot be picked twice, which would store the open picture as the closed one.
    closedChest = std::exchange(chest->require<SpriteRenderer>().sprite, openChest);
    chest->require<Collider>().enabled = false;

    --picks;
    bonusInfo.bonusAmountText->text = toText(picks);
    startRoutine(CheckPicks());
}

// Started after each pick, but acts only on the last: with 3 picks, the first two calls find 2 and
// 1 left and end at once.
Routine CorvaneSlots::CheckPicks()
{
    if (picks == 0) {
        co_await seconds(kLastPickSeconds);
        startRoutine(EndBonusGame());
    }
}

// Takes the chests away but shows the values of all of them, opened or not, for 2 seconds. Then it
// plays the closing, pays out, and only after that turns to the ad.
Routine CorvaneSlots::EndBonusGame()
{
    picks = 0;
    if (userData->winDoubleBet) {
        setDefaultButtonLeaderBoard();
    }
    bonusInfo.bonusInfoParent->setActive(false);
    for (const BonusItemInfo& chest : bonusInfo.bonusItemInfo) {
        setPresent(chest, false);
        contentsOf(chest).displayValue = true;
    }
    co_await seconds(kRevealSeconds);

    for (BonusItemInfo& chest : bonusInfo.bonusItemInfo) {
        contentsOf(chest).displayValue = false;
        // Reset so that the values fade in from nothing in the next round.
        chest.valueOpacity = 0;
    }
    if (auto& background = bonusInfo.bonusBackground->require<Animator>(); background.has("BonusEnd")) {
        background.play("BonusEnd");
    }
    playOnceAtItsVolume(Sound::BonusEnd, specialAudio);
    co_await seconds(kClosingSeconds);

    payChests();
    advertiseAfterBonus();
}

void CorvaneSlots::payChests()
{
    userData->inBonusGame = false;
    userData->winDoubleBet = false;
    tempBonusState = 0;  // a bonus that was dropped meanwhile has left it set, and free spins would wait for ever
    slotCamera->require<Camera>().enabled = true;
    fadeValue = 1;
    // Empties the winnings while paying them, so the next round starts from 0.
    AddCoins(std::exchange(bonusWinnings, 0.0F), true);
    displayWinningEffects = true;
    UpdateText();
    bonusInfo.bonusBackground->require<SoundSource>().stop();
    setReelsActive(true);
    CloseChest();
}

void CorvaneSlots::CloseChest()
{
    for (const BonusItemInfo& chest : bonusInfo.bonusItemInfo) {
        // One stored picture serves every chest, so they must all look alike when closed.
        chest.object->require<SpriteRenderer>().sprite = closedChest;
    }
}

void CorvaneSlots::setReelsActive(bool active)
{
    for (const ReelInfo& reel : reelInfo) {
        reel.reel->setActive(active);
    }
}

void CorvaneSlots::fadeForChests()
{
    for (const Ref<SpriteRenderer>& fading : bonusInfo.fadeObjects) {
        // Moves by at most the frame's time, so a full fade between 0 and 1 takes about a second
        // at any frame rate.
        fading->color.a = moveTowards(fading->color.a, fadeValue, frameTime());
    }
    if (userData->inBonusGame) {
        auto& music = bonusInfo.bonusBackground->require<SoundSource>();
        // The music runs against the fade: as the faded objects go to 0, its volume rises to 1.
        music.setVolume(moveTowards(music.volume(), 1 - fadeValue, frameTime()));
    }
}

void CorvaneSlots::drawChestValues(Gui& gui)
{
    // Font and box are in design pixels; on a screen twice as wide as native_width they become 48
    // and 200 by 160.
    const float scale = screenSize().x / native_width;
    for (BonusItemInfo& chest : bonusInfo.bonusItemInfo) {
        if (!chest.object || !contentsOf(chest).displayValue) {
            continue;
        }
        const Vec3 seen = bonusInfo.bonusCamera->worldToScreen(chest.object->position());
        chest.valueOpacity = interpolate(chest.valueOpacity, 1.0F, frameTime());
        gui.color = kWhite.withAlpha(chest.valueOpacity);
        gui.skin().label.text.size = std::floor(kValueFontSize * scale);
        // Flips the height, because the camera counts y from the bottom and the gui from the top:
        // on a screen 800 high, 300 becomes 500.
        DrawOutline(gui, Rect::around({seen.x, screenSize().y - seen.y}, kValueBox * scale),
                    toText(contentsOf(chest).Value), kBlack);
    }
}

void CorvaneSlots::DrawOutline(Gui& gui, Rect position, std::string_view text, Color outColor)
{
    const Color own = std::exchange(gui.color, outColor);
    // Four copies, each one pixel off to a side, form the outline. The text itself must come last,
    // in the restored colour, to lie on top of them.
    for (const Vec2 offset : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
        gui.label(position.moved(offset), text);
    }
    gui.color = own;
    gui.label(position, text);
}
