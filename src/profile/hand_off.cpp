/*
 * Saturates the leaderboard's balance to an integer and zeroes the static holders.
 */
#include "profile/hand_off.h"

#include "platform/engine.h"

int Score::getCoins() const
{
    return engine::saturateToInt(coins);
}

void resetHandOff()
{
    BetScore::coins = MemoryScore::coins = WheelScore::coins = Score::coins = 0;
    BetScore::isBetGame = false;
}
