// Files in the game directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/setup.h"
#include "support/headless_session.h"

namespace {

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
    EXPECT_EQ(platform::file_seek(handle, 2), 0);
    EXPECT_EQ(platform::file_write(handle, "XY", 2), 2);
    platform::file_close(handle);
    EXPECT_EQ(read_all("flags.zv"), "abXYef");
    EXPECT_EQ(platform::file_size("flags.zv"), 6);

    // Opening for writing keeps what is there.
    const int again = platform::file_open_write("flags.zv");
    ASSERT_GE(again, 0);
    char buffer[4] = {};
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
    EXPECT_EQ(platform::file_read(handle, buffer, sizeof buffer), 0);
    platform::file_close(handle);
}

TEST_F(GameFiles, MissingFilesAndBadHandlesFail) {
    EXPECT_EQ(platform::file_open_read("champs.zv"), -1);
    EXPECT_EQ(platform::file_open_write("champs.zv"), -1);
    EXPECT_EQ(platform::file_size("champs.zv"), -1);
    EXPECT_EQ(platform::file_delete("champs.zv"), -1);
    char buffer[4];
    EXPECT_EQ(platform::file_read(7, buffer, 4), -1);
    EXPECT_EQ(platform::file_write(-1, buffer, 4), -1);
    EXPECT_EQ(platform::file_seek(99, 0), -1);
    platform::file_close(42);  // harmless
}

TEST_F(GameFiles, NamesMatchWithoutRegardToCase) {
    zv_test::write_file(directory.file("MONO.ESI"), "font");
    EXPECT_EQ(read_all("mono.esi"), "font");
    EXPECT_EQ(platform::file_size("Mono.Esi"), 4);
}

TEST_F(GameFiles, ReplaceSwapsTheWholeFileAndLeavesNoLitter) {
    zv_test::write_file(directory.file("champs.zv"), "old contents");
    ASSERT_EQ(platform::file_replace("champs.zv", "new", 3), 0);
    EXPECT_EQ(read_all("champs.zv"), "new");
    const std::filesystem::directory_iterator listing(directory.path());
    EXPECT_EQ(std::distance(begin(listing), end(listing)), 1);
    EXPECT_EQ(platform::file_delete("champs.zv"), 0);
    EXPECT_EQ(platform::file_size("champs.zv"), -1);
}

TEST_F(GameFiles, OwnFilesGoToTheSaveDirectoryAndAreReadFromThereFirst) {
    zv_test::TempDirectory saves;
    zv_test::write_file(directory.file("flags.zv"), "shipped");
    platform::set_save_directory(saves.path());
    EXPECT_EQ(read_all("flags.zv"), "shipped");
    ASSERT_EQ(platform::file_replace("flags.zv", "played", 6), 0);
    EXPECT_EQ(zv_test::read_file(saves.file("flags.zv")), "played");
    EXPECT_EQ(zv_test::read_file(directory.file("flags.zv")), "shipped");
    EXPECT_EQ(read_all("flags.zv"), "played");
}

TEST_F(GameFiles, HandlesRunOutAndComeBack) {
    zv_test::write_file(directory.file("a.dat"), "a");
    std::vector<int> handles;
    for (int handle; (handle = platform::file_open_read("a.dat")) >= 0;) handles.push_back(handle);
    EXPECT_GE(handles.size(), 8u);
    platform::file_close(handles.back());
    EXPECT_EQ(platform::file_open_read("a.dat"), handles.back());
}

}  // namespace
