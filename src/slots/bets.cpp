// The number of lines, the bet, and the texts that show them.
#include "slots/corvane_slots.h"
#include "slots/paytable.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// `value` moved by `step` round a ring of 0 to `count` - 1.
int stepRound(int value, int step, int count)
{
    // Adding `count` first keeps the remainder from going negative: from 0, a step of -1 in a ring
    // of 9 gives (0 - 1 + 9) % 9 = 8.
    return (value + step + count) % count;
}

void whiten(const ButtonInfo& button)
{
    if (button.sprite) {
        button.sprite->require<SpriteRenderer>().material().color = kWhite;
    }
}

}  // namespace

// Afterwards the stored index is whole and valid for both maxBet and the table, as betAmounts.at()
// requires. With a maxBet of 10 and 8 amounts, 7.6 becomes 7 and 8 becomes 0. A NaN fails both
// comparisons and becomes 0 too.
void CorvaneSlots::mendStoredBet()
{
    const float index = std::floor(userData->currentBet);
    const bool isInTable = index >= 0 && index < static_cast<float>(std::min<int>(maxBet, betAmounts.size()));
    userData->currentBet = isInTable ? index : 0;
}

int CorvaneSlots::betIndex() const
{
    return static_cast<int>(userData->currentBet);
}

// The bet on one line; stake() multiplies it by the lines, so 20 on 9 lines costs 180.
float CorvaneSlots::GetTotalBet() const
{
    return betAmounts.at(betIndex());
}

float CorvaneSlots::stake() const
{
    return static_cast<float>(lineCount) * GetTotalBet();
}

int CorvaneSlots::lineTotal() const
{
    return static_cast<int>(linesInfo.lineInfo.size());
}

void CorvaneSlots::IncreaseLines()
{
    stepLines(1);
}

void CorvaneSlots::DecreaseLines()
{
    stepLines(-1);
}

void CorvaneSlots::stepLines(int step)
{
    if (isIdle()) {
        // Lines count from 1 but the ring from 0, hence the shift: one more than 20 of 20 lines
        // gives 1 + 0.
        lineCount = 1 + stepRound(lineCount - 1, step, lineTotal());
        UpdateText();
        SetVisuals();
    }
}

void CorvaneSlots::IncreaseBet()
{
    stepBet(1);
}

void CorvaneSlots::DecreaseBet()
{
    stepBet(-1);
}

void CorvaneSlots::stepBet(int step)
{
    if (isIdle()) {
        setBet(stepRound(betIndex(), step, maxBet));
    }
}

void CorvaneSlots::MaxBet()
{
    if (isIdle()) {
        // Set before setBet, whose UpdateText shows the line count and the stake as well.
        lineCount = lineTotal();
        setBet(maxBet - 1);
        startRoutine(Spin(stake()));
    }
}

// Expects an index that is already in range; the callers get theirs from the ring or from maxBet.
void CorvaneSlots::setBet(int index)
{
    userData->currentBet = static_cast<float>(index);
    UpdateText();
    paytable->SetScore();
}

void CorvaneSlots::UpdateText()
{
    for (const DisplayInfo& display : displayInfo) {
        // The message is named after the display's functionType, so LineCount reaches
        // UpdateLineCount. Renaming one side alone would cut the display off.
        object().send("Update" + nameOf(display.functionType), display.textObject);
    }
}

void CorvaneSlots::UpdateLineCount(Ref<Text> text)
{
    text->text = toText(lineCount);
}

void CorvaneSlots::UpdateBetAmount(Ref<Text> text)
{
    text->text = toText(GetTotalBet());
}

void CorvaneSlots::UpdateTotalBet(Ref<Text> text)
{
    text->text = toText(stake());
}

void CorvaneSlots::UpdateTotalWin(Ref<Text> text)
{
    text->text = totalPayout != 0 ? toText(totalPayout) : "";
}

void CorvaneSlots::DarkenButtons()
{
    // The buttons keep their full colour during a spin as well, so this too only takes a tint away.
    using Kind = ButtonInfo::FunctionType;
    for (const ButtonInfo& button : buttonInfo) {
        if (const Kind kind = button.functionType;
            kind != Kind::PayTable && kind != Kind::Settings && kind != Kind::Lobby) {
            whiten(button);
        }
    }
}

void CorvaneSlots::LightenButtons()
{
    std::ranges::for_each(buttonInfo, whiten);
}
