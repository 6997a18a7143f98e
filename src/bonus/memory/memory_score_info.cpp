/*
 * Makes the result panel transparent in its first frame; on GameFinished it plays the fade and the
 * sound and writes the coins won into the label.
 */
#include "bonus/memory/memory_score_info.h"

using namespace engine;

void MemoryScoreInfo::onFirstFrame()
{
    object().require<gui::Control>().setOpacity(0);
}

void MemoryScoreInfo::GameFinished()
{
    fadeIn->play();
    object().require<SoundSource>().play();
    object().child("Description")->require<gui::Label>().text = " You win " + toText(memoryScore.getCoins()) + " coins";
}

const MessageTable& MemoryScoreInfo::messages() const
{
    static const MessageTable table{{"GameFinished", &MemoryScoreInfo::GameFinished}};
    return table;
}
