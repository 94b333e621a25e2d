// "champs.zv" read and written: whole records only, names tidied and cut,
// values the seats cannot hold refused, the meaningless bytes written as
// zeros, and the file replaced whole.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "champions_fixture.h"
#include "game/game_state.h"

namespace {

using ChampionsFile = ChampionsTest;

TEST_F(ChampionsFile, ReadsWholeRecordsAndLeavesTheRestOfTheTable) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<Champ> before;
        std::vector<Champ> after;
    };
    const std::string ten = [] {
        std::string f;
        for (int k = 0; k < 10; ++k)
            f += champion_record(std::string(1, static_cast<char>('A' + k)), 1000 - k, k % 4, k % 2);
        return f;
    }();
    std::vector<Champ> ten_read;
    for (int k = 0; k < 10; ++k)
        ten_read.push_back({std::string(1, static_cast<char>('A' + k)), 1000 - k, k % 4, k % 2});
    const Case cases[] = {
        {"a full file", ten, {}, ten_read},
        {"a longer file is read as far as ten records",
         ten + champion_record("EXTRA", 5),
         {},
         ten_read},
        {"a short file leaves the slots it does not reach",
         champion_record("NEW", 50) + champion_record("CUT", 9).substr(0, 9),
         {{"OLD0", 1}, {"OLD1", 2}},
         {{"NEW", 50}, {"OLD1", 2}}},
        {"an empty file changes nothing", "", {{"OLD0", 1}}, {{"OLD0", 1}}},
        {"one leading space is dropped",
         champions_file_image({champion_record(" ABC", 7), champion_record("  AB", 8)}),
         {},
         {{"ABC", 7}, {" AB", 8}}},
        {"a name without its zero is cut to seven",
         champions_file_image({champion_record("ABCDEFGH", 1)}),
         {},
         {{"ABCDEFG", 1}}},
        {"a leading space and eight characters",
         champions_file_image({champion_record(" ABCDEFG", 1)}),
         {},
         {{"ABCDEFG", 1}}},
        {"characters and genders out of range become 0",
         champions_file_image({champion_record("X", 1, 7, 9), champion_record("Y", 2, 3, 1),
                  champion_record("Z", 3, -1, -1)}),
         {},
         {{"X", 1, 0, 0}, {"Y", 2, 3, 1}, {"Z", 3, 0, 0}}},
        {"winnings keep their sign",
         champions_file_image({champion_record("RICH", 2147483647), champion_record("POOR", -500)}),
         {},
         {{"RICH", 2147483647}, {"POOR", -500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start("");
        put_champs_file(c.file);
        set_table(c.before);
        read_champions_file();
        EXPECT_EQ(table(), c.after);
        EXPECT_EQ(champions[champion_slots - 1].name[0], '\0');
    }
}

TEST_F(ChampionsFile, AMissingFileLeavesTheTable) {
    start("");
    set_table({{"KEEP", 10}});
    read_champions_file();
    EXPECT_EQ(table(), (std::vector<Champ>{{"KEEP", 10}}));
}

TEST_F(ChampionsFile, GarbageIsReadAsTenChampionsWithinTheirRecords) {
    start("");
    put_champs_file(std::string(champions_file_bytes, '\xFF'));
    read_champions_file();
    ASSERT_EQ(champion_count(), 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(std::strlen(champions[k].name), 7u);
        EXPECT_EQ(champions[k].winnings, -1);
        EXPECT_EQ(champions[k].character, 0);
        EXPECT_EQ(champions[k].gender, 0);
    }
    // And the list can be written back as read.
    write_champions_file();
    EXPECT_EQ(champs_file().substr(0, 8), std::string(7, '\xFF') + '\0');
}

TEST_F(ChampionsFile, WritesTheListWithZerosWhereNothingIsMeant) {
    start("");
    set_table({{"ANNA", 52230, 2, 1}, {"BO", -300, 3, 0}});
    // Bytes after a name's zero and records after the list hold leftovers.
    std::memcpy(champions[1].name, "BO\0XYZW", 8);
    std::strcpy(champions[3].name, "GHOST");
    write_champions_file();
    EXPECT_EQ(champs_file(),
              champions_file_image({champion_record("ANNA", 52230, 2, 1), champion_record("BO", -300, 3, 0)}));
}

TEST_F(ChampionsFile, AFileThatCannotBeWrittenEndsTheProgramSayingWhy) {
    start("");
    platform::set_save_directory(game_dir.file("no-such-directory"));
    set_table({{"ANNA", 1}});
    EXPECT_EQ(session->ends_with([] { write_champions_file(); }), 1);
    EXPECT_EQ(session->lines("fatal").back(),
              "fatal Error opening champs.zv file: No such file or directory");
    EXPECT_EQ(session->lines("mode").back(), "mode 3 0 0");
}

// A full disk, as a file size limit stands for it: the file keeps its list.
TEST_F(ChampionsFile, AFullDiskIsNamedAndTheOldFileKept) {
    start("");
    const std::string before = champions_file_image({champion_record("OLD", 5)});
    put_champs_file(before);
    set_table({{"ANNA", 1}, {"BO", 2}});
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &small);
    const int status = session->ends_with([] { write_champions_file(); });
    setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(session->lines("fatal").back(), "fatal Error opening champs.zv file: File too large");
    EXPECT_EQ(champs_file(), before);
}

// A FIFO in the file's place would block the game for ever: it is read as
// no file and cannot be written.
TEST_F(ChampionsFile, AFifoInItsPlaceIsNoFileAndCannotBeWritten) {
    start("");
    ASSERT_EQ(mkfifo(game_dir.file(champions_file).c_str(), 0644), 0);
    set_table({{"KEEP", 10}});
    read_champions_file();
    EXPECT_EQ(table(), (std::vector<Champ>{{"KEEP", 10}}));
    EXPECT_EQ(session->ends_with([] { write_champions_file(); }), 1);
    EXPECT_EQ(session->lines("fatal").back(),
              "fatal Error opening champs.zv file: not a regular file");
}

TEST_F(ChampionsFile, AFifoInItsPlaceStaysWhenASeatRegisters) {
    start("type ANNA\nkey ENTER\n");
    ASSERT_EQ(mkfifo(game_dir.file(champions_file).c_str(), 0644), 0);
    EXPECT_EQ(session->ends_with([] { register_contestant(0, "CONTESTANT 1"); }), -1);
    EXPECT_TRUE(std::filesystem::is_fifo(game_dir.file(champions_file)));
    EXPECT_EQ(session->ends_with([] {
        begin_champions_update();
        write_champions_file();
    }),
              1);
    ASSERT_FALSE(session->lines("fatal").empty());
    EXPECT_EQ(session->lines("fatal").back(),
              "fatal Error opening champs.zv file: not a regular file");
}

// Another game in the directory changed the file while this one was
// played: the end-of-game change starts from the file as it is now, and
// each returning champion is found again where it went (or is gone).
TEST_F(ChampionsFile, TheEndOfAGameStartsFromTheFileAsAnotherGameLeftIt) {
    start("");
    set_table({{"ANNA", 500}, {"BO", 300}, {"CY", 100}});
    std::strcpy(contestants[0].name, "BO");
    prior_winnings[0] = 300;
    champion_index[0] = 1;
    std::strcpy(contestants[1].name, "CY");
    prior_winnings[1] = 100;
    champion_index[1] = 2;
    champion_index[2] = no_champion;
    put_champs_file(
        champions_file_image({champion_record("DORA", 900), champion_record("ANNA", 500),
                              champion_record("BO", 300), champion_record("CY", 250)}));
    EXPECT_EQ(session->ends_with([] {
        begin_champions_update();
        end_champions_update();
    }),
              -1);
    EXPECT_EQ(table(),
              (std::vector<Champ>{{"DORA", 900}, {"ANNA", 500}, {"BO", 300}, {"CY", 250}}));
    EXPECT_EQ(champion_index[0], 2);
    EXPECT_EQ(champion_index[1], no_champion) << "CY won elsewhere meanwhile";
    EXPECT_EQ(champion_index[2], no_champion);
}

TEST_F(ChampionsFile, AFileHoldingAnEmptyListIsDeletedWhenASeatRegisters) {
    start("type ANNA\nkey ENTER\n");
    put_champs_file(std::string(champions_file_bytes, '\0'));
    EXPECT_EQ(session->ends_with([] { register_contestant(0, "CONTESTANT 1"); }), -1);
    EXPECT_FALSE(std::filesystem::exists(game_dir.file(champions_file)));
    EXPECT_EQ(session->log().find("RETURNING"), std::string::npos);
    EXPECT_STREQ(contestants[0].name, "ANNA");
}

// Whatever the reader takes from a record, the writer gives back: a name
// that starts with spaces keeps them, and a name of spaces does not end the
// list for the champions after it.
TEST_F(ChampionsFile, EveryNameReadComesBackAsItWasAndKeepsTheListAfterIt) {
    const char* const names[] = {" ",       "  ",  "       ", " A",     "  AB",
                                 " ABCDEF", "A B", "ANNA",    "ABCDEFG"};
    for (const char* name : names) {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        start("");
        set_table({{name, 300}, {"AFTER", 200}});
        for (int run = 0; run < 3; ++run) {
            write_champions_file();
            clear_champions_table();
            read_champions_file();
            EXPECT_EQ(table(), (std::vector<Champ>{{name, 300}, {"AFTER", 200}})) << "run " << run;
        }
    }
    // The file of the fault: a record whose name is two spaces.
    start("");
    put_champs_file(
        champions_file_image({champion_record("  ", 300), champion_record("AFTER", 200)}));
    for (int run = 0; run < 3; ++run) {
        read_champions_file();
        EXPECT_EQ(table(), (std::vector<Champ>{{" ", 300}, {"AFTER", 200}})) << "run " << run;
        write_champions_file();
        clear_champions_table();
    }
}

}  // namespace
