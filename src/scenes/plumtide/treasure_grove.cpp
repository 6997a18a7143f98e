// The chest pick, which lies beneath the machine and is seen when that fades.
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"
#include "scenes/kit/widgets.h"
#include "scenes/plumtide/parts.h"

namespace scenes::plumtide {
namespace {

using namespace engine;

enum GroveOrder { Backdrop, Halo, Chests, Lights };

/// The plaques on the stumps of slots/treasure, where the machine writes the values.
constexpr std::array kStumps{Vec2{86, 440}, Vec2{240, 440}, Vec2{394, 440},
                             Vec2{86, 610}, Vec2{240, 610}, Vec2{394, 610}};
constexpr Vec2 kChestPivot{0.5F, 0.75F};
constexpr Vec2 kChestSize{140, 130};
/// From a chest's plaque up to its middle.
constexpr Vec2 kChestRise{0, 24};

/// Until the cabinet has come back and covers the grove.
constexpr float kClosingSeconds = 1.4F;

Object& addChest(const Stage& stage, Machine machine, Vec2 at)
{
    const Stage chest = stage.group("Chest", at).withOrder(Halo);
    Object& object = chest.object();
    object.tag = "Item";
    object.add<BonusObjectValue>();
    object.add<Collider>(Vec3{stage.toUnits(kChestSize), 0.1F}, Vec3{stage.toUnits(kChestRise), 0}).enabled = false;
    const Ref<SpriteRenderer> renderer = object.add<SpriteRenderer>(machine->closedChest);
    renderer->order = Chests;
    renderer->enabled = false;

    // The machine takes all chests away to show their values; this keeps the player's own in sight.
    const Stage picked = chest.group("Picked", at);
    picked.picture("Rays", image("common/rays"), at - 2.0F * kChestRise, {210, 210}).object().add<Animator>(revolve(8));
    picked.picture("Open", machine->openChest.image, at).sprite = machine->openChest;
    addGlints(picked.withOrder(Lights), Rect::around(at - Vec2{0, 62}, {120, 70}), 7);
    showWhile(picked.object(), [=] { return renderer->sprite == machine->openChest; });
    return object;
}

}  // namespace

void addTreasureGrove(Machine machine)
{
    Camera& camera = addCamera("BonusCamera", {0, 0, -10});
    camera.layer = 1;
    camera.depth = -1;
    camera.object().add<SoundSource>();

    const Stage grove = Stage::before(camera, 10, world().create("TreasureGrove"));
    grove.picture("Backdrop", image("slots/treasure"));
    addFireflies(grove.withOrder(Lights), {10, 170, 460, 520});
    addGlints(grove.withOrder(Lights), {30, 370, 420, 270}, 3);

    Object& background = grove.object();
    background.opacity = 0;
    background.add<SoundSource>(nullptr, 0.0F);
    background.add<Animator>().clips = {
        {"BonusStart", 0, false, [](Object& object, float /*time*/) { object.opacity = 1; }},
        {"BonusEnd", kClosingSeconds, false,
         [](Object& object, float time) { object.opacity = time < kClosingSeconds ? 1 : 0; }},
    };

    const Stage picks = grove.group("Picks").withOrder(Chests);
    picks.picture("Sign", image("slots/picks"), {240, 716});

    BonusInfo& bonus = machine->bonusInfo;
    bonus.bonusCamera = camera;
    bonus.bonusBackground = background;
    bonus.bonusInfoParent = picks.object();
    bonus.bonusAmountText = picks.withOrder(Lights).text("Count", "", numberStyle(32), {336, 715});
    // Three of them come to 1000 on average.
    bonus.winningAmounts = {150, 200, 250, 350, 450, 600};

    const std::vector<Image> chests = image("slots/chest").cells(2);
    machine->closedChest = grove.sprite(chests[0], kChestPivot);
    machine->openChest = grove.sprite(chests[1], kChestPivot);
    for (const Vec2 at : kStumps) {
        bonus.bonusItemInfo.push_back({addChest(grove, machine, at)});
    }
}

}  // namespace scenes::plumtide
