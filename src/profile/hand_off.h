// Coins in transit between the slot scene and the others. A scene load destroys every object but the profile,
// so the side that leaves writes a static here and the side that arrives reads it. None of it is stored.
#pragma once

/// Of the card gamble and the horse race.
class BetScore {
public:
    static inline float coins = 0;
    /// The race is run for `coins` and not for its own stake.
    static inline bool isBetGame = false;

    float getCoins() const { return coins; }
    void setCoins(float coin) const { coins = coin; }
};

/// Of the memory game and the dice.
class MemoryScore {
public:
    static inline float coins = 0;

    float getCoins() const { return coins; }
    void setCoins(float coin) const { coins = coin; }
};

/// Of the wheel of fortune.
class WheelScore {
public:
    static inline float coins = 0;

    float getCoins() const { return coins; }
    void setCoins(float coin) const { coins = coin; }
};

/// The balance that the leaderboard shows and submits.
class Score {
public:
    static inline float coins = 0;

    /// Without the fraction, and at most the largest 32-bit integer.
    int getCoins() const;
};

/// Empties every holder, as at the start of a run.
void resetHandOff();
