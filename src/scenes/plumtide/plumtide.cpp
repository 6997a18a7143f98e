// The slot scene: its camera, its sounds, and how its pieces are stacked.
#include "scenes/consent_panel.h"
#include "scenes/kit/cues.h"
#include "scenes/kit/widgets.h"
#include "scenes/plumtide/parts.h"
#include "scenes/profile_template.h"
#include "scenes/scenes.h"
#include "slots/paytable.h"

namespace scenes {
namespace {

using namespace engine;
using namespace plumtide;

/// Faces the middle reel, at the height that puts the rows into the cabinet's window.
constexpr Vec3 kCameraPosition{1.05F, -0.68625F, -10};

// The canvases. The profile's displays, with -1, lie between the celebrations and the panels.
constexpr int kGlassOrder = -3;
constexpr int kCelebrationOrder = -2;

void addSounds(Machine machine)
{
    machine->object().add<SoundSource>();
    machine->spinsAudio = {sound("slots/spin1"), sound("slots/spin2"), sound("slots/spin3")};
    machine->audioInfo = {
        {"Spin", 0.7F, machine->spinsAudio.front()},     {"Reel stop", 0.9F, sound("slots/reel_stop")},
        {"Free spins", 1, sound("slots/free_spins")},    {"Bonus intro", 1, sound("slots/bonus_intro")},
        {"Bonus start", 1, sound("slots/bonus_start")},  {"Bonus music", 1, sound("slots/treasure_music")},
        {"Chest pick", 0.9F, sound("slots/chest_open")}, {"Bonus end", 1, sound("slots/bonus_end")},
    };
    machine->specialAudio = world().create("SpecialAudio").add<SoundSource>();
    machine->bonusSymbolAudio = world().create("BonusSymbolAudio").add<SoundSource>(sound("slots/bonus_symbol"));
}

/// The machine fades only the cabinet for the chest pick, and switches its camera off half-way through. All that
/// stands on the cabinet follows at twice the pace, so that it is gone by then.
void fadeWithCabinet(Machine machine, Ref<SpriteRenderer> cabinet, std::array<Ref<Object>, 3> followers)
{
    machine->bonusInfo.fadeObjects = {cabinet};
    everyFrame(machine->object(), [=] {
        const bool leaving = machine->fadeValue == 0;
        for (const Ref<Object>& follower : followers) {
            follower->opacity = clamp01(2 * cabinet->color.a - (leaving ? 1.0F : 0.0F));
        }
    });
}

}  // namespace

void buildPlumtide(const Settings& settings)
{
    useSkin(orchardSkin());

    Camera& camera = addCamera("SlotCamera", kCameraPosition);
    camera.orthographicSize = 7;
    camera.aspect = CorvaneSlots::kAspect;

    const Machine machine = camera.object().add<CorvaneSlots>();
    camera.object().add<Paytable>();
    machine->prefabUserData = profileTemplate();
    machine->maxBet = 3;
    machine->storeHost = settings.storeHost;
    machine->privacyHost = settings.privacyHost;
    addSounds(machine);

    const Stage body = Stage::before(camera, -kCameraPosition.z, world().create("Machine"));
    SpriteRenderer& cabinet = body.withOrder(Cabinet).picture("Cabinet", image("slots/cabinet"));
    addReels(body, machine);
    addPaylines(body, machine);
    addControls(body, machine);
    addIndicators(body, machine);

    const Stage glass = Stage::canvas(world().create("TopGlass"), kGlassOrder);
    addTopGlass(glass, machine);
    fadeWithCabinet(machine, cabinet, {camera.object(), body.object(), glass.object()});

    addTreasureGrove(machine);
    addCelebrations(Stage::canvas(world().create("Celebrations"), kCelebrationOrder), machine);
    addPanels(Stage::canvas(world().create("Panels")), machine);
    machine->consentPanel = addConsent(settings, calling(*machine, &CorvaneSlots::PrivacyPolicy));
}

}  // namespace scenes
