/*
 * Checks evaluateLine against a table of lines, with the coins each pays and whether the cherry
 * rule paid them.
 */
#include "slots/pay_rules.h"

#include <gmock/gmock.h>

namespace {

TEST(PayRules, TheFirstRuleThatMatchesPaysTimesItsWilds)
{
    struct Case {
        LinePositions line;
        int coins;
        bool cherryRule = false;
    };
    // A 6 standing in for another symbol triples the win and a 7 doubles it: {5, 6, 7} pays 80 * 3
    // * 2 = 480. Positions ending in .5 match no symbol.
    for (const auto& [line, coins, cherryRule] : std::vector<Case>{
             {{6, 6, 6}, 1000},    {{6, 6, 7}, 800},     {{7, 7, 7}, 800},     {{5, 5, 5}, 80},
             {{5, 6, 7}, 480},     {{4, 4, 4}, 60},      {{6, 4, 6}, 540},     {{4, 5, 4}, 40},
             {{4, 7, 5}, 80},      {{3, 3, 3}, 30},      {{2, 2, 2}, 20},      {{1, 1, 7}, 20},
             {{1, 2, 3}, 5},       {{1, 6, 3}, 15},      {{0, 0, 0}, 10},      {{0, 7, 7}, 40},
             {{0, 0, 4}, 5, true}, {{3, 5, 0}, 2, true}, {{6, 1, 4}, 6, true}, {{7, 6, 6.5F}, 30, true},
             {{8, 6, 8}, 6, true}, {{8, 8, 8}, 0},       {{5, 5, 5.5F}, 0},    {{0.5F, 6.5F, 7.5F}, 0},
             {{1, 4, 1}, 0},
         }) {
        SCOPED_TRACE(testing::PrintToString(line));
        EXPECT_EQ(evaluateLine(line).coins, coins);
        EXPECT_EQ(evaluateLine(line).cherryRule, cherryRule);
    }
}

}  // namespace
