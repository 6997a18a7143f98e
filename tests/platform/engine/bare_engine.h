/*
 * Runs the engine on a simulated host with a single scene that a test fills in, so engine features
 * can be tried without the game's own content. Input is queued and takes effect as frames are
 * stepped by hand, and what happens is noted as strings in a shared list that the test then
 * compares.
 */
#pragma once

#include "support/test_game.h"

/// An engine without the game, whose scene "Test" is whatever a test hands to load().
struct BareEngine : testing::Test {
    void load(std::function<void()> scene)
    {
        // Stored before the load because the scene calls it; an empty function there would throw
        // std::bad_function_call.
        build = std::move(scene);
        engine::loadScene("Test");
        frames(1);
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            core.step(1.0 / 60);
        }
    }

    void tap(engine::Vec2 at)
    {
        // Press and release are queued together, before any frame has run.
        engine::input().push({engine::Phase::Began, at});
        engine::input().push({engine::Phase::Ended, at});
        frames(2);
    }

    // Leaves the list empty, so the next check sees just what happened since this one.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    test::Log log;
    std::vector<std::string> events;
    std::function<void()> build;
    engine::SimulatedHost device;
    engine::SoundDevice silence;
    // Declared last and so destroyed first, while the host, the sound device and the scene
    // function it refers to still exist.
    engine::Engine core{{.host = device, .soundDevice = silence, .scenes = {{"Test", [this] { build(); }}}}};
};

/// A component whose steps a test writes in place.
struct Script : engine::Component {
    std::function<void()> create = [] {};
    std::function<void()> firstFrame = [] {};
    std::function<void()> frame = [] {};
    std::function<void()> lateFrame = [] {};
    std::function<void()> pointerDown = [] {};
    std::function<void(engine::Gui&)> gui = [](engine::Gui& /*gui*/) {};

    void onCreate() override { create(); }
    void onFirstFrame() override { firstFrame(); }
    void onFrame() override { frame(); }
    void onLateFrame() override { lateFrame(); }
    void onPointerDown() override { pointerDown(); }
    void onGui(engine::Gui& pass) override { gui(pass); }
};
