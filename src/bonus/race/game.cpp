/*
 * Runs the race from the player's pick to the prize. StartRace shows the horses and remembers the
 * chosen one; onFrame then looks for horses that have completed the track, and place() gives each
 * the next number. Each placing starts endtext, which sorts HorsesInfo and rewrites the board. The
 * winnings are worked out before that, because the board shows them.
 */
#include "bonus/race/game.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFreeStake = 1000;
constexpr float kResultsDelay = 3;

}  // namespace

float Game::stake() const
{
    return BetScore::isBetGame ? betScore.getCoins() : kFreeStake;
}

int Game::CheckMiltiplier(int place)
{
    switch (place) {
    case 1:
        return 10;
    case 2:
        return 5;
    case 3:
        return 2;
    default:
        // Outside the first three, a bet game pays nothing and a free game returns the stake.
        return BetScore::isBetGame ? 0 : 1;
    }
}

std::string Game::getOrdinalSuffix(int num)
{
    // The first match wins, so the teens must come before the single digits: 112 gives "th", while
    // 22 gives "nd".
    constexpr std::array<std::pair<const char*, const char*>, 6> kEndings{
        {{"11", "th"}, {"12", "th"}, {"13", "th"}, {"1", "st"}, {"2", "nd"}, {"3", "rd"}}};

    const std::string digits = toText(num);
    for (const auto& [ending, suffix] : kEndings) {
        if (digits.ends_with(ending)) {
            return suffix;
        }
    }
    return "th";
}

std::string Game::ordinal(int place)
{
    return toText(place) + getOrdinalSuffix(place);
}

void Game::onFirstFrame()
{
    PlayerCredits = stake();
}

void Game::StartRace(int i)
{
    StartRaceAudio->play();
    Horse->setActive(true);
    HorsesNoiseAudio->play();
    IsStarted = true;
    // The index fits the buttons only until the first placing sorts the list, so the pick is kept
    // as a horse.
    playerHorse = HorsesInfo.at(i).HorseScripts;
    CameraFollowerScript->HorseTransform = playerHorse->object();
    ButtonHorseOff->setActive(false);
}

void Game::onFrame()
{
    for (const HorseInfo& entry : std::vector{HorsesInfo}) {  // a copy, as each placing sorts the list
        // A finished horse stays at 1, and isPlaced() keeps it from being given a second place.
        if (::Horse& horse = *entry.HorseScripts; horse.TrackCompletionPercentage() >= 1 && !horse.isPlaced()) {
            place(horse);
        }
    }
}

void Game::place(::Horse& horse)
{
    horse.Place = tmp++;
    TextOn->setActive(true);
    if (playerHorse == horse) {
        // A stake of 1000 and second place give 5000.
        PlayerWins = PlayerCredits * static_cast<float>(CheckMiltiplier(horse.Place));
        EndRaceAudio->play();
        HorsesNoiseAudio->stop();
        betScore.setCoins(PlayerWins);
        logInfo(toText(betScore.getCoins()));
    }
    startRoutine(endtext());
}

Routine Game::endtext()
{
    // The whole board is written before any wait, so the results never open on a line or a prize that is missing.
    std::ranges::stable_sort(HorsesInfo, {}, [](const HorseInfo& entry) { return entry.HorseScripts->Place; });
    for (const HorseInfo& entry : HorsesInfo) {
        if (entry.HorseScripts->isPlaced()) {
            writeLine(*entry.HorseScripts);
        }
    }
    // With six horses, the fifth placing raises `tmp` to 6 and lets the results through.
    if (tmp != std::ssize(HorsesInfo)) {
        co_return;
    }

    co_await seconds(kResultsDelay);
    // The one horse still out may be the player's, and until it is in there is no prize to collect.
    while (!playerHorse->isPlaced()) {
        co_await seconds(0);
    }
    TextOn->setActive(false);
    youWinText->setActive(true);
    buttoncollect->setActive(true);
}

void Game::writeLine(const ::Horse& horse)
{
    std::string line = ordinal(horse.Place) + " " + horse.Name;
    if (playerHorse.get() == &horse) {
        line = "<color=lime>" + line + "</color>";
        // The last text is kept for the winnings, after the places.
        FinishText.back()->text = toText(PlayerWins);
    }
    if (horse.Place <= kBoardPlaces) {
        FinishText.at(horse.Place - 1)->text = line;
    }
}

void Game::Back()
{
    loadScene("Plumtide");
}
