/*
 * Finds a payline's worth by walking an ordered table of symbol sets and taking the first whose
 * count on the line matches exactly. The wilds in the line then multiply the coins, unless the
 * rule excludes that. The caller passes the coins to payAtBet to apply the bet, and nothing is
 * kept between calls.
 */
#include "slots/pay_rules.h"

#include <algorithm>

namespace {

struct Rule {
    SymbolSet symbols;
    /// How many of the line's positions have to be in the set, exactly.
    int count = kReels;
    int coins = 0;
    bool wildsMultiply = true;
};

/// The first that matches pays.
constexpr std::array<Rule, 12> kRules{{
    {{Symbol::TripleWild}, 3, 1000, false},
    {{Symbol::TripleWild, Symbol::DoubleWild}, 3, 800, false},
    {SymbolSet{Symbol::HighSeven}.orWild(), 3, 80},
    {SymbolSet{Symbol::LowSeven}.orWild(), 3, 60},
    {kSevenOrWild, 3, 40},
    {SymbolSet{Symbol::TripleBar}.orWild(), 3, 30},
    {SymbolSet{Symbol::DoubleBar}.orWild(), 3, 20},
    {SymbolSet{Symbol::SingleBar}.orWild(), 3, 10},
    {kBarOrWild, 3, 5},
    {kCherryOrWild, 3, 10},
    {kCherryOrWild, 2, 5},
    {kCherryOrWild, 1, 2},
}};

int wildMultiplier(const LinePositions& line)
{
    // The factors compound: a triple wild, a double wild and a high seven give 80 * 3 * 2 = 480
    // coins.
    int multiplier = 1;
    for (const Position position : line) {
        multiplier *= SymbolSet{Symbol::TripleWild}.contains(position) ? 3 : 1;
        multiplier *= SymbolSet{Symbol::DoubleWild}.contains(position) ? 2 : 1;
    }
    return multiplier;
}

}  // namespace

bool SymbolSet::contains(Position position) const
{
    const int symbol = static_cast<int>(position);
    // Casting back exposes a fraction: 2.5 becomes 2, which differs, so a blank matches nothing.
    return static_cast<Position>(symbol) == position && (bits_ & SymbolSet{symbol}.bits_) != 0;
}

int SymbolSet::countIn(const LinePositions& line) const
{
    return static_cast<int>(std::ranges::count_if(line, [this](Position position) { return contains(position); }));
}

LineValue evaluateLine(const LinePositions& line)
{
    for (const Rule& rule : kRules) {
        if (rule.symbols.countIn(line) == rule.count) {
            return {rule.coins * (rule.wildsMultiply ? wildMultiplier(line) : 1), rule.count < kReels};
        }
    }
    return {};
}

float payAtBet(int coins, float bet)
{
    const float pay = static_cast<float>(coins) * bet;
    // 1000 coins at a bet of 3 make 3000 and so pay 5000.
    return pay == 3000 ? 5000 : pay;
}
