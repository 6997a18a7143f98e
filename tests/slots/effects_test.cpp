/*
 * Checks the visual and sound effects one at a time, each in a world that the test fills itself. A
 * test adds a component to an object, runs frames through the game and then reads the light, the
 * material, the draw commands or the reference to the object. Components act during frames, so a
 * change is looked for after a frame, a wait or a tap. The outline tests rely on the order of the
 * draw commands, where a later text covers an earlier one.
 */
#include "slots/effects/button_click.h"
#include "slots/effects/camera.h"
#include "slots/effects/lifetime.h"
#include "slots/effects/lights.h"
#include "slots/effects/random_look.h"
#include "slots/effects/text_outline.h"
#include "support/test_game.h"

#include <set>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

struct Effects : testing::Test {
    Effects() { game.start(); }

    static Camera& addCamera() { return world().create("Camera", {0, 0, -10}).add<Camera>(); }

    /// The texts of the frame, back to front.
    std::vector<TextRun> drawnTexts()
    {
        std::vector<TextRun> runs;
        for (const DrawCommand& command : game->engine().draw().commands()) {
            // std::get throws on a command of another kind, so this works only for worlds that
            // draw nothing but text.
            runs.push_back(std::get<TextRun>(command.run));
        }
        return runs;
    }

    test::TestGame game;
};

TEST_F(Effects, TheLightsColourSweepsTheRainbow)
{
    Object& lamp = world().create("Lamp");
    auto& control = lamp.add<LightControl>();
    // The control has to bear a frame without a light and then find the one that is added later.
    game->frame();  // without a light as yet
    const auto& light = lamp.add<Light>();

    // Whole places are the corners of the sweep: 0 red, 1 yellow, 2 green, 3 cyan, 4 blue, 5
    // magenta. Between them the colour is blended, so 1.25 is a quarter of the way from yellow to
    // green and its red has fallen to 0.75.
    const std::vector<std::pair<float, Color>> cases{{0.5F, {1, 0.5F, 0}},   {1.25F, {0.75F, 1, 0}},
                                                     {2.25F, {0, 1, 0.25F}}, {3.25F, {0, 0.75F, 1}},
                                                     {4.25F, {0.25F, 0, 1}}, {5, {1, 0, 1}}};
    for (const auto& [place, color] : cases) {
        control.light_color = place;
        game->frame();
        EXPECT_EQ(light.color, color) << place;
    }
}

TEST_F(Effects, SlidersWorkTheLightAndOnlyASpotHasOneForItsCone)
{
    Object& lamp = world().create("Lamp");
    auto& light = lamp.add<Light>();
    lamp.add<LightControl>();
    game->frame();
    EXPECT_THAT(game->controls(), SizeIs(2));
    EXPECT_EQ(light.intensity, 0.5F);

    light.kind = Light::Kind::Spot;
    game->swipe({100, 40}, {300, 40}, 0.2);
    game->tap({100, 90});
    game->tap({51, 140});
    EXPECT_EQ(light.intensity, 1);
    // This is place 2.5 of the sweep, halfway from green to cyan.
    EXPECT_EQ(light.color, (Color{0, 1, 0.5F}));
    EXPECT_EQ(light.spotAngle, 20);
}

TEST_F(Effects, AStrobeStartsDark)
{
    Object& lamp = world().create("Lamp");
    const auto& light = lamp.add<Light>();
    lamp.add<StrobeLight>();

    std::vector<bool> lit;
    // Starting a quarter second in puts the samples in the middle of the half-second phases: 0.25,
    // 0.75, 1.25 and 1.75.
    game->wait(0.25);
    for (int phase = 0; phase < 4; ++phase) {
        lit.push_back(light.enabled);
        game->wait(0.5);
    }
    EXPECT_THAT(lit, ElementsAre(false, true, false, true));
}

TEST_F(Effects, OnlyACharacterTakesAPickup)
{
    const Ref<Object> apple = world().create("Apple");
    apple->add<Collider>(Vec3{1});
    apple->add<Pickup>();
    // The stone overlaps the apple from the start but has no CharacterController, so the apple
    // must outlast the wait.
    world().create("Stone").add<Collider>(Vec3{1});
    Object& walker = world().create("Walker", {3, 0, 0});
    walker.add<Collider>(Vec3{1});
    walker.add<CharacterController>();
    game->wait(0.1);
    ASSERT_TRUE(apple);

    // Two boxes one unit wide overlap when their centres are less than 1 apart, so 0.9 is just
    // close enough.
    walker.localPosition.x = 0.9F;
    game->frame();
    EXPECT_FALSE(apple);
}

TEST_F(Effects, ObjectsGoAfterTheirDelayOrWithTheLastParticleBelowThem)
{
    const Ref<Object> timed = world().create("Timed");
    timed->add<DelayDestroy>().delay = 1;
    const Ref<Object> burst = world().create("Burst");
    burst->add<ParticleSystem>(ParticleRecipe{.frames = {Sprite{}}, .burst = 3, .seconds = {0.5F, 0.5F}});
    burst->add<DestroyParticle>();
    burst->addChild("Embers").add<ParticleSystem>(ParticleRecipe{.frames = {Sprite{}}, .burst = 1, .seconds = {2, 2}});

    game->wait(0.9);
    EXPECT_TRUE(timed);
    game->wait(0.2);
    EXPECT_FALSE(timed);
    game->wait(0.8);
    // 1.9 seconds have passed. The burst's own particles ended at 0.5, but the Embers below it
    // live for 2, so the parent has to stay until then.
    EXPECT_TRUE(burst);
    game->wait(0.2);
    EXPECT_FALSE(burst);
}

TEST_F(Effects, ARandomLookReachesEveryChoiceAndLeavesSharedMaterialsAlone)
{
    const auto lit = std::make_shared<Material>(Material{Shader::Lit});
    std::set<std::tuple<Shader, const Texture*, float>> looks;
    for (int i = 0; i < 100; ++i) {
        Object& thing = world().create("Thing");
        auto& renderer = thing.add<MeshRenderer>();
        auto& look = thing.add<RandomLook>();
        look.randommaterial = look.randomtexture = look.randomcolor = true;
        look.materials = {lit, std::make_shared<Material>()};
        look.textures = {image("common/coin"), image("common/glow")};
        look.colors = {kBlack, kYellow};
        game->frame();
        looks.emplace(renderer.material().shader, renderer.material().texture.texture, renderer.material().color.g);
    }
    // Two shaders, two textures and two colours give 8 looks, and the green channel is enough to
    // tell black from yellow. If the choices are equally likely, 100 draws miss one of the 8 about
    // once in 80,000 runs.
    EXPECT_THAT(looks, SizeIs(8));
    // This material was offered to all the renderers, so a look has to change a copy of its own.
    EXPECT_EQ(lit->color, kWhite);
    EXPECT_FALSE(lit->texture);
}

TEST_F(Effects, ARandomLookWithNothingToChooseFromMakesUpOnlyAColour)
{
    Object& thing = world().create("Thing");
    // The assignment yields the renderer's own material, so the reference sees what the look does
    // to it later.
    const Material& material = thing.add<MeshRenderer>().material() = {Shader::Lit, image("common/coin"), {0, 0, 0, 0}};
    auto& look = thing.add<RandomLook>();
    look.randommaterial = look.randomtexture = look.randomcolor = true;
    game->frame();

    EXPECT_EQ(material.shader, Shader::Lit);
    EXPECT_EQ(material.texture, image("common/coin"));
    EXPECT_NE(material.color.r, material.color.g);
    EXPECT_EQ(material.color.a, 1);
}

TEST_F(Effects, AClickSoundsOnlyOverItsColliderAsTheFixedAspectShowsIt)
{
    addCamera().object().add<camera>();
    const auto& source = world().create("Speaker").add<SoundSource>(sound("common/click"));
    Object& key = world().create("Key");
    key.add<Collider>(Vec3{5});
    key.add<ButtonClick>().SoundSource = source.object();

    // 2.5 units are 192 pixels at an aspect of 0.625, and 200 at the screen's own.
    game->tap({240 + 195, 400});
    // A unit is 80 pixels wide at the screen's aspect of 0.6 and 76.8 at 0.625. 195 lies between
    // the two edges, so this tap would sound if the screen's own aspect were used.
    EXPECT_FALSE(source.isPlaying());
    game->tap({240 + 190, 400});
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Effects, AnOutlineFollowsItsTextWithinTheFrameAndStaysBehindIt)
{
    addCamera().fieldOfView = 60;
    Object& sign = world().create("Sign", {2, 1, 0});
    auto& text = sign.add<Text>("WIN", TextStyle{.shade = kYellow});
    sign.add<TextOutline>();
    game->frame();
    // Changed after the outline has been drawn once, so the copies must take on the new text and
    // style within the next frame.
    text.text = "BIG WIN";
    text.style = {.font = Font::Title, .color = kWhite.withAlpha(0.5F), .shade = kYellow};
    text.order = -3;
    game->frame();

    const std::vector<TextRun> runs = drawnTexts();
    ASSERT_THAT(runs, SizeIs(9));
    EXPECT_EQ(runs.back().style.color, text.style.color);
    for (const TextRun& copy : std::span{runs}.first(8)) {
        EXPECT_EQ(copy.style.color, kBlack.withAlpha(0.25F));
        EXPECT_EQ(copy.style.font, Font::Title);
        EXPECT_FALSE(copy.style.shade);
    }
    EXPECT_THAT(game->texts(), ElementsAre("BIG WIN"));
}

TEST_F(Effects, AnOutlineDoublesOnlyAboveItsResolution)
{
    // A height of 1024 still keeps the single width; 1025 is the first that doubles it, and only
    // if the outline depends on the resolution.
    for (const auto& [height, dependant, w] : {std::tuple{1024, true, 1}, {1025, true, 2}, {1025, false, 1}}) {
        game.start({.dataDir = {}, .scene = "", .size = Vec2{1000, height}});
        addCamera();
        Object& sign = world().create("Sign");
        sign.add<Text>("WIN", TextStyle{});
        sign.add<TextOutline>().resolutionDependant = dependant;
        game->frame();

        const std::vector<TextRun> runs = drawnTexts();
        std::vector<Vec2> offsets;
        offsets.reserve(runs.size());
        for (const TextRun& run : runs) {
            // Measured from the last run, which is the text itself, and rounded because projected
            // positions need not be whole pixels.
            offsets.push_back(glm::round(run.placement.origin - runs.back().placement.origin));
        }
        EXPECT_EQ(offsets,
                  (std::vector<Vec2>{{0, -w}, {w, -w}, {w, 0}, {w, w}, {0, w}, {-w, w}, {-w, 0}, {-w, -w}, {0, 0}}))
            << height;
    }
}

}  // namespace
