// The pay rules applied to the face that was drawn.
#include "slots/corvane_slots.h"

#include <algorithm>

LinePositions CorvaneSlots::positionsOf(int line) const
{
    LinePositions positions{};
    for (int reel = 0; reel < numOfReels; ++reel) {
        // On a blank reel the added value turns symbol 4 into 4.5, which no set contains.
        positions[reel] =
            static_cast<Position>(faceIcons[linesInfo.lineInfo.at(line).lineNumbers[reel]]) + blankReel[reel];
    }
    return positions;
}

void CorvaneSlots::CalculatePayout()
{
    tempBonusState = 0;
    showFirstLines(0);
    // Cleared on all lines, also those beyond lineCount, so that no win of an earlier spin
    // remains.
    for (LineInfo& line : linesInfo.lineInfo) {
        line.winningValue = 0;
        line.winner = false;
    }

    for (int index = 0; index < lineCount; ++index) {
        // Each line overwrites these two, so the last active one decides.
        tempBonusState = numOfSymbols(index, Symbol::Bonus + 1) == numOfReels ? kBonusDue : 0;
        // The symbol arguments count from 1, hence the + 1. moveReels reads the result once the
        // second reel has stopped.
        longSpin = checkLongSpin(index, bonusIconID + 1);

        const LinePositions positions = positionsOf(index);
        const LineValue value = evaluateLine(positions);
        if (value.coins == 0) {
            continue;
        }
        LineInfo& line = linesInfo.lineInfo[index];
        line.winner = true;
        // The doubling comes after the rounding in payAtBet: 1000 coins at a bet of 3 give 5000,
        // then 10000.
        line.winningValue = payAtBet(value.coins, GetTotalBet()) * (userData->doubleWinPayout ? 2.0F : 1.0F);
        // Cherry, low seven, blank wins by the one-cherry rule: the first reel keeps its row as a
        // mark, and the other two get kNoMark.
        for (int reel = 0; reel < numOfReels; ++reel) {
            // Only a cherry rule can win beside a blank reel, whose positions are in no set.
            const bool counts = !value.cherryRule || kCherryOrWild.contains(positions[reel]);
            line.winningIconIDs[reel] = counts ? line.LineNumbers.rows()[reel] : LineInfo::kNoMark;
        }
    }
}

// Wilds count as the symbol here, unlike in strictNumOfSymbols. The symbol is given as its table
// index plus 1.
int CorvaneSlots::numOfSymbols(int line, int symbol) const
{
    return SymbolSet{symbol - 1}.orWild().countIn(positionsOf(line));
}

int CorvaneSlots::strictNumOfSymbols(int line, int symbol) const
{
    return SymbolSet{symbol - 1}.countIn(positionsOf(line));
}

// Looks at the first two reels only, and wilds do not stand in.
bool CorvaneSlots::checkLongSpin(int line, int symbol) const
{
    const LinePositions positions = positionsOf(line);
    const SymbolSet wanted{symbol - 1};
    return wanted.contains(positions[0]) && wanted.contains(positions[1]);
}

int CorvaneSlots::anyCherry(int line) const
{
    return kCherryOrWild.countIn(positionsOf(line));
}

int CorvaneSlots::anyBar(int line) const
{
    return kBarOrWild.countIn(positionsOf(line));
}

int CorvaneSlots::any7(int line) const
{
    return kSevenOrWild.countIn(positionsOf(line));
}

// Counts the blank reels of the whole machine, whatever the line, and adds bonSymb to the number.
int CorvaneSlots::anyBlank(int /*line*/, int bonSymb) const
{
    return static_cast<int>(std::ranges::count(blankReel, kBlank)) + bonSymb;
}

// Searches from the right, so the last reel with a high seven is returned. 0 also comes back if
// there is none.
int CorvaneSlots::position(int line) const
{
    const LinePositions positions = positionsOf(line);
    int reel = numOfReels - 1;
    while (reel > 0 && !SymbolSet{Symbol::HighSeven}.contains(positions[reel])) {
        --reel;
    }
    return reel;
}

// Puts low, high, high seven on the line, worth 40 coins, in the face arrays only; the strips stay
// as they are.
void CorvaneSlots::testPayout(int line)
{
    constexpr std::array kMixedSevens{Symbol::LowSeven, Symbol::HighSeven, Symbol::HighSeven};
    for (int reel = 0; reel < numOfReels; ++reel) {
        faceIcons[linesInfo.lineInfo.at(line).lineNumbers[reel]] = kMixedSevens[reel];
    }
    blankReel.fill(0);
}
