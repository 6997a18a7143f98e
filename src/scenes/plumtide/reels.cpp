// The symbols, the strips and the paylines.
#include "scenes/kit/cues.h"
#include "scenes/plumtide/parts.h"

#include <algorithm>

namespace scenes::plumtide {
namespace {

using namespace engine;
using Frequency = IconInfo::Frequency;
using Row = LineNumbersInfo::slot;
using Type = IconInfo::IconType;

constexpr float kSymbolUnits = 2;
constexpr float kWinFrameSeconds = 0.07F;
/// Enough to go on dancing for a while after the big-win display has gone.
constexpr int kWinLoops = 11;

struct SymbolSheet {
    const char* name;
    Frequency frequency;
    Type type = Type::Normal;
};

/// In the order of the pay rules' symbols.
constexpr std::array kSymbols{
    SymbolSheet{"cherry", Frequency::LessCommon},         SymbolSheet{"bar1", Frequency::MostCommon},
    SymbolSheet{"bar2", Frequency::MostCommon},           SymbolSheet{"bar3", Frequency::MostCommon},
    SymbolSheet{"blue_seven", Frequency::Common},         SymbolSheet{"red_seven", Frequency::Common},
    SymbolSheet{"wild3", Frequency::Rare, Type::Wild},    SymbolSheet{"wild2", Frequency::Rare, Type::Wild},
    SymbolSheet{"bonus", Frequency::Common, Type::Bonus},
};

struct Payline {
    LineNumbersInfo rows;
    Color color;
    /// The heights of its number boxes, in design pixels.
    float left;
    float right;
};

/// The colours are those of slots/line_numbers.
constexpr std::array kPaylines{
    Payline{{Row::Middle, Row::Middle, Row::Middle}, Color::hex(0xE8203C), 426.5F, 426.5F},
    Payline{{Row::Top, Row::Top, Row::Top}, Color::hex(0x1E82F0), 312.2F, 312.2F},
    Payline{{Row::Bottom, Row::Bottom, Row::Bottom}, Color::hex(0x22B03C), 540.8F, 540.8F},
    Payline{{Row::Top, Row::Middle, Row::Bottom}, Color::hex(0xFF8C14), 276, 577},
    Payline{{Row::Bottom, Row::Middle, Row::Top}, Color::hex(0xC034E0), 577, 276},
};
constexpr float kBoxInset = 21;
constexpr float kLineWidth = 0.1F;
constexpr Color kUnlitBox = Color::hex(0x74647E);

/// The machine places a symbol by the middle of its left edge.
Sprite symbolSprite(const Image& cell)
{
    return {cell, cell.size() / kSymbolUnits, {0, 0.5F}};
}

IconInfo iconOf(const SymbolSheet& sheet)
{
    const std::vector<Image> cells = image(std::string{"slots/"} + sheet.name).cells(3, 2);
    const Sprite rest = symbolSprite(cells.front());

    // At rest at both ends, as a spin that cuts the dance short leaves the last frame showing.
    std::vector<Sprite> frames{rest};
    for (int loop = 0; loop < kWinLoops; ++loop) {
        std::transform(cells.begin() + 1, cells.end(), std::back_inserter(frames), symbolSprite);
    }
    frames.push_back(rest);
    return {sheet.name, rest, frames, kWinFrameSeconds, sheet.type, sheet.frequency};
}

void addRush(const Stage& stage, Machine machine, int reel)
{
    const Vec2 at = kWindowCentre + kReelPitch * Vec2{reel - 1, 0};
    showWhile(stage.picture("Rush", image("slots/rush"), at).object(),
              [=] { return machine->reelInfo[reel].spinning && !machine->slowSpeed; });
}

LineRenderer& addSegment(Object& holder)
{
    auto& segment = holder.add<LineRenderer>();
    segment.order = Paylines;
    return segment;
}

LineInfo addDrawing(const Stage& stage, const Payline& line, const std::string& name)
{
    Object& drawing = stage.add(name, kWindowCentre);
    addSegment(drawing);
    for (int reel = 0; reel < kReels; ++reel) {
        // The machine runs the last segment straight off the screen, which would take a diagonal to the wrong number.
        addSegment(drawing.addChild("Segment " + toText(reel))).enabled = reel < kReels - 1;
    }
    const Vec2 lastSymbol = kWindowCentre + kReelPitch * Vec2{1, line.rows.rows().back() - 1};
    LineRenderer& leadOut = addSegment(drawing.addChild("Lead-out"));
    leadOut.points = {stage.toWorld(lastSymbol), stage.toWorld({kDesignSize.x - kBoxInset, line.right})};
    leadOut.startWidth = leadOut.endWidth = kLineWidth;
    leadOut.material().color = line.color;

    // The machine takes a box to be a unit wide and starts at its edge; these are smaller.
    const Vec3 box = stage.toWorld({kBoxInset, line.left}) - Vec3{0.5F, 0, 0};
    return {.LineNumbers = line.rows, .lineBoxPosition = box, .lineParent = drawing, .thisColor = line.color};
}

}  // namespace

void addReels(const Stage& stage, Machine machine)
{
    std::ranges::transform(kSymbols, std::back_inserter(machine->iconInfo), iconOf);
    machine->iconInfo.push_back(
        {.Name = "plum", .sprite = symbolSprite(image("slots/plum")), .iconType = Type::Scatter});
    machine->iconsPerReel = 30;
    machine->iconsPerReelDifference = 15;
    machine->reboundAmount = 1;
    machine->reboundSpeed = 14;
    machine->object().add<Mask>(kReelWindow);

    const Image shade = image("slots/drum_shade");
    const Vec2 toEdge{0, (kReelWindow.height - shade.size().y) / 2};
    const Stage shades = stage.withOrder(DrumShade);
    for (int reel = 0; reel < kReels; ++reel) {
        addRush(shades, machine, reel);
    }
    shades.picture("TopShade", shade, kWindowCentre - toEdge);
    shades.picture("BottomShade", shade, kWindowCentre + toEdge).object().localRotation = eulerAngles(0, 0, 180);
}

void addPaylines(const Stage& stage, Machine machine)
{
    const std::vector<Image> numbers = image("slots/line_numbers").cells(kPaylines.size());
    const Stage lines = stage.group("Paylines").withOrder(Fittings);
    machine->linesInfo.lineWidth = kLineWidth;
    for (int index = 0; index < std::ssize(kPaylines); ++index) {
        const Payline& line = kPaylines.at(index);
        machine->linesInfo.lineInfo.push_back(addDrawing(lines, line, "Payline " + toText(index + 1)));
        for (const Vec2 at : {Vec2{kBoxInset, line.left}, Vec2{kDesignSize.x - kBoxInset, line.right}}) {
            const Ref<SpriteRenderer> box = lines.picture("Number", numbers[index], at);
            everyFrame(box->object(), [=] { box->color = index < machine->lineCount ? kWhite : kUnlitBox; });
        }
    }
}

}  // namespace scenes::plumtide
