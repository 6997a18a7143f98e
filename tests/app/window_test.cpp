// The real game in a real window, on an X server of its own, worked by real clicks.
#include "platform/sqlite.h"
#include "support/machine.h"
#include "support/process.h"

#include <csignal>
#include <fstream>
#include <set>

// Last, because their macros have everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using engine::toText;
using test::eventually;

// Gives each test its own X server, a connection to it for looking at pixels and properties, and a
// player folder that the game process shares with the test. Clicks go through xdotool, so they
// take the same way into the game as a person's.
class RealWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The server prints the number of its display once it accepts connections; a printed 5
        // becomes ":5".
        ASSERT_TRUE(eventually([&] { return !server_.output().empty(); }));
        displayName_ = ":" + server_.output().front();
        display_.reset(XOpenDisplay(displayName_.c_str()));
        ASSERT_TRUE(display_);
    }

    // The order matters: the game and the test's own connection go before the server, since Xlib
    // ends the whole process when its server vanishes.
    void TearDown() override
    {
        process.reset();
        display_.reset();
        server_.signal(SIGTERM);  // so that it removes its lock and its socket
        server_.finish();
    }

    // The last variable is the test's to choose: launch uses it for the sound driver, the broken
    // graphics test for its breakage. A process from an earlier call is replaced.
    void startWith(const std::string& variable, const std::string& scene = "Loading")
    {
        process.emplace(test::Process::Setup{.command = {test::builtProgram("orchard-glow"), "--data-dir",
                                                         player.folder(), "--seed", "1", "--scene", scene},
                                             .environment = {"DISPLAY=" + displayName_, "SDL_VIDEODRIVER=x11",
                                                             "SDL_DISKAUDIOFILE=" + recording,
                                                             "ASAN_OPTIONS=detect_leaks=0", variable}});
    }

    // An ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well. The window is looked up after the slot scene has opened, when it is sure to exist.
    void launch(const std::string& soundDriver, const std::string& scene)
    {
        startWith("SDL_AUDIODRIVER=" + soundDriver, scene);
        ASSERT_TRUE(eventually([&] { return logged("bonusIconID") > 0; })) << "the slot scene never opened";
        window = xdotool({"search", "--onlyvisible", "--name", app::kTitle}).at(0);
    }

    std::vector<std::string> xdotool(std::vector<std::string> command)
    {
        command.insert(command.begin(), "xdotool");
        test::Process run{{command, {"DISPLAY=" + displayName_}}};
        EXPECT_EQ(run.finish(), 0);
        return run.output();
    }

    void click(engine::Vec2 at)
    {
        const glm::ivec2 point = at;
        xdotool({"mousemove", "--window", window, toText(point.x), toText(point.y), "click", "1"});
    }

    /// What a window manager sends when the close button is pressed.
    void closeWindow()
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = std::stoul(window);
        event.xclient.message_type = XInternAtom(display_.get(), "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_.get(), "WM_DELETE_WINDOW", False));
        XSendEvent(display_.get(), event.xclient.window, False, NoEventMask, &event);
        // Xlib keeps requests in a buffer, and without the flush the message could stay there.
        XFlush(display_.get());
    }

    bool hasIcon()
    {
        int count = 0;
        Atom* properties = XListProperties(display_.get(), std::stoul(window), &count);
        const Atom icon = XInternAtom(display_.get(), "_NET_WM_ICON", False);
        const bool found = std::count(properties, properties + count, icon) > 0;
        XFree(properties);
        return found;
    }

    // Counts different pixel values, so 1 means a plain area and a high number a drawn picture.
    // The area must lie inside a visible window, or the X server refuses the request.
    std::size_t coloursIn(engine::Rect area)
    {
        const glm::ivec2 corner = area.corner();
        const glm::ivec2 size = area.size();
        XImage* image =
            XGetImage(display_.get(), std::stoul(window), corner.x, corner.y, size.x, size.y, AllPlanes, ZPixmap);
        std::set<unsigned long> colours;
        for (int i = 0; i < size.x * size.y; ++i) {
            // Walks the area row by row: at a width of 410, i = 411 is column 1 of row 1.
            colours.insert(XGetPixel(image, i % size.x, i / size.x));
        }
        XDestroyImage(image);
        return colours.size();
    }

    long logged(std::string_view part) const
    {
        return std::ranges::count_if(process->log(),
                                     [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    // Reads what the game has written to disk so far, or -1 for a key that is not there. Adding
    // 0.0 makes SQLite return a floating-point value even for a stored integer, which
    // std::get<double> relies on.
    double stored(const std::string& key) const
    {
        const auto rows =
            sqlite::Database{player.folder() + "/profile.db"}.run("SELECT value + 0.0 FROM prefs WHERE key = ?", {key});
        return rows.empty() ? -1 : std::get<double>(rows.front().front());
    }

    /// Where a button of the machine lies in a window of that size.
    static engine::Vec2 placeOf(std::string_view button, engine::Vec2 size)
    {
        // A second game inside the test works out the layout, so no coordinates need to be written
        // down here.
        test::TestGame scout;
        scout.start({.dataDir = {}, .scene = "Plumtide", .size = size});
        return scout->control(button).value();
    }

    test::TestGame player;
    // Built from the player's folder, so it has to be declared after the player.
    std::string recording = player.folder() + "/sound.raw";
    std::optional<test::Process> process;
    std::string window;

private:
    // The screen has to be larger than the 1200 by 600 window that the spin test asks for.
    test::Process server_{
        {.command = {"Xvfb", "-displayfd", "1", "-screen", "0", "1400x1000x24", "-nolisten", "tcp", "-noreset"}}};
    std::string displayName_;
    std::unique_ptr<Display, int (*)(Display*)> display_{nullptr, &XCloseDisplay};
};

TEST_F(RealWindow, PlaysASpinThatIsSeenAndHeardAndSavesWhenClosed)
{
    ASSERT_NO_FATAL_FAILURE(launch("disk", "Plumtide"));  // only the first scene takes a click at once
    EXPECT_TRUE(eventually([&] { return coloursIn({0, 0, 480, 800}) > 5000; }));
    EXPECT_TRUE(hasIcon());

    constexpr engine::Vec2 kWide{1200, 600};
    click(placeOf("IncreaseBet", engine::kDesignSize));
    xdotool({"windowmove", window, "0", "0", "windowsize", "--sync", window, "1200", "600"});
    ASSERT_TRUE(eventually([&] {
        // At a height of 600 the 480 by 800 picture shrinks to 360 by 600 and stands from x = 420
        // to 780. The first area lies wholly in the left bar, the second reaches up to the
        // picture's right edge.
        return coloursIn({0, 0, 410, 600}) == 1 && coloursIn({700, 0, 80, 600}) > 500;
    })) << "the game should stand in the middle, between black bars";

    // The resize has moved the button, so its place is worked out again for the wide window.
    click(placeOf("Spin", kWide));
    ASSERT_TRUE(eventually([&] { return stored("Experience") > 0; }));
    EXPECT_EQ(stored("Experience"), 10) << "five lines at the bet that the first click chose";
    // The spin has been saved but the bet has not; that is written on closing, as the check after
    // the exit shows.
    EXPECT_EQ(stored("CurrentBet"), -1);

    closeWindow();
    EXPECT_EQ(process->finish(), 0);
    EXPECT_EQ(stored("CurrentBet"), 1);
    EXPECT_EQ(logged("error: "), 0);

    std::ifstream sound{recording, std::ios::binary};
    int loudest = 0;
    // The recording is raw 16-bit samples. The loudest must be well above silence and below the
    // top of the range, where sound would be clipped.
    for (std::int16_t sample = 0; sound.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        loudest = std::max(loudest, std::abs(sample));
    }
    EXPECT_THAT(loudest, testing::AllOf(testing::Gt(1000), testing::Lt(32767)));
}

TEST_F(RealWindow, PausesWhileHiddenAndQuitsOnASignalWithoutASoundDevice)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ASSERT_NO_FATAL_FAILURE(launch("none", "Loading"));
        xdotool({"windowunmap", window});
        ASSERT_TRUE(eventually([&] { return logged("User on pause True") == 1; }));
        // One round shows the window again before the signal; the others quit while still hidden.
        if (signal == SIGINT) {
            xdotool({"windowmap", window});
            ASSERT_TRUE(eventually([&] { return logged("User on pause False") == 1; }));
        }
        process->signal(signal);
        EXPECT_EQ(process->finish(), 0);
        // The same count with and without the return to the screen, so coming back adds no save.
        EXPECT_EQ(logged("User prefs saved"), 2);
        EXPECT_EQ(logged("no sound device"), 1);
    }
}

TEST_F(RealWindow, ABrokenGraphicsDriverIsSaidInOneLine)
{
    for (const char* breakage : {"LIBGL_DRIVERS_PATH=/nonexistent", "LIBGL_ALWAYS_INDIRECT=1"}) {
        // Not launch, which would wait for a slot scene that cannot open here.
        startWith(breakage);
        ASSERT_TRUE(eventually([&] { return logged("") > 0; }));
        ASSERT_THAT(process->log(), testing::ElementsAre(testing::HasSubstr("OpenGL ES 2 is not available")));
        EXPECT_EQ(process->finish(), 1);
    }
}

}  // namespace
