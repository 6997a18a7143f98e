/*
 * Opens the preference store on a temporary folder and checks what is there after a reopening, a
 * killed writer, a damaged file, an unwritable folder or a second game. Values set but not
 * committed are expected to be lost with the store. Most tests therefore close one store, by scope
 * or by process, before opening the next on the same folder.
 */
#include "support/process.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string contentsOf(const std::string& file)
{
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

struct Store : testing::Test {
    test::Log log;
    test::TempFolder folder;
    std::string file = folder.path() + "/profile.db";
};

TEST_F(Store, KeepsWhatWasCommittedWithItsKindAndNothingElse)
{
    // The entries are awkward on purpose: 500.0F must not come back as an integer, one key holds a
    // quote and a semicolon, and the four-character text has a zero byte in the middle.
    const prefs::Values values{
        {"int", -7}, {"whole float", 500.0F}, {"float", 0.1F}, {"'; DROP", std::string{"a\0'b", 4}}};
    {
        prefs::Store store{folder.path()};
        for (const auto& [key, value] : values) {
            store.set(key, value);
        }
        store.commit();
        // Set after the commit and followed by the end of the store, so it must be missing later.
        store.setInt("late", 1);
    }
    const prefs::Store store{folder.path()};
    EXPECT_EQ(store.all(), values);
    EXPECT_EQ(store.getInt("float"), 0);
    EXPECT_EQ(store.getString("absent"), "");
}

TEST_F(Store, AKillLosesNoEarlierFrameAndNeverLeavesHalfOfOne)
{
    constexpr int kKeys = 9;
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            prefs::Store store{folder.path()};
            // The child never leaves this loop; only the signal ends it. It goes on from the
            // stored number, so frames keep rising over the rounds.
            for (int frame = store.getInt("0") + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) {
                    // All nine keys get the same number, which makes a half-written frame visible
                    // as a difference between keys.
                    store.setInt(std::to_string(key), frame);
                }
                if (frame % 50 == 0) {
                    store.save();
                }
                store.commit();
                // Reported only after commit has returned, so the parent never counts a frame that
                // was still being written.
                std::ignore = write(pipeEnds[1], &frame, sizeof frame);
            }
        }
        // From the making of the file to deep into the writing, so that the kills land everywhere.
        std::this_thread::sleep_for(std::chrono::microseconds{round * round * 40});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // The parent's own copy of the write end must be closed, or the read loop below would
        // never see the end of the pipe.
        close(pipeEnds[1]);
        int committed = 0;
        while (read(pipeEnds[0], &committed, sizeof committed) > 0) {
        }
        close(pipeEnds[0]);

        const prefs::Store store{folder.path()};
        // The store may be ahead of the pipe, since the kill can fall between a commit and its
        // report; it may not be behind.
        EXPECT_GE(store.getInt("0"), committed);
        for (int key = 1; key < kKeys; ++key) {
            EXPECT_EQ(store.getInt(std::to_string(key)), store.getInt("0"));
        }
    }
}

TEST_F(Store, SetsEachDamagedFileAsideAndStartsAfresh)
{
    // In turn: foreign text in place of the file, a cut to 5000 bytes, an empty file, and 200
    // bytes overwritten in the middle. The store is closed before each, and a fresh one is filled
    // for the next.
    const std::vector<std::function<void()>> damages{
        [&] { std::ofstream{file} << "this was never a database, however long it may go on"; },
        [&] { std::filesystem::resize_file(file, 5000); },
        [&] { std::filesystem::resize_file(file, 0); },
        [&] { std::fstream{file}.seekp(4096) << std::string(200, '\xff'); },
    };
    int count = 0;
    for (const auto& damage : damages) {
        {
            prefs::Store store{folder.path()};
            store.setInt("Level", 9);
            store.save();
            store.commit();
        }
        damage();
        const std::string damaged = contentsOf(file);

        EXPECT_FALSE(prefs::Store{folder.path()}.has("Level"));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("damaged")));
        // The numbers run from 1 to 4, so an earlier copy is not overwritten, and the damaged
        // bytes are kept unchanged.
        EXPECT_EQ(contentsOf(file + ".damaged-" + std::to_string(++count)), damaged);
    }
}

TEST_F(Store, PlaysOnWithoutSavingInAFolderThatCannotBeWritten)
{
    // A plain file stands where a folder is needed, so creating the path fails whatever rights the
    // user has.
    std::ofstream{folder.path() + "/file"} << "in the way";
    prefs::Store store{folder.path() + "/file/folder"};
    store.setFloat("Coins", 7);
    store.save();
    store.commit();
    EXPECT_EQ(store.getFloat("Coins"), 7);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("without saving")));
}

TEST_F(Store, ASecondGameOnTheSameFolderRefusesToStart)
{
    const prefs::Store first{folder.path()};
    test::Process second{{.command = {test::builtProgram("orchard-drive"), "--data-dir", folder.path()}}};
    EXPECT_EQ(second.finish(), 1);
    EXPECT_THAT(second.log(), ElementsAre(HasSubstr("already running")));
}

}  // namespace
