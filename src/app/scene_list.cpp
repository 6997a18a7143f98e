/*
 * Keeps one table of scenes, from which both the names and the engine's scenes are made in the
 * same order. A row added to the table therefore reaches both lists.
 */
#include "app/scene_list.h"

#include "scenes/scenes.h"

namespace app {
namespace {

struct Entry {
    const char* name;
    void (*build)(const scenes::Settings&);
};

constexpr std::array kScenes{
    Entry{"Loading", scenes::buildLoading},
    Entry{"Plumtide", scenes::buildPlumtide},
    // Despite its name, the card gamble.
    Entry{"Blackjack", scenes::buildBlackjack},
    Entry{"LeaderBoardSampleScene", scenes::buildLeaderboard},
    Entry{"HorseRaceGame", scenes::buildHorseRace},
    Entry{"memorygame_trio", scenes::buildMemory},
    Entry{"WheelOfFortune", scenes::buildWheel},
    Entry{"demoDice", scenes::buildDice},
    Entry{"Lobby", scenes::buildLobby},
};

}  // namespace

std::vector<std::string> sceneNames()
{
    std::vector<std::string> names;
    names.reserve(kScenes.size());
    for (const Entry& entry : kScenes) {
        names.emplace_back(entry.name);
    }
    return names;
}

std::vector<engine::Scene> sceneList(const scenes::Settings& settings)
{
    std::vector<engine::Scene> list;
    list.reserve(kScenes.size());
    for (const Entry& entry : kScenes) {
        // The closure holds its own copies of the row and the settings, because the engine may
        // build the scene long after this function has returned and the caller's settings object
        // has gone.
        list.push_back({entry.name, [entry, settings] { entry.build(settings); }});
    }
    return list;
}

}  // namespace app
