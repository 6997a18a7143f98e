/*
 * Opens a card at most once, with a flip and a sound, and then reports it to Logic on the main
 * camera.
 */
#include "bonus/memory/memory_card.h"

#include "bonus/memory/logic.h"

using namespace engine;

void MemoryCard::onFirstFrame()
{
    logic = Camera::main()->object().require<Logic>();
}

void MemoryCard::SetMemorycard(const Image& t, int number, int value)
{
    face().texture = t;
    cardnumber = number;
    cardValue = value;
}

void MemoryCard::Show()
{
    if (selected) {
        return;
    }
    // Set before CheckCards, since a reveal started there flips unselected cards.
    selected = true;
    turnFaceUp();
    object().require<SoundSource>().play();
    logic->CheckCards(*this);
}

void MemoryCard::turnFaceUp()
{
    object().require<Animator>().play(kFlipClip);
}

Material& MemoryCard::face()
{
    return object().require<Renderer>().material(1);
}
