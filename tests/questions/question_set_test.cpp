// Choosing the question set: the search for an unplayed set from a random
// start, the new cycle, missing and malformed files passed over, and the
// played-set record.
#include "questions/question_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "questions/question_data.h"
#include "questions/question_files.h"
#include "support/headless_session.h"

namespace {

using zv_test::HeadlessSession;
using zv_test::SessionOptions;
using zv_test::TempDirectory;

std::string set_file(int n) { return "z" + std::to_string(n) + ".zvq"; }

// The played-set record of the given flags, as the game writes it.
std::string record(const std::vector<int>& played) {
    // Each of the 38 sets has two bytes, the first of them 1 once played: set 6 is marked at byte
    // 10.
    std::string bytes(76, '\0');
    for (int n : played) bytes[2 * (n - 1)] = 1;
    return bytes;
}

std::vector<int> all_sets_but(int skipped) {
    std::vector<int> sets;
    for (int n = 1; n <= 38; ++n) {
        if (n != skipped) sets.push_back(n);
    }
    return sets;
}

// Each test gets a fresh directory, fills it with set files and a record, runs one or more loads
// there and then compares the record left behind.
class QuestionSetTest : public ::testing::Test {
   protected:
    TempDirectory dir;

    // The tag puts the set number in each clue, category and response, so a loaded text shows
    // which file it came from.
    void add_set(int n) {
        zv_test::write_file(dir.file(set_file(n)),
                            zv_test::question_file_text(
                                zv_test::sample_question_strings("S" + std::to_string(n) + " ")));
    }
    void add_all_sets() {
        for (int n = 1; n <= 38; ++n) add_set(n);
    }
    std::string flags() const { return zv_test::read_file(dir.file("flags.zv")); }

    // Runs a load from `start`; the exit status when it ended the program.
    int load_from(int start, std::string* log = nullptr) {
        SessionOptions options;
        options.game_directory = dir.path();
        HeadlessSession session(options);
        // A status of -1 means the load returned normally; a fatal error gives the program's exit
        // status instead. The loaded set and rounds are globals, so tests can still check them
        // after the session is gone.
        const int status = session.ends_with([start] { load_question_set_from(start); });
        if (log) *log = session.log();
        return status;
    }
};

TEST_F(QuestionSetTest, MissingRecordIsCreatedWithTheLoadedSet) {
    add_all_sets();
    ASSERT_EQ(load_from(5), -1);
    EXPECT_EQ(loaded_question_set(), 6);  // the first unplayed set after the start
    EXPECT_EQ(flags(), record({6}));
    EXPECT_STREQ(question_rounds[0].category[0], "CATEGORY S6 0");
}

TEST_F(QuestionSetTest, StartItselfComesLast) {
    add_all_sets();
    // With only 38 unplayed, the search from 38 wraps through sets 1 to 37 before it comes back to
    // the start.
    zv_test::write_file(dir.file("flags.zv"), record(all_sets_but(38)));
    ASSERT_EQ(load_from(38), -1);
    EXPECT_EQ(loaded_question_set(), 38);
    std::vector<int> every(38);
    for (int n = 1; n <= 38; ++n) every[n - 1] = n;
    // Playing the last open set leaves the record full; it is not cleared until a later load finds
    // no unplayed set.
    EXPECT_EQ(flags(), record(every));
}

TEST_F(QuestionSetTest, AllPlayedStartsANewCycleAtTheStart) {
    add_all_sets();
    std::vector<int> every;
    for (int n = 1; n <= 38; ++n) every.push_back(n);
    zv_test::write_file(dir.file("flags.zv"), record(every));
    ASSERT_EQ(load_from(17), -1);
    // In a new cycle the start itself is taken, not the set after it, and the old flags are
    // cleared.
    EXPECT_EQ(loaded_question_set(), 17);
    EXPECT_EQ(flags(), record({17}));
}

TEST_F(QuestionSetTest, OnlyOneFileTriesEveryOtherFirst) {
    add_set(10);
    ASSERT_EQ(load_from(10), -1);
    EXPECT_EQ(loaded_question_set(), 10);
    std::vector<int> every;
    for (int n = 1; n <= 38; ++n) every.push_back(n);
    // Sets 11 to 38 and 1 to 9 are tried first, and each missing file is marked as played, so the
    // record ends up full.
    EXPECT_EQ(flags(), record(every));
    EXPECT_STREQ(question_rounds[1].clue[5][4], "CLUE S10 59");
}

TEST_F(QuestionSetTest, MalformedFileIsPassedOverLikeAMissingOne) {
    add_all_sets();
    auto strings = zv_test::sample_question_strings("bad ");
    strings[135][3] = 'Z';  // a phrase letter past "R"
    zv_test::write_file(dir.file(set_file(4)), zv_test::question_file_text(strings));
    // These four nibbles hold no terminator, so the data runs out within the first string.
    zv_test::write_file(dir.file(set_file(5)), "\x12\x34");  // truncated
    ASSERT_EQ(load_from(3), -1);
    EXPECT_EQ(loaded_question_set(), 6);
    // Sets 4 and 5 are marked although they were not loaded, so the next searches do not try them
    // again in this cycle.
    EXPECT_EQ(flags(), record({4, 5, 6}));
}

TEST_F(QuestionSetTest, ShortRecordCountsTheRestAsUnplayed) {
    add_all_sets();
    // The length is given because the zero bytes would otherwise end the literal early. Five bytes
    // make two whole flags and half of a third.
    zv_test::write_file(dir.file("flags.zv"), std::string("\x01\x00\x01\x00\x01", 5));
    ASSERT_EQ(load_from(38), -1);
    EXPECT_EQ(loaded_question_set(), 3);  // sets 1 and 2 were played; the odd byte is dropped
    EXPECT_EQ(flags(), record({1, 2, 3}));
}

TEST_F(QuestionSetTest, NoQuestionFileIsFatalAndKeepsTheRecord) {
    const std::string before = record({7});
    zv_test::write_file(dir.file("flags.zv"), before);
    std::string log;
    EXPECT_EQ(load_from(1, &log), 1);
    EXPECT_NE(log.find("fatal Error: cannot access questions files.\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("\n\n"), std::string::npos) << "the message is one line: " << log;
    // The sets passed over during the failed search are not marked, since the record is written
    // only after a set has loaded.
    EXPECT_EQ(flags(), before);
}

TEST_F(QuestionSetTest, UnwritableRecordIsFatalNamesTheCauseAndStaysAsItWas) {
    // A directory, a FIFO (which would block the game for ever) or a
    // device where the record should be: none is opened, replaced or
    // removed.
    struct Case {
        // A shell command; the path of the record is appended to it.
        const char* make;
        bool (*still_there)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"mkdir", [](const std::filesystem::path& p) { return std::filesystem::is_directory(p); }},
        {"mkfifo", [](const std::filesystem::path& p) { return std::filesystem::is_fifo(p); }},
        {"ln -s /dev/null",
         [](const std::filesystem::path& p) { return std::filesystem::is_symlink(p); }},
    };
    for (const Case& c : cases) {
        // All sets are present, so the record is the only thing that can make the load fail.
        add_all_sets();
        // Clears what the previous case left, as mkdir, mkfifo and ln would fail on an existing
        // name. On the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(dir.file("flags.zv"));
        ASSERT_EQ(std::system((std::string(c.make) + " " + dir.file("flags.zv")).c_str()), 0);
        std::string log;
        EXPECT_EQ(load_from(1, &log), 1) << c.make;
        EXPECT_NE(log.find("fatal Error creating flags.zv file: not a regular file\n"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("\n\n"), std::string::npos) << "the message is one line: " << log;
        EXPECT_TRUE(c.still_there(dir.file("flags.zv"))) << c.make;
    }
}

TEST_F(QuestionSetTest, AFreshDirectoryGetsNoEmptyRecordOnTheWay) {
    // No question file: the load fails before the record is written, and
    // nothing (not an empty file) stands in its place.
    std::string log;
    EXPECT_EQ(load_from(1, &log), 1);
    // symlink_status does not follow links, so even a link to nothing would count as present here.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.file("flags.zv"))));
}

TEST_F(QuestionSetTest, ARecordReachedThroughALinkIsWrittenThroughIt) {
    add_all_sets();
    zv_test::write_file(dir.file("kept.zv"), record({2}));
    // The relative target is resolved from the link's own directory, so it names the kept.zv
    // written above.
    std::filesystem::create_symlink("kept.zv", dir.file("flags.zv"));
    ASSERT_EQ(load_from(1, nullptr), -1);
    // Replacing flags.zv by a new file of that name would lose the link and leave kept.zv with the
    // old flags.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("flags.zv")));
    EXPECT_EQ(zv_test::read_file(dir.file("kept.zv")), record({2, 3}));
}

TEST_F(QuestionSetTest, RandomStartComesFromTheClock) {
    add_all_sets();
    SessionOptions options;
    options.game_directory = dir.path();
    HeadlessSession session(options);
    ASSERT_EQ(session.ends_with([] { load_question_set(); }), -1);
    EXPECT_GE(loaded_question_set(), 1);
    EXPECT_LE(loaded_question_set(), 38);
    // The start is not known here, so the record is compared with whichever set was loaded.
    // Exactly one flag is set because no file is missing and no set was played before.
    EXPECT_EQ(flags(), record({loaded_question_set()}));
}

}  // namespace
