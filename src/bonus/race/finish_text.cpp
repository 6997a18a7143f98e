/*
 * Writes its lines once, in the first frame, and adds none unless the world has both a Game and a
 * Horse. Later changes of place do not reach the lines.
 */
#include "bonus/race/finish_text.h"

#include "bonus/race/game.h"

using namespace engine;

void FinishText::onFirstFrame()
{
    if (world().findComponent<Game>() == nullptr) {
        logInfo("Prazna");
        return;
    }
    const auto* horse = world().findComponent<Horse>();
    if (horse == nullptr) {  // the horses are hidden until the race starts
        return;
    }
    for (int i = 0; i < Game::kBoardPlaces; ++i) {
        Object& line = world().instantiate(prefabsFinisText);
        line.setParent(object());
        line.child("Textfinis")->require<Text>().text = Game::ordinal(horse->Place) + horse->Name;
    }
}
