// The paylines' drawings.
#include "slots/corvane_slots.h"

using namespace engine;

namespace {

/// How far the lines lie in front of the reels, and how far from its middle a line leaves its number box.
constexpr float kLift = 0.5F;
constexpr float kBoxHalfWidth = 0.5F;
/// How far a line runs on beyond its last reel.
constexpr float kRightTail = 5;
constexpr float kLeftTail = CorvaneSlots::numOfReels;

}  // namespace

void CorvaneSlots::GenerateLineInfo()
{
    for (int reel = 0; reel < numOfReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            // The rows are where a reel that is not blank shows them, whatever this first draw gave.
            const SlotInfo& slot = reelInfo[reel].slotOrder.at(reelInfo[reel].slotOfRow(row));
            linePositions[faceIndex(reel, row)] =
                slot.sprite->position() + Vec3{slot.size.x / 2, blankDrop(reel), -kLift};
        }
    }

    for (int index = 0; index < lineTotal(); ++index) {
        LineInfo& line = linesInfo.lineInfo[index];
        if (!line.lineParent) {
            continue;
        }
        line.lineParent->setActive(false);
        line.lineParent->require<LineRenderer>().sharedMaterials = {
            std::make_shared<Material>(Material{.shader = linesInfo.lineShader, .color = line.thisColor})};
        for (int reel = 0; reel < numOfReels; ++reel) {
            line.lineNumbers[reel] = faceIndex(reel, line.LineNumbers.rows()[reel]);
        }
        line.lineBoxPosition.x > 0 ? ReverseLineVisuals(index) : LineVisuals(index);
    }
}

void CorvaneSlots::LineVisuals(int ID)
{
    drawLine(linesInfo.lineInfo.at(ID), false);
}

void CorvaneSlots::ReverseLineVisuals(int ID)
{
    drawLine(linesInfo.lineInfo.at(ID), true);
}

void CorvaneSlots::drawLine(const LineInfo& line, bool fromTheRight) const
{
    const std::vector<SharedMaterial> materials = line.lineParent->require<LineRenderer>().sharedMaterials;
    Vec3 pen = line.lineBoxPosition + Vec3{fromTheRight ? -kBoxHalfWidth : kBoxHalfWidth, 0, -kLift};
    const Object* holder = line.lineParent.get();
    const auto drawTo = [&](Vec3 point) {
        auto& segment = holder->require<LineRenderer>();
        segment.sharedMaterials = materials;
        segment.points = {std::exchange(pen, point), point};
        segment.startWidth = segment.endWidth = linesInfo.lineWidth;
    };

    // The line's own renderer leads in from the box, and each child holds the segment that leaves its reel.
    for (int step = 0; step < numOfReels; ++step) {
        const int reel = fromTheRight ? numOfReels - 1 - step : step;
        drawTo(linePositions[line.lineNumbers[reel]]);
        holder = line.lineParent->children().at(reel);
    }
    drawTo(pen + Vec3{fromTheRight ? -kLeftTail : kRightTail, 0, 0});
}

void CorvaneSlots::SetVisuals()
{
    displayWinningEffects = false;
    showFirstLines(lineCount);
}

void CorvaneSlots::showFirstLines(int count)
{
    for (int index = 0; index < lineTotal(); ++index) {
        linesInfo.lineInfo[index].setShown(index < count);
    }
}

void CorvaneSlots::CreateLine()
{
    generatingLine = true;
}

void CorvaneSlots::GenerateNewLine()
{
    if (!lines) {
        lines = world().create("LineManager");
    }
    Object& line = lines->addChild("NewLine");
    line.add<LineRenderer>();
    for (int reel = 0; reel < numOfReels; ++reel) {
        line.addChild("Segment " + toText(reel)).add<LineRenderer>();
    }
    line.setActive(false);
    generatingLine = false;
}
