// The strips: drawing them, moving them, and the rebound after a stop.
#include "slots/corvane_slots.h"

using namespace engine;

namespace {

// Units a second.
constexpr float kFullSpeed = 60;
constexpr float kSlowSpeed = 15;

/// True for just under half of the draws.
bool drawBlank()
{
    return rng().between(0, 9.99F) > 5;
}

}  // namespace

// The order matters: the old face is saved before PopulateFaceIcons overwrites it, and the new
// strips begin with it, so that the symbols in view carry over.
void CorvaneSlots::GenerateNewReels()
{
    StorePreviousFaceIcons();
    RemovePreviousReels();
    UpdateAmountOfReels();
    UpdateIconsPerReel();
    PopulateFaceIcons();
}

void CorvaneSlots::StorePreviousFaceIcons()
{
    if (iconsSet) {
        prevFaceIcons = faceIcons;
    }
}

void CorvaneSlots::RemovePreviousReels()
{
    for (const ReelInfo& reel : reelInfo) {
        if (reel.reel) {
            reel.reel->destroyNow();
        }
    }
}

void CorvaneSlots::UpdateAmountOfReels()
{
    // Also empties each slotOrder, which UpdateIconsPerReel then fills by appending.
    reelInfo.assign(numOfReels, {});
    for (int reel = 0; reel < numOfReels; ++reel) {
        Object& strip = world().create("Reel " + toText(reel));
        strip.setParent(object());
        strip.add<SoundSource>();
        reelInfo[reel].reel = strip;
    }
}

void CorvaneSlots::UpdateIconsPerReel()
{
    for (int reel = 0; reel < numOfReels; ++reel) {
        blankReel[reel] = drawBlank() ? kBlank : 0;
        // With iconsPerReel at 20 and a difference of 5 the strips hold 20, 25 and 30 slots, so
        // the later reels have further to run.
        const int length = iconsPerReel + reel * iconsPerReelDifference;
        ReelInfo& strip = reelInfo[reel];
        for (int index = 0; index < length; ++index) {
            strip.slotOrder.push_back(makeSlot(reel, index));
        }
        const float height = strip.slotOrder.at(0).size.y;
        RepositionReel(reel, -height);
        // Brings the last three slots into view. Ten slots of height 2 give (2 - 10) * 2 = -16
        // before the offsets: eight slot heights down, and 8 is the index of the middle one. The
        // blank reel must have been drawn by now, as blankDrop reads it.
        strip.targetPosition = static_cast<float>(2 - length) * height + reelOffsetY - blankDrop(reel);
    }
    prevIconCount = iconsPerReel;
}

SlotInfo CorvaneSlots::makeSlot(int reel, int index)
{
    Object& strip = *reelInfo[reel].reel;
    Object& holder = world().create("Slot " + toText(index));
    holder.localScale = {iconSize, iconSize, 1};
    auto& renderer = holder.add<SpriteRenderer>();

    SlotInfo slot{.sprite = holder};
    if (!iconInfo.empty()) {
        const int drawn = drawSymbol();
        // The lowest three slots repeat the previous face. Slots count from the bottom and rows
        // from the top, so on reel 1 slot 0 takes row 2, which is face index 5.
        slot.ID = iconsSet && index < kRows ? prevFaceIcons[faceIndex(reel, kRows - 1 - index)] : drawn;
        renderer.sprite = iconInfo[slot.ID].sprite;
        slot.size = renderer.bounds().size;
        holder.localPosition = {reelOffset + static_cast<float>(reel + 1) * (slot.size.x + reelSpace) -
                                    2.5F * slot.size.x,
                                strip.position().y + static_cast<float>(index) * slot.size.y, 0};
    }
    holder.setParent(strip);
    return slot;
}

// Picks evenly, keeps the pick with the chance its frequency gives, and otherwise picks again. Of
// two symbols, one MostCommon and one Rare, the chances 1 and 1/4 lead to 80 and 20 percent of the
// results. The symbol table must not be empty.
int CorvaneSlots::drawSymbol() const
{
    while (true) {
        const int symbol = rng().integer(0, static_cast<int>(iconInfo.size()) - 1);
        if (rng().unit() < 1 / (static_cast<float>(iconInfo[symbol].frequency) + 1)) {
            return symbol;
        }
    }
}

float CorvaneSlots::blankDrop(int reel) const
{
    // blankReel holds 0 or 0.5, so the result is 0 or blankOffset.
    return 2 * blankOffset * blankReel[reel];
}

// Reads the slots that will be in view at rest, so the face is known before the reels arrive
// there.
void CorvaneSlots::PopulateFaceIcons()
{
    for (int reel = 0; reel < numOfReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            faceIcons[faceIndex(reel, row)] = reelInfo[reel].slotOrder.at(reelInfo[reel].slotOfRow(row)).ID;
        }
    }
}

void CorvaneSlots::RepositionReel(int ID, float yPos)
{
    Object& strip = *reelInfo.at(ID).reel;
    const Vec3 at = strip.position();
    strip.setPosition({at.x, yPos, at.z});
}

void CorvaneSlots::startReels()
{
    for (ReelInfo& reel : reelInfo) {
        reel.spinning = true;
        auto& source = reel.reel->require<SoundSource>();
        if (const AudioInfo* stop = soundEntry(Sound::ReelStop)) {
            source.setVolume(stop->audioVolume);
        }
        source.rolloff = SoundSource::Rolloff::Linear;
        source.spatialBlend = 0;
    }
}

void CorvaneSlots::moveReels()
{
    curSpinSpeed = slowSpeed ? kSlowSpeed : kFullSpeed;
    for (int reel = 0; reel < numOfReels; ++reel) {
        if (!reelInfo[reel].spinning) {
            continue;
        }
        // Runs past the target so that reboundReels has a way to go back: a target of -16 and a
        // reboundAmount of 1 stop the reel at -17.
        const float stop = reelInfo[reel].targetPosition - static_cast<float>(reboundAmount);
        const float height = moveTowards(reelInfo[reel].reel->position().y, stop, curSpinSpeed * frameTime());
        RepositionReel(reel, height);
        // The height as computed: read back through the transform it can miss by a rounding error, for ever.
        if (height != stop) {
            continue;
        }
        StopReel(reel);
        if (reel == 2) {
            startRoutine(HideAnimacijaBonusSpin());
        } else if (reel == 1 && longSpin) {
            // Takes effect at the next call, when the last reel drops from 60 to 15 units a
            // second.
            slowSpeed = true;
            animacijaBonusSpin->setActive(true);
        }
    }
}

void CorvaneSlots::reboundReels()
{
    for (int reel = 0; reel < numOfReels; ++reel) {
        const ReelInfo& strip = reelInfo[reel];
        // Waits until the reel no longer spins, so as not to work against moveReels.
        if (const float height = strip.reel->position().y; !strip.spinning && height < strip.targetPosition) {
            RepositionReel(reel,
                           interpolate(height, strip.targetPosition, static_cast<float>(reboundSpeed) * frameTime()));
        }
    }
}
