/*
 * Steps a bare engine frame by frame and checks when component hooks, routines, delayed calls and
 * scene loads take effect. Evidence is mostly the order of strings in one event list, which
 * Timeline holds by reference and the tests' lambdas also append to. Both fixture names alias the
 * same class, so they only group the tests. Where a test has several phases, takeEvents empties
 * the list between them.
 */
#include "bare_engine.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifecycle = BareEngine;
using Routines = BareEngine;

struct Timeline : Component {
    explicit Timeline(std::vector<std::string>& log) : events(log) {}

    Routine outer()
    {
        events.emplace_back("outer");
        Routine nested = inner(0.4F);
        co_await nested;
        events.emplace_back("after");
    }

    Routine inner(float length)
    {
        events.emplace_back("inner");
        co_await seconds(length);
        events.emplace_back("waited");
    }

    Routine selfDestruct()
    {
        // The owner dies inside its own routine, yet local is read afterwards. The routine's frame
        // must therefore survive destroyNow until the next suspension; substr(0, 7) then yields "a
        // local".
        const std::string local = "a local that is too long to live anywhere but on the heap";
        object().destroyNow();
        events.push_back(local.substr(0, 7));
        // With the owner gone, nothing may resume the routine from here, so the line below must
        // not reach the log.
        co_await seconds(0);
        events.emplace_back("never");
    }

    void note() { events.emplace_back("noted"); }

    const MessageTable& messages() const override
    {
        // Receivers are found by these strings, not by method names. There is no entry for outer,
        // which the unknown-name test relies on.
        static const MessageTable table{{"Inner", &Timeline::inner}, {"Note", &Timeline::note}};
        return table;
    }

    std::vector<std::string>& events;
};

TEST_F(Lifecycle, ASceneIsWholeBeforeItsStepsRunInOrder)
{
    load([&] {
        auto& script = world().create("first").add<Script>();
        // The script is made before "second", so finding it proves that create waits until the
        // whole build function has run.
        script.create = [&] { events.emplace_back(world().find("second") != nullptr ? "create" : "too early"); };
        script.firstFrame = [&] { events.emplace_back("first frame"); };
        script.frame = [&] { events.emplace_back("frame"); };
        script.lateFrame = [&] { events.emplace_back("late"); };
        script.gui = [&](Gui& /*gui*/) { events.emplace_back("gui"); };
        world().create("second");
    });
    // Two rounds of frame, late and gui are expected although one frame is asked for: the load has
    // to run the first itself.
    frames(1);
    EXPECT_THAT(events, ElementsAre("create", "first frame", "frame", "late", "gui", "frame", "late", "gui"));
}

TEST_F(Lifecycle, AnInactiveObjectWaitsForItsFirstFrameAndIsFoundOnlyAsAChild)
{
    Object& parent = world().create("parent");
    Object& child = parent.addChild("child");
    child.add<Script>().firstFrame = [&] { events.emplace_back("started"); };
    parent.setActive(false);
    frames(2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(world().find("child"), nullptr);
    EXPECT_EQ(parent.child("child"), &child);

    parent.setActive(true);
    frames(2);
    EXPECT_THAT(events, ElementsAre("started"));
}

TEST_F(Lifecycle, HandlesGoFalseAndStayFalseWhenTheirSlotIsUsedAgain)
{
    const Ref<Object> parent = world().create("parent");
    const Ref<Script> script = parent->addChild("child").add<Script>();
    const Ref<Object> kept = world().create("kept");
    const Ref<Object> ordinary = world().create("ordinary");
    kept->keepAcrossScenes();

    parent->destroy();
    EXPECT_TRUE(script) << "until the end of the frame";
    load([] {
        // Ten objects with scripts outnumber the three objects and one script that went, so freed
        // slots get reused; an old handle must not match the new occupant.
        for (int i = 0; i < 10; ++i) {
            world().create("new").add<Script>();
        }
    });
    EXPECT_FALSE(parent || script || ordinary);
    EXPECT_TRUE(kept);
    EXPECT_THROW(std::ignore = parent->name, std::logic_error);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPose)
{
    Object& parent = world().create("parent", {5, 1, -2});
    // The child lies 2 along +x from the parent. Undoing the quarter turn makes that 2 along +z,
    // and undoing the scale of 2 leaves (0, 0, 1).
    parent.localRotation = eulerAngles(0, 90, 0);
    parent.localScale = Vec3{2};
    Object& child = world().create("child", {7, 1, -2});
    child.setParent(parent);

    EXPECT_LT(glm::distance(child.position(), {7, 1, -2}), 1e-5);
    EXPECT_LT(glm::distance(child.localPosition, {0, 0, 1}), 1e-5) << "a quarter turn about y points +z along +x";
    // The child's own turn and scale must be compensated too, or its unit x would not still end
    // one unit along world x.
    EXPECT_LT(glm::distance(transformPoint(child.matrix(), {1, 0, 0}), {8, 1, -2}), 1e-5);
}

TEST_F(Lifecycle, AStallIsCappedAndAPauseStopsTime)
{
    core.step(60);
    EXPECT_LE(timeSinceStart(), 0.1);
    core.step(0);
    EXPECT_GT(frameTime(), 0);

    const double before = timeSinceStart();
    core.setPaused(true);
    frames(10);
    EXPECT_EQ(timeSinceStart(), before);
}

TEST_F(Routines, RunAtOnceNestAndGoOnWhileDisabled)
{
    auto& timeline = world().create("owner").add<Timeline>(events);
    timeline.startRoutine(timeline.outer());
    timeline.enabled = false;
    // The wait of 0.4 s is still open after 23 frames and closes on the 24th, which fits frames of
    // a sixtieth of a second. Disabling the component must not hold it up.
    frames(23);
    EXPECT_THAT(takeEvents(), ElementsAre("outer", "inner"));
    frames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("waited", "after"));
}

TEST_F(Routines, EndWithTheirOwnerEvenIfTheyDestroyItThemselves)
{
    auto& timeline = world().create("owner").add<Timeline>(events);
    // This wait is still pending when the other routine destroys the owner. Thirty frames would be
    // ample for it, so the missing "waited" shows that it was dropped.
    timeline.startRoutine(timeline.inner(0.1F));
    timeline.startRoutine(timeline.selfDestruct());
    frames(30);
    EXPECT_THAT(events, ElementsAre("inner", "a local"));
}

TEST_F(Routines, AreStartedByNameAndAnUnknownNameIsAnErrorLine)
{
    Object& owner = world().create("owner");
    owner.add<Timeline>(events);
    owner.send("Inner", 0.0F);
    // The newline must come out escaped as \x0a, which keeps the report on one line.
    owner.send("Outer\n");
    frames(1);
    EXPECT_THAT(events, ElementsAre("inner", "waited"));
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("\"Outer\\x0a\" has no receiver")));
}

TEST_F(Routines, ADelayedCallComesInALaterFrameButNotOnceALoadIsRequested)
{
    Object& owner = world().create("owner");
    auto& timeline = owner.add<Timeline>(events);
    auto& script = owner.add<Script>();
    script.firstFrame = [&] { timeline.callLater("Note", 0); };
    frames(1);
    EXPECT_THAT(events, IsEmpty());
    frames(1);
    EXPECT_THAT(takeEvents(), ElementsAre("noted"));

    build = [&] { events.emplace_back("loaded"); };
    timeline.callLater("Note", 0);
    // Two requests in one frame must build the scene once, and the call already queued must be
    // dropped instead of arriving before the load.
    script.frame = [] {
        loadScene("Test");
        loadScene("Test");
    };
    frames(3);
    EXPECT_THAT(events, ElementsAre("loaded"));
}

}  // namespace
