/*
 * Swipes across a prize wheel and checks that it follows the finger, spins on a flick, stops with
 * a slice at the top and reports that slice. The fixture builds the wheel under two listeners, and
 * the results are read from the nearer one's event list. A spin uses the wheel up, so tests call
 * rearm before the next one.
 */
#include "platform/gui.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kHub{240, 400};
constexpr int kSlices = 8;
constexpr double kLongestSpin = 6;

/// Writes down the events that reach its object by name.
class Listener final : public Component {
public:
    std::vector<std::string> events;

private:
    // The sign tells selection from deselection, and the object's name is the slice number.
    // Reading "+3" as an integer gives 3, which awaitSlice depends on.
    void selected(Ref<gui::Wheel> /*wheel*/, Ref<gui::Control> slice) { events.push_back("+" + slice->object().name); }
    void left(Ref<gui::Wheel> /*wheel*/, Ref<gui::Control> slice) { events.push_back("-" + slice->object().name); }

    const MessageTable& messages() const override
    {
        static const MessageTable table{{"OnControlSelected", &Listener::selected},
                                        {"OnControlDeselected", &Listener::left}};
        return table;
    }
};

struct WheelTest : testing::Test {
    WheelTest()
    {
        game.start();
        Object& canvas = world().create("Canvas");
        canvas.add<Canvas>();
        // One listener sits on the canvas and one on the holder between canvas and wheel, so a
        // test can tell whether an event stops at the nearest.
        farListener = canvas.add<Listener>();
        Object& holder = canvas.addChild("Holder", {kHub, 0});
        listener = holder.add<Listener>();
        Object& object = holder.addChild("Wheel");
        panel = object.addChild("Panel");
        for (int slice = 0; slice < kSlices; ++slice) {
            panel->addChild(toText(slice)).add<gui::Control>();
        }
        wheel = object.add<gui::Wheel>(*panel, kDesignSize, "Wheel");
        // The wheel gets one frame before any test touches it.
        game->frame();
    }

    /// One frame in which the pointer does this, at an offset from the hub.
    void pointer(Phase phase, Vec2 offset)
    {
        input().push({phase, kHub + offset});
        game->frame();
    }

    /// The slice that the spin under way ends on, or -1 if none is.
    int awaitSlice()
    {
        // Old events go first, otherwise the deselection sent at the start of the spin would end
        // the wait at once.
        listener->events.clear();
        const bool ended = game->waitUntil([&] { return !listener->events.empty(); }, kLongestSpin);
        return ended ? parseInteger(listener->events.back()).value_or(-1) : -1;
    }

    /// Whether the middle of a slice points that way from the hub.
    bool points(int slice, Vec2 direction) const
    {
        // Screen y grows downwards, so (0, -1) is the top, where slice 0 sits on an unturned
        // panel. Each slice adds 45 degrees: slice 2 is turned by 90 and points to (1, 0), the
        // right. The float factor comes first, which keeps the division from truncating.
        const Vec3 middle = panel->rotation() * eulerAngles(0, 0, 360.0F * slice / kSlices) * Vec3{0, -1, 0};
        return glm::distance(Vec2{middle}, direction) < 0.001F;
    }

    test::TestGame game;
    Ref<Listener> listener;
    Ref<Listener> farListener;
    Ref<Object> panel;
    Ref<gui::Wheel> wheel;
};

TEST_F(WheelTest, AnyOrdinarySwipeSpinsItOnceAndTheSelectedSliceEndsAtTheTop)
{
    // The strokes pass above the hub, straight through it, start or end on it, or run beside it.
    // At the hub itself the pointer has no angle, and such a swipe must still spin the wheel.
    const std::vector<std::pair<Vec2, Vec2>> strokes{
        {{-150, -150}, {150, -150}}, {{150, -150}, {-150, -150}}, {{-230, 0}, {230, 0}}, {{0, -180}, {0, 180}},
        {{-100, 3}, {100, -2}},      {{0, 0}, {80, 0}},           {{120, 120}, {0, 0}},  {{150, -40}, {150, 40}},
    };
    for (const auto& [from, to] : strokes) {
        for (const double seconds : {0.1, 0.25, 0.5}) {
            SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.y << " in " << seconds << " s");
            wheel->rearm();
            game->swipe(kHub + from, kHub + to, seconds);
            const int slice = awaitSlice();
            ASSERT_GE(slice, 0);
            EXPECT_TRUE(points(slice, {0, -1}));
            EXPECT_FALSE(game.offers("Wheel"));
        }
    }
    // Taken from the hub this is (-150, -150) to (150, -150), the first stroke above, so only the
    // missing rearm can keep the wheel still.
    game->swipe({90, 250}, {390, 250}, 0.2);
    EXPECT_EQ(awaitSlice(), -1) << "it has not been re-armed";
}

TEST_F(WheelTest, OnlyAReleaseSoonAfterAQuickMovementIsAFlick)
{
    struct Case {
        float distance;
        double halt;
        Phase end;
        bool spins;
    };
    // The last three cases each break one condition: a halt of 0.5 s before the release, a
    // movement of only 6 px, and a cancelled touch. A wheel that did not spin must still be on
    // offer.
    for (const Case& flick : {Case{120, 0.1, Phase::Ended, true}, Case{120, 0.5, Phase::Ended, false},
                              Case{6, 0, Phase::Ended, false}, Case{120, 0, Phase::Cancelled, false}}) {
        wheel->rearm();
        pointer(Phase::Began, {0, -150});
        pointer(Phase::Moved, {flick.distance, -150});
        game->wait(flick.halt);
        pointer(flick.end, {flick.distance, -150});
        EXPECT_EQ(awaitSlice() >= 0, flick.spins) << flick.distance << " px, then " << flick.halt << " s";
        EXPECT_EQ(game.offers("Wheel"), !flick.spins);
    }
}

TEST_F(WheelTest, FollowsADragAndCoastsTheWayItWasFlicked)
{
    std::vector<bool> ticks;
    wheel->onTick = [&](bool clockwise) { ticks.push_back(clockwise); };
    // Four seconds is too slow for a flick. The drag goes a quarter turn from top to right, taking
    // slice 0 along and passing two slices of 45 degrees, hence two clockwise ticks and none
    // during the wait.
    game->swipe(kHub + Vec2{0, -150}, kHub + Vec2{150, 0}, 4);
    game->wait(1);
    EXPECT_TRUE(points(0, {1, 0}));
    EXPECT_THAT(std::exchange(ticks, {}), ElementsAre(true, true));

    game->swipe(kHub + Vec2{100, -150}, kHub + Vec2{-100, -150}, 0.2);
    ASSERT_GE(awaitSlice(), 0);
    // Sixteen ticks are two full turns at least.
    EXPECT_GE(ticks.size(), 2U * kSlices);
    EXPECT_THAT(ticks, testing::Each(false));
}

TEST_F(WheelTest, TheSameFlickEndsOnEverySliceAlikeAndTellsTheNearestListener)
{
    constexpr int kSpinsPerSlice = 100;
    std::array<int, kSlices> byAdvance{};
    game->swipe({90, 250}, {390, 250}, 0.1);
    int last = awaitSlice();
    for (int spin = 0; spin < kSpinsPerSlice * kSlices; ++spin) {
        listener->events.clear();
        wheel->rearm();
        game->swipe({90, 250}, {390, 250}, 0.1);
        // By the end of the swipe, the slice chosen last must have been deselected, exactly once.
        ASSERT_THAT(listener->events, ElementsAre("-" + toText(last)));
        const int slice = awaitSlice();
        ASSERT_GE(slice, 0);
        // Counts how many slices the wheel moved on, wrapped into 0 to 7: from 6 to 1 is (1 - 6 +
        // 8) % 8 = 3. The exchange also stores the new slice for the next spin.
        ++byAdvance.at((slice - std::exchange(last, slice) + kSlices) % kSlices);
    }
    // An even spread gives 100 per advance with a deviation of about 9.4, so the limits lie some
    // three deviations out.
    EXPECT_THAT(byAdvance, testing::Each(testing::AllOf(testing::Gt(70), testing::Lt(130))));
    EXPECT_THAT(farListener->events, IsEmpty());
}

}  // namespace
