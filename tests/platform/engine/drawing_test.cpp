/*
 * Checks what the engine draws by looking at the drawn frame's texts and commands rather than at
 * pixels. Each test sets up a small world with its own camera, draws it, changes one property and
 * draws again. Covered are the agreement of the camera's conversions, the drawing order, hidden
 * things, the visible side of a mesh and assets that cannot be found.
 */
#include "bare_engine.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Drawing = BareEngine;

TEST_F(Drawing, ACameraAgreesWithItselfOnWhereThingsAre)
{
    Object& holder = world().create("camera", {1, 8, -6});
    holder.localRotation = eulerAngles(50, 10, 0);
    auto& camera = holder.add<Camera>();
    camera.aspect = 0.5F;
    Object& box = world().create("box", {1.5F, 0.5F, 1});
    box.add<Collider>(Vec3{0.1F});

    // Runs once without a field of view and once with 40 degrees, since the two project
    // differently.
    for (const std::optional<float> fieldOfView : {std::optional<float>{}, {40}}) {
        camera.fieldOfView = fieldOfView;
        const Vec3 seen = camera.worldToScreen(box.position());
        const Vec2 drawn = project(camera.drawingMatrix(), box.position(), {}, kWhite).onScreen();
        // Screen positions from the camera count y from the bottom and drawn ones from the top,
        // hence the 800 minus y.
        EXPECT_LT(glm::distance(drawn, {seen.x, 800 - seen.y}), 0.01);
        EXPECT_LT(glm::distance(camera.screenToWorld(seen), box.position()), 1e-4);
        // The box is a little over 10 away from the camera, so a ray of 100 reaches it and one of
        // 5 falls short.
        EXPECT_EQ(raycast(camera, seen, 100), &box);
        EXPECT_EQ(raycast(camera, seen, 5), nullptr);
    }
}

TEST_F(Drawing, GoesByCameraThenOrderThenDepthAndLeavesOutWhatIsHidden)
{
    world().create("camera", {0, 0, -10}).add<Camera>();
    auto& beneath = world().create("beneath", {0, 0, -10}).add<Camera>();
    beneath.layer = 1;
    // The lower depth draws this camera first, so the text on its layer comes first although it is
    // nearer than the others.
    beneath.depth = -1;
    const auto addText = [](const std::string& text, float z) -> Text& {
        return world().create(text, {0, 0, z}).add<Text>(text, TextStyle{});
    };
    // The farthest text of its layer, yet drawn last, because order counts before distance.
    addText("ordered", 9).order = 1;
    addText("near", 0);
    addText("far", 5);
    addText("other layer", -5).object().layer = 1;
    addText("transparent", 0).object().opacity = 0;
    addText("masked", 0).object().add<Mask>(Rect{0, 0, 10, 10});
    EXPECT_THAT(core.draw().texts(), ElementsAre("other layer", "far", "near", "ordered"));

    // Stands between "far" at 5 and "near" at 0. While opaque it hides what was drawn before it,
    // including the other layer; at an alpha of 0.9 the texts behind show through and count again.
    Object& cover = world().create("cover", {0, 0, 1});
    auto& picture = cover.add<SpriteRenderer>(Sprite{image("loading/title"), Vec2{80}});
    EXPECT_THAT(core.draw().texts(), ElementsAre("near", "ordered"));
    picture.color.a = 0.9F;
    EXPECT_THAT(core.draw().texts(), SizeIs(4));
}

TEST_F(Drawing, AMeshShowsOnlyItsClockwiseSide)
{
    world().create("camera", {0, 0, -10}).add<Camera>();
    auto& renderer = world().create("mesh").add<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>();
    // Seen from the camera at z = -10, these corners run up and then to the right, which is
    // clockwise. Half a turn about y shows the other side, and nothing is drawn.
    renderer.mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    renderer.mesh->subMeshes = {{0, 1, 2}};
    renderer.material();
    EXPECT_THAT(core.draw().commands(), SizeIs(1));
    renderer.object().localRotation = eulerAngles(0, 180, 0);
    EXPECT_THAT(core.draw().commands(), IsEmpty());
}

TEST_F(Drawing, AMissingAssetIsFatalAndNamed)
{
    EXPECT_THAT([] { image("no/such"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("no/such.png")));
    EXPECT_THROW(sound("no/such"), FatalError);
}

}  // namespace
