// Files in the game directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform/setup.h"
#include "support/headless_session.h"

namespace {

// Gives each test a directory of its own. SetUp runs once both members exist, so the game
// directory is set after the session has started and that start cannot undo it. The order of the
// members matters too: session is destroyed first, while the directory is still there.
class GameFiles : public testing::Test {
 protected:
    void SetUp() override { platform::set_game_directory(directory.path()); }

    zv_test::TempDirectory directory;
    zv_test::HeadlessSession session;
};

std::string read_all(const char* name) {
    const int handle = platform::file_open_read(name);
    if (handle < 0) return "<none>";
    char buffer[256];
    const long got = platform::file_read(handle, buffer, sizeof buffer);
    platform::file_close(handle);
    return std::string(buffer, static_cast<std::size_t>(got));
}

TEST_F(GameFiles, CreateWriteSeekAndReadBack) {
    const int handle = platform::file_create("flags.zv");
    ASSERT_GE(handle, 0);
    EXPECT_EQ(platform::file_write(handle, "abcdef", 6), 6);
    // Success is 0, not the new position. The next two bytes land on c and d, and the file keeps
    // its length of 6.
    EXPECT_EQ(platform::file_seek(handle, 2), 0);
    EXPECT_EQ(platform::file_write(handle, "XY", 2), 2);
    platform::file_close(handle);
    EXPECT_EQ(read_all("flags.zv"), "abXYef");
    EXPECT_EQ(platform::file_size("flags.zv"), 6);

    // Opening for writing keeps what is there.
    const int again = platform::file_open_write("flags.zv");
    ASSERT_GE(again, 0);
    char buffer[4] = {};
    // A handle opened for writing can also read, and it starts at the beginning of the file.
    EXPECT_EQ(platform::file_read(again, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "abX");
    platform::file_close(again);
    EXPECT_EQ(platform::file_size("flags.zv"), 6);
}

TEST_F(GameFiles, ReadingStopsAtTheEnd) {
    zv_test::write_file(directory.file("z1.zvq"), "12345");
    const int handle = platform::file_open_read("z1.zvq");
    char buffer[16];
    EXPECT_EQ(platform::file_read(handle, buffer, sizeof buffer), 5);
    // At the end of the file a read gives 0, which a caller can tell from the -1 of a bad handle.
    EXPECT_EQ(platform::file_read(handle, buffer, sizeof buffer), 0);
    platform::file_close(handle);
}

TEST_F(GameFiles, MissingFilesAndBadHandlesFail) {
    EXPECT_EQ(platform::file_open_read("champs.zv"), -1);
    EXPECT_EQ(platform::file_open_write("champs.zv"), -1);
    EXPECT_EQ(platform::file_size("champs.zv"), -1);
    EXPECT_EQ(platform::file_delete("champs.zv"), -1);
    char buffer[4];
    // This test has no file open, so none of these numbers is a live handle. -1 is also what a
    // failed open returns, so a caller that passes it on gets another failure.
    EXPECT_EQ(platform::file_read(7, buffer, 4), -1);
    EXPECT_EQ(platform::file_write(-1, buffer, 4), -1);
    EXPECT_EQ(platform::file_seek(99, 0), -1);
    platform::file_close(42);  // harmless
}

TEST_F(GameFiles, NamesMatchWithoutRegardToCase) {
    // The name on disk is in capitals and both lookups spell it differently, so an exact match
    // would miss it on a file system that minds case.
    zv_test::write_file(directory.file("MONO.ESI"), "font");
    EXPECT_EQ(read_all("mono.esi"), "font");
    EXPECT_EQ(platform::file_size("Mono.Esi"), 4);
}

TEST_F(GameFiles, ReplaceSwapsTheWholeFileAndLeavesNoLitter) {
    // The old text is longer than the new one, so writing over it in place without shortening the
    // file would leave a tail behind the new text.
    zv_test::write_file(directory.file("champs.zv"), "old contents");
    ASSERT_EQ(platform::file_replace("champs.zv", "new", 3), 0);
    EXPECT_EQ(read_all("champs.zv"), "new");
    const std::filesystem::directory_iterator listing(directory.path());
    // The one entry is champs.zv itself; a temporary file left behind would make two.
    EXPECT_EQ(std::distance(begin(listing), end(listing)), 1);
    EXPECT_EQ(platform::file_delete("champs.zv"), 0);
    EXPECT_EQ(platform::file_size("champs.zv"), -1);
}

TEST_F(GameFiles, OwnFilesGoToTheSaveDirectoryAndAreReadFromThereFirst) {
    zv_test::TempDirectory saves;
    zv_test::write_file(directory.file("flags.zv"), "shipped");
    platform::set_save_directory(saves.path());
    // The save directory has no copy yet, so the read falls back to the game directory.
    EXPECT_EQ(read_all("flags.zv"), "shipped");
    ASSERT_EQ(platform::file_replace("flags.zv", "played", 6), 0);
    EXPECT_EQ(zv_test::read_file(saves.file("flags.zv")), "played");
    // The shipped copy stays as it was, hidden from reads by the one in the save directory.
    EXPECT_EQ(zv_test::read_file(directory.file("flags.zv")), "shipped");
    EXPECT_EQ(read_all("flags.zv"), "played");
}

TEST_F(GameFiles, HandlesRunOutAndComeBack) {
    zv_test::write_file(directory.file("a.dat"), "a");
    std::vector<int> handles;
    for (int handle; (handle = platform::file_open_read("a.dat")) >= 0;) handles.push_back(handle);
    EXPECT_GE(handles.size(), 8u);
    platform::file_close(handles.back());
    // With one handle given back, the next open must succeed and get the same number.
    EXPECT_EQ(platform::file_open_read("a.dat"), handles.back());
}

// A replace cut short by a kill leaves its temporary file; the next replace
// of that file removes it, and only the game's own pattern for that file.
// A fresh one may be another game's replace in progress and stays.
TEST_F(GameFiles, ReplaceRemovesTheTemporariesAnEarlierReplaceLeft) {
    const char* const stale[] = {"champs.zv.a1B2c3", "champs.zv.XXXXXX"};
    // Each name misses the pattern in one way: an ending of three characters, one of seven,
    // another file's name, and a hyphen among the six.
    const char* const kept[] = {"champs.zv.bak", "champs.zv.a1B2c3d", "flags.zv.a1B2c3",
                                "champs.zv.a1-2c3"};
    const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : stale) {
        zv_test::write_file(directory.file(name), "half");
        std::filesystem::last_write_time(directory.file(name), an_hour_ago);
    }
    // These are made as old as the stale ones, so only their names can save them.
    for (const char* name : kept) {
        zv_test::write_file(directory.file(name), "mine");
        std::filesystem::last_write_time(directory.file(name), an_hour_ago);
    }
    // This name fits the pattern but the file has just been written, so only its age can save it.
    const char* const in_progress = "champs.zv.q1W2e3";
    zv_test::write_file(directory.file(in_progress), "being written");
    ASSERT_EQ(platform::file_replace("champs.zv", "new", 3), 0);
    for (const char* name : stale)
        EXPECT_FALSE(std::filesystem::exists(directory.file(name))) << name;
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(directory.file(name))) << name;
    EXPECT_TRUE(std::filesystem::exists(directory.file(in_progress)));
    EXPECT_EQ(read_all("champs.zv"), "new");
}

// A FIFO or a device in a file's place is no file: opening it neither
// blocks nor reads, and it is not replaced.
TEST_F(GameFiles, OnlyRegularFilesAreOpenedOrReplaced) {
    // Opening a FIFO for reading normally blocks until a writer appears, so a plain open here
    // would hang the test.
    ASSERT_EQ(mkfifo(directory.file("flags.zv").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", directory.file("champs.zv"));
    std::filesystem::create_directory(directory.file("mono.dat"));
    for (const char* name : {"flags.zv", "champs.zv", "mono.dat"}) {
        EXPECT_EQ(platform::file_open_read(name), -1) << name;
        EXPECT_EQ(platform::file_open_write(name), -1) << name;
        EXPECT_EQ(platform::file_create(name), -1) << name;
        EXPECT_EQ(platform::file_size(name), -1) << name;
        EXPECT_EQ(platform::file_replace(name, "x", 1), -1) << name;
        EXPECT_STREQ(platform::file_error(), "not a regular file") << name;
        EXPECT_EQ(platform::file_delete(name), -1) << name;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(directory.file("flags.zv")));
    EXPECT_TRUE(std::filesystem::is_symlink(directory.file("champs.zv")));
    EXPECT_TRUE(std::filesystem::is_directory(directory.file("mono.dat")));
}

// A link to a file is written through (the link stays a link); a link to
// nothing is refused, as making its target could put a file anywhere.
TEST_F(GameFiles, ALinkIsReplacedThroughAndALinkToNothingRefused) {
    zv_test::write_file(directory.file("elsewhere.zv"), "old");
    std::filesystem::create_symlink("elsewhere.zv", directory.file("champs.zv"));
    std::filesystem::create_symlink("missing.zv", directory.file("flags.zv"));
    EXPECT_EQ(platform::file_replace("champs.zv", "new", 3), 0);
    // A plain rename onto the link's own name would have put a regular file in its place.
    EXPECT_TRUE(std::filesystem::is_symlink(directory.file("champs.zv")));
    EXPECT_EQ(zv_test::read_file(directory.file("elsewhere.zv")), "new");
    EXPECT_EQ(platform::file_replace("flags.zv", "x", 1), -1);
    EXPECT_STREQ(platform::file_error(), "a symbolic link to nothing");
    EXPECT_FALSE(std::filesystem::exists(directory.file("missing.zv")));
    // The three are elsewhere.zv and the two links: no temporary file remains and missing.zv was
    // not made.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()),
                            std::filesystem::directory_iterator()),
              3);
}

// The lock another game holds: waited for while it is held, taken once it
// is given back, and after ten seconds reported (never waited for ever).
TEST_F(GameFiles, TheLockWaitsForAnotherHolderButNotForEver) {
    // A flock lock belongs to the open file, not to the process, so this separate descriptor
    // competes with the game's own lock although both live in one program.
    const int other = open(directory.file("lock.zv").c_str(), O_RDONLY | O_CREAT, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_EX), 0);
    // lock_game_files blocks this thread while it waits, so the release has to come from another
    // one.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        flock(other, LOCK_UN);
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(platform::lock_game_files(), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    release.join();
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "the game holds it now";
    platform::unlock_game_files();

    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    // Nobody releases the lock this time, so the call runs into its ten-second limit.
    EXPECT_EQ(platform::lock_game_files(), -1);
    EXPECT_STREQ(platform::file_error(), "lock.zv: another game has held the lock for 10 seconds");
    // Closing the only descriptor of this open file drops its lock, with no LOCK_UN needed.
    close(other);
    EXPECT_EQ(platform::lock_game_files(), 0);
    platform::unlock_game_files();
}

TEST_F(GameFiles, ALockFileThatIsNoFileIsNamed) {
    // /dev/null can be opened like a file, so it takes a check of the file's type to refuse it.
    std::filesystem::create_symlink("/dev/null", directory.file("lock.zv"));
    EXPECT_EQ(platform::lock_game_files(), -1);
    EXPECT_STREQ(platform::file_error(), "lock.zv: not a regular file");
    EXPECT_TRUE(std::filesystem::is_symlink(directory.file("lock.zv")));
}

}  // namespace
