// What a payline is worth. Plain functions over values; nothing here knows the scene.
#pragma once

#include <array>
#include <initializer_list>

inline constexpr int kReels = 3;
inline constexpr int kRows = 3;

/// A symbol's role is its index in the machine's symbol table.
struct Symbol {
    enum : int { Cherry, SingleBar, DoubleBar, TripleBar, LowSeven, HighSeven, TripleWild, DoubleWild, Bonus };
};

/// What a line finds on one reel: a symbol's index, plus kBlank if the reel has stopped between its symbols.
/// Such a value equals no index, and so matches nothing.
using Position = float;
inline constexpr Position kBlank = 0.5F;

using LinePositions = std::array<Position, kReels>;

class SymbolSet {
public:
    constexpr SymbolSet(std::initializer_list<int> symbols)
    {
        for (const int symbol : symbols) {
            bits_ |= symbol >= 0 && symbol < kCapacity ? 1U << symbol : 0;
        }
    }

    constexpr SymbolSet orWild() const
    {
        SymbolSet wider{Symbol::TripleWild, Symbol::DoubleWild};
        wider.bits_ |= bits_;
        return wider;
    }

    bool contains(Position position) const;
    int countIn(const LinePositions& line) const;

private:
    static constexpr int kCapacity = 32;

    unsigned bits_ = 0;
};

inline constexpr SymbolSet kCherryOrWild = SymbolSet{Symbol::Cherry}.orWild();
inline constexpr SymbolSet kBarOrWild = SymbolSet{Symbol::SingleBar, Symbol::DoubleBar, Symbol::TripleBar}.orWild();
inline constexpr SymbolSet kSevenOrWild = SymbolSet{Symbol::LowSeven, Symbol::HighSeven}.orWild();

/// What one payline pays at a per-line bet of 1, wild multipliers included.
struct LineValue {
    int coins = 0;
    bool cherryRule = false;  // only the cherries and wilds of the line are marked
};

LineValue evaluateLine(const LinePositions& line);

/// `coins` times the per-line bet, except that the jackpot at the top bet is rounded up to 5000.
float payAtBet(int coins, float bet);
