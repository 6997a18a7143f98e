// The machine's buttons, its read-outs and the signs of what is running.
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/plumtide/parts.h"
#include "slots/effects/button_click.h"

namespace scenes::plumtide {
namespace {

using namespace engine;
using Kind = ButtonInfo::FunctionType;
using Shows = DisplayInfo::FunctionType;

struct Key {
    Kind kind;
    /// Up, pressed and perhaps lit.
    const char* sheet;
    Vec2 at;
    // Cell 0 is the face at rest and cell 1 the pressed one, so this must be at least 2. A third
    // cell is read only for the collect button, as its lit face.
    int cells = 2;
};

// A key's place here becomes its index in buttonInfo, since addControls appends them in this
// order: PayTable is at 5 and CollectBonus at 8. A key put in before those two shifts them, and
// the indices in CorvaneSlots must then change as well.
constexpr std::array kKeys{
    Key{Kind::Spin, "slots/spin", {393, 701}},
    Key{Kind::DecreaseLines, "slots/less", {30, 676}},
    Key{Kind::IncreaseLines, "slots/more", {80, 676}},
    Key{Kind::DecreaseBet, "slots/less", {130, 676}},
    Key{Kind::IncreaseBet, "slots/more", {180, 676}},
    Key{Kind::PayTable, "slots/leaderboard", {105, 725}},
    Key{Kind::MaxBet, "slots/max_bet", {258, 701}},
    Key{Kind::Boost, "slots/boost", {30, 86}},
    Key{Kind::CollectBonus, "slots/collect", {30, 218}, 3},
};
// A shifted row stops the build here, instead of leaving CorvaneSlots with an index that names
// another button.
static_assert(kKeys[CorvaneSlots::kGambleButton].kind == Kind::PayTable);
static_assert(kKeys[CorvaneSlots::kCollectButton].kind == Kind::CollectBonus);

struct ReadOut {
    Shows value;
    Vec2 at;
};

constexpr std::array kReadOuts{
    ReadOut{Shows::LineCount, {55, kWinReadOut.y}},
    ReadOut{Shows::BetAmount, {155, kWinReadOut.y}},
    ReadOut{Shows::TotalBet, {258, kWinReadOut.y}},
    ReadOut{Shows::TotalWin, kWinReadOut},
};

/// Speaks to the player from the win read-out while that has no win to show.
void addPrompt(const Stage& stage, Machine machine)
{
    // The refs are copied into the lambda, as it goes on running after this function has returned.
    const Ref<Text> prompt = stage.text("Prompt", "", headingStyle(19), kWinReadOut);
    everyFrame(prompt->object(), [=] {
        // The total win is written at this same spot, so the prompt must be off as soon as there
        // is a payout.
        prompt->enabled = machine->totalPayout == 0 && !machine->userData->inBonusGame;
        prompt->text = machine->spinning ? "Good luck!" : "Spin to win!";
    });
}

}  // namespace

void addControls(const Stage& stage, Machine machine)
{
    const Stage keys = stage.group("Buttons").withOrder(Fittings);
    // One source serves all the keys: each ButtonClick below is pointed at it.
    keys.object().add<SoundSource>(clickSound());
    for (const Key& key : kKeys) {
        const std::vector<Image> faces = image(key.sheet).cells(key.cells);
        Object& button = keys.picture(nameOf(key.kind), faces[0], key.at).object();
        button.add<Collider>(Vec3{stage.toUnits(faces[0].size()), 0.1F});
        button.add<ButtonClick>().SoundSource = keys.object();
        machine->buttonInfo.push_back(
            {.sprite = button, .buttonDown = stage.sprite(faces[1]), .functionType = key.kind});
        if (key.kind == Kind::CollectBonus) {
            machine->collectBonusButtonUpLight = stage.sprite(faces[2]);
            button.setActive(false);
        }
    }

    // These three faces belong to no key of their own; the machine only receives the sprites.
    const std::vector<Image> gamble = image("slots/gamble").cells(1, 3);
    machine->winBetButtonUp = stage.sprite(gamble[0]);
    machine->winBetButtonDown = stage.sprite(gamble[1]);
    machine->winBetButtonUpLight = stage.sprite(gamble[2]);

    const Stage figures = stage.withOrder(Figures);
    for (const auto& [value, at] : kReadOuts) {
        const TextStyle style = value == Shows::TotalWin ? numberStyle(25) : labelStyle(23);
        machine->displayInfo.push_back({figures.text(nameOf(value), "", style, at, 140), value});
    }
    addPrompt(figures, machine);
    // The sparkles surround the spin button: the middle of this area is {393, 700}, and the button
    // is at {393, 701}.
    addGlints(figures, {325, 660, 136, 80}, 0.8F);
}

void addIndicators(const Stage& stage, Machine machine)
{
    const Stage signs = stage.withOrder(Fittings);

    Object& doublePayout = signs.picture("DoublePayout", image("slots/double_payout"), {30, 150}).object();
    doublePayout.add<Animator>(pulse(0.06F, 1));
    doublePayout.setActive(false);
    machine->doubleWinIdicator = doublePayout;

    const Stage timer = signs.group("MoreBonus", {450, 171});
    // The text sits on the group's own object and not on a stage with the order Figures, so its
    // order is set by hand to lie over the badge.
    timer.object().add<Text>("", numberStyle(16), 48).order = Figures;
    // Places inside a group are still those of the whole stage: 150 puts the badge's middle 21
    // pixels above the number at 171.
    timer.picture("Badge", image("slots/more_bonus"), {450, 150});
    timer.object().setActive(false);
    machine->bonusTimerObject = timer.object();

    // It hangs from the foot of the reel window, where the top glass cannot cover it.
    const Stage freeSpins = signs.group("FreeSpins");
    freeSpins.picture("Sign", image("slots/free_spins"), {240, 588});
    machine->scatterCountObject = freeSpins.withOrder(Figures).text("Count", "", numberStyle(22), {308, 588}, 38);
    machine->scatterObject = freeSpins.object();
}

}  // namespace scenes::plumtide
