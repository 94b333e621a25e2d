// The whole program, headless, through the real launcher (with a stand-in
// game): its options, exit statuses, and runs that repeat byte for byte.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_session.h"

namespace {

// What a run of the program left.
struct ProgramRun {
    // The exit code, or -1 when the shell did not exit normally, a value that none of the expected
    // statuses 0, 1 and 2 can match.
    int status;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` (shell words) in `directory`, with
// `input` on standard input, after the shell commands `before` (a limit).
ProgramRun run_program(const zv_test::TempDirectory& directory, const std::string& arguments,
                       const std::string& input = "", const std::string& before = "") {
    // Standard input is a file even when `input` is empty, so the program meets end of file
    // instead of waiting on a terminal.
    zv_test::write_file(directory.file("stdin.txt"), input);
    // The `cd` comes first, so relative paths in `before`, in `arguments` and in the redirections
    // all land in the temporary directory. `before` must end with its own separator, such as "; ",
    // and runs in the same shell, so its limits, traps and unset variables reach the program.
    // `arguments` is pasted in unquoted, which leaves any quoting to the caller.
    const std::string command = "cd '" + directory.path() + "' && " + before +
                                "'" ZOLTRIVA_DEMO_EXE "' " + arguments +
                                " <stdin.txt >stdout.txt 2>stderr.txt";
    // Blocks until the shell is done, so the output files are complete when they are read below.
    // Each run in the same directory overwrites the output captured by the one before.
    const int raw = std::system(command.c_str());
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return ProgramRun{status, zv_test::read_file(directory.file("stdout.txt")),
                      zv_test::read_file(directory.file("stderr.txt"))};
}

// A script that exercises keys, waits, shots and tones.
constexpr const char* demo_script =
    "# draw two blocks, look, wait, draw a third\n"
    "key a\n"
    "type bc\n"
    "shot blocks\n"
    "wait 1.5\n"
    "key F9\n"
    "key ESC\n";

TEST(Launcher, HelpAndVersion) {
    zv_test::TempDirectory directory;
    const ProgramRun help = run_program(directory, "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--dir", "--fullscreen", "--headless", "--keys", "--shots", "--log",
                               "--wav", "--help", "--version", "OFF", "MONO"}) {
        // A plain substring search leaves the order and layout of the help text free to change.
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const ProgramRun version = run_program(directory, "--version");
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only there, so this is a test for a prefix;
    // the version number after it is left open.
    EXPECT_EQ(version.out.rfind("zoltriva ", 0), 0u);
}

TEST(Launcher, BadOptionsGetOneLineOfUsageAndStatusTwo) {
    zv_test::TempDirectory directory;
    // The cases are an unknown long option, an unknown short one, --keys and --log without their
    // values, and --keys with a value but without --headless. The file s.txt does not exist, but
    // an unreadable script would give status 1, so status 2 shows that the option itself was
    // refused.
    for (const char* arguments : {"--bogus", "-x", "--keys", "--keys s.txt", "--headless --log"}) {
        const ProgramRun run = run_program(directory, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find("usage: zoltriva"), std::string::npos) << arguments;
        // The first line end must be the last character. On empty text both sides would be npos,
        // so the search for the usage text above is what rules out an empty message.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
}

// An unknown option is shown escaped and cut, as a bad script line is: a
// line end in it, bytes that are not text, or a whole page of it.
TEST(Launcher, AnUnknownOptionIsShownEscapedAndCut) {
    zv_test::TempDirectory directory;
    struct Case {
        const char* argument;  // a shell word
        std::string problem;
    };
    // The shell's printf makes bytes that are awkward to write in a command; its own `--` lets the
    // format begin with dashes. Octal \377\376 becomes \xFF\xFE. The last case makes "--" and
    // 10000 zeros, of which 60 characters are kept: the two dashes and 58 zeros, then "...". The
    // line end sits mid-word because command substitution strips trailing ones.
    const Case cases[] = {
        {"\"$(printf -- '--a\\nb')\"", "unknown option \"--a\\x0Ab\""},
        {"\"$(printf -- '--\\377\\376')\"", "unknown option \"--\\xFF\\xFE\""},
        {"\"$(printf -- '--%010000d' 0)\"", "unknown option \"--" + std::string(58, '0') + "...\""},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program(directory, c.argument);
        EXPECT_EQ(run.status, 2) << c.argument;
        // Only the start of the line is compared, so the usage text itself may grow without
        // touching these cases.
        EXPECT_EQ(run.err.rfind("zoltriva: " + c.problem + "; usage: zoltriva", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.argument;
    }
}

TEST(Launcher, BareWordsGoToTheGame) {
    zv_test::TempDirectory directory;
    const ProgramRun run = run_program(directory, "OFF --headless mono extra --log log.txt");
    EXPECT_EQ(run.status, 0);
    const std::string log = zv_test::read_file(directory.file("log.txt"));
    // One string holds all three lines, so it also checks their order and that nothing is logged
    // between them. Options standing among the words are not passed on, nor is log.txt, the value
    // of --log, and the case of each word is kept.
    EXPECT_NE(log.find("0.000 word OFF\n0.000 word mono\n0.000 word extra\n"), std::string::npos);
}

TEST(Launcher, HeadlessRunsRepeatByteForByte) {
    zv_test::TempDirectory directory;
    zv_test::write_file(directory.file("script.txt"), demo_script);
    // Both rounds use the same names, so no difference in the command line can show up in the
    // files compared.
    const char* outputs = " --shots shots --log log.txt --wav sound.wav";
    std::string first[4];
    for (int round = 0; round < 2; ++round) {
        const ProgramRun run =
            run_program(directory, std::string("--headless --keys script.txt") + outputs);
        ASSERT_EQ(run.status, 0) << run.err;
        // The script asks only for blocks.png; exit.png is the picture taken as the run ends. The
        // order here fixes the indexes used below, where 2 is the log.
        const std::string files[4] = {
            zv_test::read_file(directory.file("shots/blocks.png")),
            zv_test::read_file(directory.file("shots/exit.png")),
            zv_test::read_file(directory.file("log.txt")),
            zv_test::read_file(directory.file("sound.wav")),
        };
        for (int i = 0; i < 4; ++i) {
            // Two empty files would compare equal, so emptiness has to be checked on its own.
            EXPECT_FALSE(files[i].empty()) << i;
            if (round == 0) {
                first[i] = files[i];
            } else {
                EXPECT_EQ(files[i], first[i]) << i;
            }
        }
        // Without this, a second round that wrote no screenshots would be compared with the
        // pictures left by the first and pass.
        std::filesystem::remove_all(directory.file("shots"));
    }
    // Equal logs could still be equally wrong, so these lines check that the script was really
    // played. F9 has no character, hence the 0x00 before its name.
    EXPECT_NE(first[2].find(" shot blocks\n"), std::string::npos);
    EXPECT_NE(first[2].find(" key 0x00 F9\n"), std::string::npos);
    EXPECT_NE(first[2].find(" exit 0\n"), std::string::npos);
}

TEST(Launcher, ScriptFromAPipeAwaitsEachLine) {
    zv_test::TempDirectory directory;
    // A dash stands for standard input after --keys and for standard output after --log, so the
    // log is found in `out`.
    const ProgramRun run =
        run_program(directory, "--headless --keys - --log -", "key a\n# note\nkey ESC\n");
    EXPECT_EQ(run.status, 0);
    // One await before each line read: two keys, the comment between them.
    std::size_t awaits = 0;
    // Stepping one past each match keeps the search from finding the same line again.
    for (std::size_t at = 0; (at = run.out.find(" await\n", at)) != std::string::npos; ++at)
        ++awaits;
    // No fourth await follows "key ESC": the run is over before another line is asked for.
    EXPECT_EQ(awaits, 3u);
    EXPECT_LT(run.out.find("key 0x61 a"), run.out.find("key 0x1b ESC"));
}

TEST(Launcher, FatalErrorsSayWhyAndEndWithStatusOne) {
    zv_test::TempDirectory directory;
    // The key f makes the game open demo.dat, which is not in the directory, so this failure
    // starts in the game and not in the launcher's own checks.
    const ProgramRun fatal = run_program(directory, "--headless --keys - --log log.txt", "key f\n");
    EXPECT_EQ(fatal.status, 1);
    EXPECT_EQ(fatal.err, "Cannot open file demo.dat\n");
    const std::string log = zv_test::read_file(directory.file("log.txt"));
    // The same message has to reach both standard error and the log.
    EXPECT_NE(log.find(" fatal Cannot open file demo.dat\n"), std::string::npos);

    const ProgramRun no_script = run_program(directory, "--headless --keys missing.txt");
    EXPECT_EQ(no_script.status, 1);
    EXPECT_NE(no_script.err.find("missing.txt"), std::string::npos);

    // The good first line makes the expected number 2, which shows that script lines are counted
    // from 1.
    zv_test::write_file(directory.file("bad.txt"), "key a\nkey SHIFT\n");
    const ProgramRun bad_script = run_program(directory, "--headless --keys bad.txt");
    EXPECT_EQ(bad_script.status, 1);
    EXPECT_EQ(bad_script.err, "key script line 2: unknown key \"SHIFT\"\n");
}

// The whole of `text` is one line.
bool one_line(const std::string& text) {
    // The test for empty text is needed: there `find` gives npos, and size() - 1 wraps round to
    // npos too, so the comparison alone would accept it.
    return !text.empty() && text.find('\n') == text.size() - 1;
}

TEST(Launcher, AnEmptyValueIsAUsageError) {
    zv_test::TempDirectory directory;
    // The shell passes '' on as an argument of length zero, which is a different case from an
    // option with no argument after it.
    for (const char* arguments : {"--headless --dir ''", "--headless --preview ''",
                                  "--headless --log ''", "--headless --keys ''"}) {
        const ProgramRun run = run_program(directory, arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_TRUE(one_line(run.err)) << arguments << ": " << run.err;
        EXPECT_NE(run.err.find("usage: zoltriva"), std::string::npos) << arguments;
    }
    // The refusal has to come before the game gets to create its flags file.
    EXPECT_FALSE(std::filesystem::exists(directory.file("flags.zv")));
}

TEST(Launcher, AGameDirectoryThatCannotServeIsNamedWithItsProblem) {
    zv_test::TempDirectory directory;
    zv_test::write_file(directory.file("plain.txt"), "x");
    // Longer than Linux allows for a path or for one name in it, so the system refuses it with
    // "File name too long". The message shows the first 60 letters and "...".
    const std::string too_long(5000, 'd');
    struct Case {
        std::string dir;
        std::string message;
    };
    const Case cases[] = {
        {"missing", "cannot use the game directory missing: No such file or directory"},
        {"plain.txt", "cannot use the game directory plain.txt: not a directory"},
        {too_long,
         "cannot use the game directory " + std::string(60, 'd') + "...: File name too long"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = run_program(directory, "--headless --log log.txt --dir " + c.dir);
        EXPECT_EQ(run.status, 1) << c.message;
        EXPECT_EQ(run.err, c.message + "\n");
        // The log is written in the directory where the run started, so it can report a game
        // directory that failed. Each case has its own message, so a log left by an earlier case
        // cannot satisfy this.
        EXPECT_NE(zv_test::read_file(directory.file("log.txt")).find(" fatal " + c.message + "\n"),
                  std::string::npos)
            << c.message;
    }
}

// Output the run was asked for and could not write is a failure: status 1
// and one line naming the cause, however many of the files were lost.
// Nothing but a regular file is ever replaced: a directory, a FIFO or a
// device (here a link to /dev/null, which must stay a link) is refused.
TEST(Launcher, LostOutputEndsWithStatusOneAndOneLine) {
    // Used by each case that names no arguments of its own, through the default in `Case`.
    constexpr const char* all_outputs =
        "--headless --keys script.txt --shots shots --wav sound.wav --log log.txt";
    struct Case {
        const char* what;
        std::string before;  // shell commands: what stands in the way, a limit
        // The only line expected on standard error, without its line end, even when two outputs
        // are blocked.
        std::string message;
        const char* kept;  // what must still stand there afterwards
        // The type of the entry itself: a link counts as a symlink, whatever it points to.
        std::filesystem::file_type kept_as;
        const char* arguments = all_outputs;
    };
    using enum std::filesystem::file_type;
    // With XFSZ ignored, a write past the `ulimit -f` size fails with "File too large" instead of
    // killing the program; an ignored signal stays ignored in the program the shell starts.
    // /dev/full refuses writes with "No space left on device". Where two screenshots are blocked,
    // only the first to fail, blocks.png, is reported.
    const Case cases[] = {
        {"the sound file", "mkdir sound.wav; ",
         "cannot create the sound file sound.wav: not a regular file", "sound.wav", directory},
        {"a FIFO for the sound file", "mkfifo sound.wav; ",
         "cannot create the sound file sound.wav: not a regular file", "sound.wav", fifo},
        {"a device for the sound file", "ln -s /dev/null sound.wav; ",
         "cannot create the sound file sound.wav: not a regular file", "sound.wav", symlink},
        {"a link to nothing for the sound file", "ln -s nowhere/x.wav sound.wav; ",
         "cannot create the sound file sound.wav: a symbolic link to nothing", "sound.wav",
         symlink},
        {"the last screenshot", "mkdir shots/exit.png; ",
         "cannot write the screenshot exit.png: not a regular file", "shots/exit.png", directory},
        {"a screenshot and the last one", "mkfifo shots/blocks.png; mkdir shots/exit.png; ",
         "cannot write the screenshot blocks.png: not a regular file", "shots/blocks.png", fifo},
        {"a full disk", "trap '' XFSZ; ulimit -f 40; ",
         "cannot write the sound file sound.wav: File too large", "shots", directory},
        {"a full disk under the log", "ln -s /dev/full full.log; ",
         "cannot write the log file full.log: No space left on device", "full.log", symlink,
         "--headless --keys script.txt --log full.log"},
        {"the log in a directory's place", "mkdir a.log; ",
         "cannot create the log file a.log: Is a directory", "a.log", directory,
         "--headless --keys script.txt --log a.log"},
        {"a recording on a full disk", "ln -s /dev/full full.rec; ",
         "cannot write the recording full.rec: No space left on device", "full.rec", symlink,
         "--headless --keys script.txt --record full.rec"},
        {"a log cut short", "trap '' XFSZ; ulimit -f 1; ",
         "cannot write the log file log.txt: File too large", "log.txt", regular,
         "--headless --keys long.txt --log log.txt"},
    };
    // The log must outgrow the one-block limit of the last case. A line such as "0.000 key 0x62 b"
    // takes about 17 bytes, so 100 of them come to some 1700.
    std::string long_script;
    for (int k = 0; k < 100; ++k) long_script += "key b\n";
    long_script += demo_script;
    for (const Case& c : cases) {
        // A fresh directory keeps one case's obstacles from the next. From here on the name hides
        // the enumerator `directory` used in the table above.
        zv_test::TempDirectory directory;
        zv_test::write_file(directory.file("script.txt"), demo_script);
        zv_test::write_file(directory.file("long.txt"), long_script);
        // Made before the run because some `before` commands put their obstacles inside it.
        std::filesystem::create_directory(directory.file("shots"));
        const ProgramRun run = run_program(directory, c.arguments, "", c.before);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, c.message + "\n") << c.what;
        // symlink_status does not follow links, so a link replaced by a file would be noticed
        // here.
        EXPECT_EQ(std::filesystem::symlink_status(directory.file(c.kept)).type(), c.kept_as)
            << c.what;
        // Cases with another log name, or a log that could not be written, have no full log.txt to
        // look into.
        if (std::string(c.arguments).find("log.txt") == std::string::npos) continue;
        const std::string log = zv_test::read_file(directory.file("log.txt"));
        if (c.message.find("log file") != std::string::npos) continue;
        EXPECT_NE(log.find(" fatal " + c.message + "\n"), std::string::npos) << c.what;
        // The exit line comes last and carries the failure's status, so the log must stay open
        // until the other outputs are finished.
        EXPECT_TRUE(log.ends_with(" exit 1\n")) << c.what;
    }
}

// A link to a regular file is written through: the file gets the output,
// the link stays.
TEST(Launcher, AnOutputReachedThroughALinkIsWrittenThroughIt) {
    zv_test::TempDirectory directory;
    zv_test::write_file(directory.file("script.txt"), demo_script);
    std::filesystem::create_directory(directory.file("shots"));
    std::filesystem::create_directory(directory.file("kept"));
    for (const char* name : {"sound.wav", "shots/exit.png"}) {
        // Only the last part of the name is kept: "shots/exit.png" leads to "kept/exit.png".
        const std::string target = "kept/" + std::filesystem::path(name).filename().string();
        // The target must exist, since a link to nothing is refused. Its old text must be gone
        // afterwards, which the signature checks below show.
        zv_test::write_file(directory.file(target), "old");
        std::filesystem::create_symlink(directory.file(target), directory.file(name));
    }
    const ProgramRun run =
        run_program(directory, "--headless --keys script.txt --shots shots --wav sound.wav");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(directory.file("sound.wav")));
    EXPECT_TRUE(std::filesystem::is_symlink(directory.file("shots/exit.png")));
    EXPECT_EQ(zv_test::read_file(directory.file("kept/sound.wav")).rfind("RIFF", 0), 0u);
    // A PNG file starts with one byte that is not text, so the letters are at offsets 1 to 3.
    EXPECT_EQ(zv_test::read_file(directory.file("kept/exit.png")).substr(1, 3), "PNG");
}

// A bad line is shown escaped and cut short, so the message stays one
// readable line whatever the line holds.
TEST(Launcher, ABadScriptLineIsShownEscapedAndCut) {
    zv_test::TempDirectory directory;
    struct Case {
        std::string line;
        std::string message;
    };
    // The length 8 keeps the zero byte and the b after it, which a plain C string would lose. The
    // literals are split because a hex escape would otherwise take in the b or the E that follows.
    // The carriage return at the end of the last line is dropped, not shown.
    const Case cases[] = {
        {std::string("key \x01\xFF\x00"
                     "b",
                     8),
         "unknown key \"\\x01\\xFF\\x00b\""},
        {"wait " + std::string(200, '9'),
         "bad number of seconds \"" + std::string(60, '9') + "...\""},
        {std::string("\x7F\x80"
                     "ELF\r"),
         "unknown command \"\\x7F\\x80ELF\""},
    };
    for (const Case& c : cases) {
        zv_test::write_file(directory.file("bad.txt"), "key a\n" + c.line + "\n");
        const ProgramRun run = run_program(directory, "--headless --keys bad.txt");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "key script line 2: " + c.message + "\n");
    }
}

TEST(Launcher, AnEmptyScriptEndsAtTheFirstReadyMoment) {
    zv_test::TempDirectory directory;
    const ProgramRun run = run_program(directory, "--headless --shots out");
    EXPECT_EQ(run.status, 0);
    // Nothing created "out" beforehand, so the program has to make the directory for its
    // screenshots itself.
    EXPECT_FALSE(zv_test::read_file(directory.file("out/exit.png")).empty());
}

}  // namespace

TEST(Launcher, AReplayFromOtherGameFilesSaysSoAndPlaysOnlyWhenAsked) {
    zv_test::TempDirectory directory;
    std::filesystem::create_directory(directory.file("game"));
    // The recording needs one game file present and one absent, to cover both forms of its "files"
    // line.
    zv_test::write_file(directory.file("game/flags.zv"), std::string(76, '\1'));
    zv_test::write_file(directory.file("script.txt"), "key a\ntype bc\nwait 0.5\nkey F9\n");
    ASSERT_EQ(run_program(directory, "--headless --dir game --keys script.txt --record rec.txt "
                                     "--log recorded.txt")
                  .status,
              0);
    const std::string recording = zv_test::read_file(directory.file("rec.txt"));
    EXPECT_NE(recording.find("\nfiles flags.zv="), std::string::npos) << recording;
    EXPECT_NE(recording.find(" champs.zv=none\n"), std::string::npos) << recording;
    // Kept as the measure for both replays that are allowed to play.
    const std::string recorded_log = zv_test::read_file(directory.file("recorded.txt"));
    // A recording is played through --keys, just like a script written by hand.
    const std::string replay = "--headless --dir game --keys rec.txt --log replayed.txt";

    const ProgramRun same = run_program(directory, replay);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(zv_test::read_file(directory.file("replayed.txt")), recorded_log);

    // The changes add up: the first round creates champs.zv, recorded as "none", and the second
    // also overwrites flags.zv, so both differ by the time of the last replay.
    for (const char* other : {"champs.zv", "flags.zv"}) {
        zv_test::write_file(directory.file(std::string("game/") + other), std::string(16, '\2'));
        const ProgramRun refused = run_program(directory, replay);
        EXPECT_EQ(refused.status, 1) << other;
        EXPECT_NE(refused.err.find("another flags.zv or champs.zv"), std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("--replay-anyway"), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
        // The earlier replay left key lines in this file, so the refused run must also have
        // replaced or removed that log.
        EXPECT_EQ(zv_test::read_file(directory.file("replayed.txt")).find(" key "),
                  std::string::npos)
            << "the refused replay played";
    }
    // The mismatch is still reported on standard error, but it is now a warning and the status is
    // 0.
    const ProgramRun anyway = run_program(directory, replay + " --replay-anyway");
    EXPECT_EQ(anyway.status, 0) << anyway.err;
    EXPECT_NE(anyway.err.find("playing it all the same"), std::string::npos) << anyway.err;
    EXPECT_EQ(zv_test::read_file(directory.file("replayed.txt")), recorded_log);
}

TEST(Launcher, WithoutADisplayTheWindowSaysSoAndTouchesNoFile) {
    zv_test::TempDirectory directory;
    // The directory "game" does not exist yet, and still the one line is about the display, so the
    // display is checked first.
    const ProgramRun run = run_program(directory, "--log log.txt --dir game", "",
                                       "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; ");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_FALSE(std::filesystem::exists(directory.file("log.txt")));
    // Headless needs none.
    std::filesystem::create_directory(directory.file("game"));
    // The same environment without a display, now with --headless and an existing game directory,
    // must succeed.
    EXPECT_EQ(run_program(directory, "--headless --dir game", "",
                          "unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; ")
                  .status,
              0);
}
