// The race's components on their own, in an empty world.
#include "bonus/race/finish_text.h"
#include "bonus/race/fit_to_camera.h"
#include "bonus/race/game.h"
#include "support/test_game.h"

namespace {

using namespace engine;

struct Course : testing::Test {
    Course() { game.start(); }

    static SpriteRenderer& addSprite(Object& object, Vec2 units)
    {
        // The second value is pixels per unit, so the sprite is as large as units says whatever
        // the size of the picture.
        const Image picture = image("common/glow");
        return object.add<SpriteRenderer>(Sprite{picture, picture.size() / units});
    }

    /// The lines that a new FinishText writes.
    std::vector<std::string> finishLines()
    {
        Object& board = world().create("Board");
        board.add<FinishText>().prefabsFinisText = {"Line",
                                                    [](Object& line) { line.addChild("Textfinis").add<Text>(); }};
        // FinishText writes its lines in this frame, so they can't be read sooner.
        game->frame();
        std::vector<std::string> lines;
        for (const Object* line : board.children()) {
            lines.push_back(line->getInChildren<Text>()->text);
        }
        return lines;
    }

    test::TestGame game;
};

TEST_F(Course, TilesAreLaidEndToEndFromTheFirst)
{
    Object& track = world().create("Track");
    for (const float width : {4.0F, 8.0F, 2.0F}) {
        addSprite(track.addChild("Tile", {width - 3, width - 2, 7}), {width, 1});
    }
    const auto& manager = track.add<TrackManager>();
    game->frame();
    // The sum of the widths, 4 + 8 + 2.
    EXPECT_EQ(manager.TrackWidth(), 14);
    EXPECT_EQ(track.children()[0]->localPosition, Vec3(1, 2, 0));
    // x is that of the first tile plus the widths before this one, 1 + 4 + 8 = 13. The height
    // comes from the first tile too, and the depth is cleared.
    EXPECT_EQ(track.children()[2]->localPosition, Vec3(13, 2, 0));
}

TEST_F(Course, TheBackgroundCoversTheViewFromItsLeftEdge)
{
    struct Case {
        Vec2 size;
        float scale;
        float x;
    };

    world().create("Camera", {1, 2, -10}).add<Camera>();  // it sees 6 x 10 units
    // The larger ratio wins, so that no gap is left: for 10 x 5 that is 10 / 5 = 2, not 6 / 10.
    // The view begins at 1 - 3 = -2, and a width of 20 puts the centre at 8.
    for (const Case& expected : {Case{{10, 5}, 2, 8}, Case{{2, 8}, 3, 1}}) {
        Object& background = world().create("Background");
        // No frame follows, so the fitting has to be done by the end of assemble, with BgSprite
        // already set.
        world().assemble([&] { background.add<FitToCamera>().BgSprite = addSprite(background, expected.size); });
        EXPECT_LT(glm::distance(background.localScale, Vec3{expected.scale, expected.scale, 1}), 1e-4);
        EXPECT_LT(glm::distance(background.position(), Vec3{expected.x, 2, -10}), 1e-4);
    }
}

TEST_F(Course, FinishTextWritesLinesOnlyWithARaceAndAHorse)
{
    EXPECT_THAT(finishLines(), testing::IsEmpty());
    EXPECT_THAT(game.log.lines(), testing::Contains("Prazna"));

    game.start("HorseRaceGame");
    EXPECT_THAT(finishLines(), testing::IsEmpty());

    game.press("ButtonHorseRed");
    // No horse has finished, and until then a place holds the largest 32-bit int.
    EXPECT_EQ(finishLines(), std::vector<std::string>(6, "2147483647thBluebell"));
}

}  // namespace
