// Every picture and font file damaged in turn (filled with FF bytes, with
// random bytes), the real program run over the screens that use it: it
// either plays through or stops with one line and status 1, never a crash.
// In the sanitizer build a read outside a buffer fails the run, and with it
// the test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "preview_run.h"

namespace {

constexpr const char* two_keys = "key SPACE\nkey SPACE\n";
constexpr const char* ten_keys =
    "key SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\n"
    "key SPACE\nkey SPACE\nkey SPACE\nkey SPACE\nkey SPACE\n";
// The reactions preview: both reactions of nine seats (and two to spare).
const std::string eighteen_keys = std::string(ten_keys) + ten_keys;

// One game file and a run that draws from it.
struct Case {
    const char* file;
    const char* arguments;
    std::string script;  // keys that take the run through those screens
    std::size_t size = 0;  // the file's size, for the game's own files (not in the build)
};

// The plain start shows the logo and waits (with one player, it reads the
// champions file, and "Y" shows the list); the previews draw the boards
// (with the category font), the big figures, the characters' animations,
// the bonus and final pictures.
const Case cases[] = {
    {"mono.dat", "", ""},
    {"micprint.dat", "", ""},
    {"champ.dat", "", ""},
    {"zlogo.dat", "", ""},
    {"mono.esi", "", ""},
    {"micprint.esi", "", ""},
    {"small.dat", "--preview board", two_keys},
    {"bd1.dat", "--preview board", two_keys},
    {"dj.dat", "--preview board", two_keys},
    {"bd2.dat", "--preview board", two_keys},
    {"mon1.dat", "--preview board MONO", two_keys},
    {"mon2.dat", "--preview board MONO", two_keys},
    {"num1.dat", "--preview values", ten_keys},
    {"num2.dat", "--preview values", ten_keys},
    {"zg1.dat", "--preview podiums", two_keys},
    {"zol1.dat", "--preview reactions", eighteen_keys},
    {"zol2.dat", "--preview reactions", eighteen_keys},
    {"zol3.dat", "--preview reactions", eighteen_keys},
    {"zol4.dat", "--preview reactions", eighteen_keys},
    {"zol5.dat", "--preview reactions", eighteen_keys},
    {"zol6.dat", "--preview reactions", eighteen_keys},
    {"zol7.dat", "--preview reactions", eighteen_keys},
    {"zol8.dat", "--preview reactions", eighteen_keys},
    {"dd.dat", "--preview bonus", "key 1\nkey 1\n"},
    {"final.dat", "--preview final", "key SPACE\nkey SPACE\n"},
    {"flags.zv", "", "", 76},
    {"champs.zv", "", "key 1\nkey Y\n", 160},
};

std::string file_bytes(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The whole of standard error is one line.
bool one_line(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(DamagedGameFiles, EachPlaysThroughOrStopsWithOneLine) {
    std::mt19937 noise(17);
    PreviewRun game;
    for (const Case& c : cases) {
        const std::string good =
            c.size != 0 ? "" : file_bytes(std::filesystem::path(ZOLTRIVA_GAME_DIR) / c.file);
        const std::size_t size = c.size != 0 ? c.size : good.size();
        ASSERT_NE(size, 0u) << c.file;
        std::string random(size, '\0');
        for (char& byte : random) byte = static_cast<char>(noise());
        const std::pair<const char*, std::string> fills[] = {
            {" of FF bytes", std::string(size, '\xFF')}, {" of random bytes", random}};
        for (const auto& [fill, damaged] : fills) {
            game.replace_game_file(c.file, damaged);
            const RunResult run = game.run(c.arguments, c.script);
            const std::string error = game.standard_error();
            const std::string what = c.file + std::string(fill);
            if (run.status == 0) {
                EXPECT_TRUE(error.empty()) << what << ": " << error;
                EXPECT_TRUE(run.log.ends_with(" exit 0\n")) << what;
            } else {
                EXPECT_EQ(run.status, 1) << what << ": " << error;
                EXPECT_TRUE(one_line(error)) << what << ": " << error;
                EXPECT_NE(run.log.find(" fatal " + error), std::string::npos) << what;
                EXPECT_TRUE(run.log.ends_with(" exit 1\n")) << what;
            }
        }
        game.replace_game_file(c.file, good);
    }
}

// What else may stand in the place of the game's own files (or the lock
// beside them): each is no file to read and stops the game with one line
// naming the file and the cause when it is to be written; none of them is
// ever removed or replaced by a file.
TEST(DamagedGameFiles, NoFileInPlaceOfTheGamesOwnStopsItWithOneLineAndStays) {
    namespace fs = std::filesystem;
    struct Kind {
        const char* what;
        void (*make)(const fs::path&);
        fs::file_type stays_as;
        const char* cause;
    };
    const Kind kinds[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
         fs::file_type::fifo, "not a regular file"},
        {"a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         fs::file_type::symlink, "not a regular file"},
        {"a directory", [](const fs::path& p) { fs::create_directory(p); },
         fs::file_type::directory, "not a regular file"},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("nowhere/x", p); },
         fs::file_type::symlink, "a symbolic link to nothing"},
    };
    // One player who comes back as no champion and quits at the board: the
    // game writes flags.zv before the first game and reads champs.zv.
    const std::string script = "key 1\ntype ANNA\nkey ENTER\nkey M\nkey N\nkey END\nkey END\n";
    struct Place {
        const char* name;
        const char* message;
    };
    const Place places[] = {
        {"flags.zv", "Error creating flags.zv file: "},
        {"lock.zv", "Error creating flags.zv file: lock.zv: "},
    };
    PreviewRun game;
    for (const Place& place : places) {
        for (const Kind& kind : kinds) {
            const fs::path path = game.game_file(place.name);
            fs::remove_all(path);
            kind.make(path);
            const RunResult run = game.run("", script);
            const std::string error = game.standard_error();
            const std::string what = std::string(kind.what) + " as " + place.name;
            EXPECT_EQ(run.status, 1) << what << ": " << error;
            EXPECT_TRUE(one_line(error)) << what << ": " << error;
            EXPECT_EQ(error.rfind(place.message + std::string(kind.cause), 0), 0u)
                << what << ": " << error;
            EXPECT_EQ(fs::symlink_status(path).type(), kind.stays_as) << what;
            fs::remove_all(path);
        }
    }
    // champs.zv in its place is no list: the game plays on to END and
    // leaves it as it was (it would be written only by a winner).
    for (const Kind& kind : kinds) {
        const fs::path path = game.game_file("champs.zv");
        kind.make(path);
        const RunResult run = game.run("", script);
        EXPECT_EQ(run.status, 0) << kind.what << ": " << game.standard_error();
        EXPECT_EQ(run.log.find("RETURNING CHAMPION"), std::string::npos) << kind.what;
        EXPECT_EQ(fs::symlink_status(path).type(), kind.stays_as) << kind.what;
        fs::remove_all(path);
    }
}

}  // namespace
