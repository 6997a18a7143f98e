/*
 * Feeds taps, fingers, keys and text into the engine and checks who receives them: a box in the
 * world, buttons on a canvas, or controls drawn by a script. Each receiver adds its name to the
 * shared event list when pressed, so the list shows both who reacted and in which order. The list
 * of controls is checked alongside, since it should name just what a tap could reach.
 */
#include "bare_engine.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A box in the middle of the world, which reports its presses, and the back key.
struct Presses : BareEngine {
    Presses()
    {
        world().create("camera", {0, 0, -10}).add<Camera>();
        Object& box = world().create("box");
        box.add<Collider>(Vec3{2, 2, 1}).controlName = "Box";
        script = box.add<Script>();
        script->pointerDown = [this] { events.emplace_back("box"); };
        script->frame = [this] {
            if (input().backWentDown()) {
                events.emplace_back("back");
            }
        };
        frames(1);
    }

    Button& addButton(Canvas::Kind kind, const std::string& name)
    {
        Object& canvas = world().create("canvas");
        canvas.add<Canvas>(0, kind);
        return canvas.addChild(name, {kMiddle, 0}).add<Button>(Vec2{60}, name, [this, name] {
            events.push_back(name);
        });
    }

    std::vector<std::string> controlNames() const
    {
        std::vector<std::string> names;
        for (const Control& control : core.controls()) {
            names.push_back(control.name);
        }
        return names;
    }

    static constexpr Vec2 kMiddle{240, 400};
    Ref<Script> script;
};

TEST_F(Presses, EachTapIsOnePressHoweverManyArriveInAFrame)
{
    // Presses without a finger and with finger 7 are mixed in one frame. Merging them would lose a
    // tap, so they are worked off over the following frames.
    for (const std::optional<std::int64_t> finger : {std::optional<std::int64_t>{}, {7}, {}}) {
        input().push({Phase::Began, kMiddle, finger});
        input().push({Phase::Ended, kMiddle, finger});
    }
    frames(10);
    EXPECT_THAT(events, ElementsAre("box", "box", "box"));
    EXPECT_THAT(input().touches(), IsEmpty());
}

TEST_F(Presses, GoThroughTheLetterbox)
{
    // The picture keeps its 3 to 5 shape and shrinks to 240 by 400 in the middle of the window,
    // from x = 880 to 1120. Taps are given in window coordinates, so (240, 400) now lands beside
    // the picture, and the edge of the box lies between 35 and 45 to the right of x = 1000.
    core.resize({2000, 400});
    EXPECT_EQ(screenSize(), Vec2(240, 400));
    tap(kMiddle);
    tap({1000 + 45, 200});
    EXPECT_THAT(events, IsEmpty());
    tap({1000 + 35, 200});
    EXPECT_THAT(events, ElementsAre("box"));
}

TEST_F(Presses, AButtonKeepsItsPressFromTheWorldAndClicksOnlyIfReleasedInside)
{
    addButton(Canvas::Kind::Normal, "button");
    // The button lies over the middle of the box, so the box cannot be pressed there and is not
    // listed.
    EXPECT_THAT(controlNames(), ElementsAre("button"));
    tap(kMiddle);
    EXPECT_THAT(takeEvents(), ElementsAre("button"));

    input().push({Phase::Began, kMiddle});
    input().push({Phase::Ended, {10, 10}});
    frames(2);
    input().push({Phase::Began, kMiddle});
    frames(1);
    // The pause comes while the button is held down and must drop the press without a click.
    core.setPaused(true);
    core.setPaused(false);
    frames(2);
    EXPECT_THAT(events, IsEmpty()) << "neither sliding off nor a pause is a click";
}

TEST_F(Presses, ASecondFingerDoesNotSlipPastTheUi)
{
    addButton(Canvas::Kind::Normal, "button");
    for (const std::int64_t finger : {1, 2}) {
        input().push({Phase::Began, kMiddle, finger});
        frames(1);
        EXPECT_THAT(input().touches(), IsEmpty());
    }
    // The second finger lifts first, and the two together make one click. Finger 3 goes down
    // beside the button and is the one touch the world gets to see.
    input().push({Phase::Ended, kMiddle, 2});
    input().push({Phase::Ended, kMiddle, 1});
    input().push({Phase::Began, {10, 10}, 3});
    frames(3);
    EXPECT_THAT(events, ElementsAre("button"));
    EXPECT_THAT(input().touches(), testing::SizeIs(1));
}

TEST_F(Presses, TheGuiLetsThemThroughToTheWorldButAModalCanvasTakesAll)
{
    script->gui = [this](Gui& gui) {
        // The scale applies to the group as well, so it covers 200 to 280 across and 360 to 440
        // down, around the middle. The second button starts at 50 in a group 40 wide and is cut
        // off entirely, so it is not listed.
        gui.setScale({2, 2});
        gui.beginGroup({100, 180, 40, 40});
        if (gui.button({0, 0, 40, 40}, "gui")) {
            events.emplace_back("gui");
        }
        gui.button({50, 0, 40, 40}, "clipped away");
        gui.endGroup();
    };
    tap(kMiddle);
    EXPECT_THAT(takeEvents(), ElementsAre("box", "gui"));
    EXPECT_THAT(controlNames(), ElementsAre("Box", "gui"));

    addButton(Canvas::Kind::Modal, "close").answersBackKey = true;
    EXPECT_THAT(controlNames(), ElementsAre("close"));
    // 35 to the right misses the button, which reaches 30, but would hit the script's button,
    // which reaches 40. The modal canvas swallows the tap, so the one event comes from the back
    // key.
    tap(kMiddle + Vec2{35, 0});
    input().pushBack();
    frames(1);
    EXPECT_THAT(events, ElementsAre("close"));
}

TEST_F(Presses, WhatAGuiButtonCoversIsNotListedAndTakesNone)
{
    addButton(Canvas::Kind::Normal, "button");
    script->gui = [this](Gui& gui) {
        // The smaller button is drawn later and lies on top, so it gets the tap. The larger one
        // and the canvas button beneath stay silent, while the box may still react.
        for (const auto& [name, side] : {std::pair{"lower", 50.0F}, {"upper", 20.0F}}) {
            if (gui.button(Rect::around(kMiddle, Vec2{side}), name)) {
                events.emplace_back(name);
            }
        }
    };
    frames(1);
    EXPECT_THAT(controlNames(), ElementsAre("upper"));
    tap(kMiddle);
    EXPECT_THAT(events, testing::AllOf(testing::Contains("upper"), testing::Each(testing::AnyOf("upper", "box"))));
}

TEST_F(Presses, ATextFieldTakesWholeCharactersAndNoControls)
{
    std::string text;
    script->gui = [&](Gui& gui) { gui.textField({0, 0, 100, 30}, text, 4); };
    // The first backspace finds nothing to remove and the second takes away both bytes of the é.
    // The tab, the newline, the stray byte 0xFF and the control character U+0085 are dropped. The
    // limit of 4 counts characters, not bytes, so the d no longer fits.
    input().pushText("\b\ta\xc3\xa9\b\xff\xc2\x85\xc3\xb6\nbcd");
    frames(1);
    EXPECT_EQ(text, "aöbc");
}

}  // namespace
