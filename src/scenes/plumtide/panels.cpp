// The dialogs, and the pictures of the pop-ups that the machine draws itself.
#include "scenes/consent_panel.h"
#include "scenes/kit/cues.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/plumtide/parts.h"

namespace scenes::plumtide {
namespace {

using namespace engine;

// It spans x 45 to 435, so its middle is 240, the x on which the picture, the message and the row
// of buttons are centred.
constexpr Rect kPanel{45, 200, 390, 384};
constexpr Vec2 kPicture{240, 326};
constexpr Vec2 kMessage{240, 444};
constexpr float kMessageWidth = 320;
constexpr Vec2 kButtons{240, 520};
constexpr Vec2 kButtonSize{156, 58};
// Less the button width of 156 this leaves a gap of 10. Two buttons take 322 of the panel's 390
// pixels; three would take 488 and stick out.
constexpr float kButtonPitch = 166;

// The operation is a member function without an object; addPanel binds it to the machine. A choice
// that names no colour is green.
struct Choice {
    const char* name;
    void (CorvaneSlots::*operation)();
    const char* label;
    ButtonColor color = ButtonColor::Green;
};

// addPanels fills this with designated initializers, which C++ accepts only in the order of
// declaration, so moving a field here means moving it in each call. The strings are only pointed
// at, so they must live at least until addPanel is done.
struct Panel {
    const char* name;
    const char* heading;
    const char* picture;
    const char* message;
    std::vector<Choice> choices;
};

// Adds the dialog with its picture, its message and a row of buttons, and returns its root, which
// addPanels stores in the machine's field for that panel.
Object& addPanel(const Stage& stage, Machine machine, const Panel& panel)
{
    const Dialog dialog = addDialog(stage, panel.name, panel.heading, kPanel);
    soundOnShow(dialog.root, "slots/pop_up");
    dialog.content.picture("Picture", image(panel.picture), kPicture);
    dialog.content.text("Message", panel.message, bodyStyle(21), kMessage, kMessageWidth);

    // The first button is moved left by half a pitch for each further one, which centres the row:
    // one choice lands at x 240, two at 157 and 323.
    Vec2 at = kButtons - Vec2{kButtonPitch * static_cast<float>(panel.choices.size() - 1) / 2, 0};
    for (const Choice& choice : panel.choices) {
        addButton(dialog.content, {choice.name, choice.label, at, kButtonSize, choice.color},
                  calling(*machine, choice.operation));
        at.x += kButtonPitch;
    }
    return dialog.root;
}

void addPopUps(const Stage& stage, Machine machine)
{
    machine->doubleWinImage = image("slots/offer_double");
    machine->boostImage = image("slots/offer_boost");
    machine->outOfMoneyImage = image("slots/offer_coins");

    // It only dims: presses pass through the pop-ups.
    Object& veil = stage.group("PopUpVeil").object();
    veil.add<Veil>(kDusk);
    // The machine is given no ref to this veil, so the veil asks the machine whether a pop-up is
    // showing.
    showWhile(veil, [machine] { return machine->showsPopUp(); });
    soundOnShow(veil, "slots/pop_up");
}

}  // namespace

void addPanels(const Stage& stage, Machine machine)
{
    machine->BonusSpinPanel = addPanel(stage, machine,
                                       {.name = "BonusSpinPanel",
                                        .heading = "Bonus Time!",
                                        .picture = "slots/panel_bonus",
                                        .message = "All those spins have ripened\na free bonus game for you.",
                                        .choices = {{"BonusSpinWin", &CorvaneSlots::BonusSpinWin, "Play Bonus"}}});
    machine->NoInternetPanel = addPanel(stage, machine,
                                        {.name = "NoInternetPanel",
                                         .heading = "No Internet",
                                         .picture = "slots/panel_offline",
                                         .message = "This offer needs a connection.\nGo online and try again.",
                                         .choices = {{"CloseInternetPanel", &CorvaneSlots::CloseInternetPanel, "OK"}}});
    // Above the consent panel, so that a player who will not agree can still leave.
    const Stage topmost = Stage::canvas(world().create("Farewell"), kConsentOrder + 1);
    // The order belongs to a whole canvas, so this panel needs one of its own; the other three
    // share `stage`.
    machine->QuitPanel = addPanel(topmost, machine,
                                  {.name = "QuitPanel",
                                   .heading = "Leaving So Soon?",
                                   .picture = "slots/panel_quit",
                                   .message = "Do you want to quit the game?\nYour coins will be here waiting.",
                                   .choices = {{"YesQuit", &CorvaneSlots::YesQuit, "Quit", ButtonColor::Red},
                                               {"NoQuit", &CorvaneSlots::NoQuit, "Stay"}}});
    machine->RateUsPanel = addPanel(stage, machine,
                                    {.name = "RateUsPanel",
                                     .heading = "Having Fun?",
                                     .picture = "slots/panel_rate",
                                     .message = "If you enjoy the orchard, please\ntake a moment to rate the game.",
                                     .choices = {{"rateusoff", &CorvaneSlots::rateusoff, "Later", ButtonColor::Plum},
                                                 {"rateuson", &CorvaneSlots::rateuson, "Rate Us"}}});
    addPopUps(stage, machine);
}

}  // namespace scenes::plumtide
