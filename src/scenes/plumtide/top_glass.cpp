// The paytable, and the buttons beside it that are not the machine's own.
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/plumtide/parts.h"
#include "slots/paytable.h"

namespace scenes::plumtide {
namespace {

using namespace engine;

constexpr Vec2 kPaytable{240, 150};
// Show and Hide share this spot; their tests below are opposites, so only one is seen at a time.
constexpr Vec2 kPaytableButton{450, 86};
constexpr Vec2 kPrivacyButton{450, 218};

// Where the pays end.
constexpr Vec2 kFirstPay{233, 74};
constexpr Vec2 kPayPitch{174, 29};
constexpr int kPaysInAColumn = 5;

// The resting face also sets the size of the press area; the sheet's second cell is the pressed
// look.
Object& addMedal(const Stage& stage, const std::string& name, std::string_view sheet, Vec2 at,
                 std::function<void()> action)
{
    const std::vector<Image> faces = image(sheet).cells(2);
    Object& medal = stage.picture(name, faces[0], at).object();
    auto& button = medal.add<Button>(faces[0].size(), name, std::move(action));
    button.pressedImage = faces[1];
    button.pressSound = clickSound();
    return medal;
}

/// The paytable finds its pays by name also while it is hidden, so they stay active and only copy its look.
void addPays(const Stage& stage, Ref<Object> back)
{
    // The group has the same middle as the board, so copying the board's scale resizes both about
    // one point and the pays stay on their rows.
    const Stage pays = stage.group("Pays", kPaytable);
    for (int row = 0; row < 2 * kPaysInAColumn; ++row) {
        // Fills the left column from the top, then the right one: row 7 gives column 1 and place
        // 2, so Line8 ends at {407, 132}.
        const Vec2 at = kFirstPay + kPayPitch * Vec2{row / kPaysInAColumn, row % kPaysInAColumn};
        pays.text("Line" + toText(row + 1), "", aligned(numberStyle(21), Align::Right), at);
    }
    everyFrame(pays.object(), [back, group = Ref<Object>{pays.object()}] {
        group->opacity = back->isActive() ? back->opacity : 0;
        group->localScale = back->localScale;
    });
}

}  // namespace

void addTopGlass(const Stage& stage, Machine machine)
{
    addFireflies(stage, {10, 120, 460, 110});
    addGlints(stage, {120, 85, 240, 120}, 2);

    // buildPlumtide adds the Paytable to this object before it calls addTopGlass, and that order
    // must be kept.
    auto& paytable = machine->object().require<Paytable>();
    const Ref<Object> back = stage.picture("Paytable", image("slots/paytable"), kPaytable).object();
    back->add<Animator>(popIn());
    paytable.paytableBack = back;
    addPays(stage, back);

    // Both medals follow the board's own state and not the press, so they stay right when
    // something else opens or closes it.
    showWhile(addMedal(stage, "Show", "slots/show_pays", kPaytableButton, calling(paytable, &Paytable::Show)),
              [back] { return !back->isActive(); });
    showWhile(addMedal(stage, "Hide", "slots/hide_pays", kPaytableButton, calling(paytable, &Paytable::Hide)),
              [back] { return back->isActive(); });
    addMedal(stage, "PrivacyPolicy", "slots/privacy", kPrivacyButton, calling(*machine, &CorvaneSlots::PrivacyPolicy));
}

}  // namespace scenes::plumtide
