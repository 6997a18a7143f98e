/*
 * Builds the memory game: a table seen from above, with the game's components on the camera, and a
 * canvas over it for the invitation and the prize. One set of pictures goes to both the deck and
 * the invitation. The deck receives `buildCard` as its recipe for a card, and the card's mesh,
 * flip, press test and halo are put together there. On a win, the prize panel fades in while the
 * invitation fades out.
 */
#include "bonus/memory/click_controller.h"
#include "bonus/memory/load_level_button.h"
#include "bonus/memory/logic.h"
#include "bonus/memory/memory_score_info.h"
#include "bonus/memory/shuffle.h"
#include "scenes/kit/cues.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/prize_panel.h"
#include "scenes/kit/style.h"
#include "scenes/scenes.h"

#include <cmath>

namespace scenes {
namespace {

using namespace engine;

/// As printed on the cells of "memory/pictures".
constexpr std::array kPrizes{1000, 2000, 3000, 5000};

// The camera looks straight down, from where the cards lie pixel for pixel on the hollows of the stall's board.
constexpr float kPixelsPerUnit = 100;
constexpr Vec3 kEye{-0.01F, 9, -0.59F};
constexpr float kCardSide = 1.12F;

/// A flat square, face down. Material 0 is its back and its plain front, and material 1 the picture on that front.
std::shared_ptr<Mesh> cardMesh()
{
    auto mesh = std::make_shared<Mesh>();
    mesh->subMeshes.resize(2);
    // A `facing` of -1 mirrors x, which reverses the winding and turns the side downwards. Each
    // side has its own four vertices, because opposite sides need different normals and texture
    // coordinates. The third side starts at vertex 8, so its triangles are 8, 9, 10 and 8, 10, 11.
    const auto addSide = [&](int material, float facing, float firstU, float lastU) {
        const auto first = static_cast<int>(mesh->vertices.size());
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
            mesh->vertices.push_back(Vec3{(corner.x - 0.5F) * facing, 0, corner.y - 0.5F} * kCardSide);
            mesh->uvs.emplace_back(std::lerp(firstU, lastU, corner.x), corner.y);
        }
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            mesh->subMeshes[material].push_back(first + corner);
        }
    };
    // The blanks texture holds the back in its left half and the plain front in its right. The
    // picture takes a whole image and lies in the same plane as the plain front.
    addSide(0, 1, 0, 0.5F);
    addSide(0, -1, 0.5F, 1);
    addSide(1, -1, 0, 1);
    mesh->recalculateNormals();
    return mesh;
}

Clip flip()
{
    constexpr float kSeconds = 0.42F;
    const Curve turn{{0, 0}, {kSeconds, 180}};
    // Peaks at 0.21 s, half way through the turn. A card on its edge reaches 0.56 below its
    // middle, so a lift of 1.3 keeps it clear of the table.
    const Curve lift{{0, 0}, {kSeconds / 2, 1.3F, Ease::Out}, {kSeconds, 0, Ease::In}};
    return {MemoryCard::kFlipClip, kSeconds, false, [turn, lift](Object& card, float time) {
                card.localRotation = eulerAngles(0, 0, turn(time));
                card.localPosition.y = lift(time);
            }};
}

void buildCard(Object& root)
{
    // Card and halo are siblings, so the flip moves the card alone and the halo stays flat on the
    // table.
    Object& body = root.addChild("Card");
    const Ref<MemoryCard> card = body.add<MemoryCard>();
    auto& renderer = body.add<MeshRenderer>();
    renderer.mesh = cardMesh();
    renderer.material(0) = {.shader = Shader::Lit, .texture = image("memory/blanks")};
    renderer.material(1).shader = Shader::Lit;
    body.add<Animator>().clips = {flip()};
    body.add<SoundSource>(sound("memory/flip"));

    auto& collider = body.add<Collider>(Vec3{kCardSide, 0.02F, kCardSide});
    collider.controlName = "Card";
    // Refuses a card that is already selected, and every card while the click controller is
    // disabled. The controller is looked up at each press on the main camera, where `addTable`
    // puts it.
    collider.takesPress = [card] {
        return !card->selected && Camera::main()->object().require<ClickController>().enabled;
    };

    Object& halo = root.addChild("Halo");
    // Sprites stand upright, so a quarter turn about x lays this one flat for the camera above.
    halo.localRotation = eulerAngles(90, 0, 0);
    halo.add<SpriteRenderer>(Sprite{image("memory/halo"), Vec2{kPixelsPerUnit}}).order = -1;
    halo.add<Animator>(pulse(0.05F, 0.9F));
    showWhile(halo, [card] { return card->winner; });
}

void addTable(const std::vector<Image>& pictures)
{
    Camera& camera = addCamera("Main Camera", kEye, eulerAngles(90, 0, 0));
    // The angle whose view, at the eye's height, is exactly the design height at 100 pixels per
    // unit. A design 800 high would be 8 units, so 2 * atan(4 / 9), about 48 degrees. Dividing by
    // `radians(1)` converts to degrees.
    camera.fieldOfView = 2 * std::atan(kDesignSize.y / 2 / kPixelsPerUnit / kEye.y) / radians(1);
    camera.sorting = Camera::Sorting::Orthographic;  // so that a lifted card is above all the others
    camera.object().add<Light>().intensity = 0.5F;
    // The eye's height as the distance puts the picture at y = 0, the level at which the cards
    // rest.
    Stage::before(camera, kEye.y, world().create("Stall")).withOrder(-2).picture("Picture", image("memory/stall"));

    camera.object().add<Logic>();
    camera.object().add<ClickController>();
    auto& deck = camera.object().add<Shuffle>();
    deck.memorycard = {"MemoryCard", buildCard};
    deck.cards = pictures;
    // Prizes and pictures are matched by index, so the order of `kPrizes` must follow the cells of
    // the sheet.
    deck.value.assign(kPrizes.begin(), kPrizes.end());
    addMusic(camera.object(), "memory/music", 0.5F);
}

/// Says what to do, and shows what there is to win.
Object& addInvitation(const Stage& stage, const std::vector<Image>& pictures)
{
    const Stage invitation = stage.group("Invitation");
    invitation.text("Prompt", "Find three of a kind", headingStyle(30), {240, 647});
    // Four pictures have their centres at 108, 196, 284 and 372, which is symmetrical about the
    // prompt's 240. Another number of prizes needs a new start or step.
    Vec2 at{108, 707};
    for (const Image& picture : pictures) {
        invitation.picture("Prize", picture, at, {78, 78});
        at.x += 88;
    }
    return invitation.object();
}

}  // namespace

void buildMemory(const Settings& /*settings*/)
{
    const std::vector<Image> pictures = image("memory/pictures").cells(kPrizes.size());
    addTable(pictures);

    const Stage ui = Stage::canvas(world().create("UI Root"));
    // Held as a `Ref`, because the fade below copies it and runs long after this function has
    // returned.
    const Ref<Object> invitation = addInvitation(ui, pictures);
    const Ref<Object> panel = addPrizePanel(ui, {14, 608, 452, 140}, {60, 633, 360, 38}).object();
    panel->add<MemoryScoreInfo>().fadeIn =
        panel->add<gui::FloatTween>(gui::FloatTween::Course{0, 1, kPrizeFadeSeconds}, [=](float opacity) {
            // The two opacities add up to 1: when the panel is at 0.25, the invitation is at 0.75.
            panel->opacity = opacity;
            invitation->opacity = 1 - opacity;
        });

    // Added to the canvas after the panel, so it is drawn over the frame, and not as the panel's
    // child, so the fade leaves it alone.
    const gui::Control& leave = addPrizeButton(ui, {.name = "Leave", .label = "Collect", .at = {240, 704}});
    leave.object().add<Memory::LoadLevelButton>().LevelName = "Plumtide";
}

}  // namespace scenes
