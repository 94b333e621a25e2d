// The zvq program itself: every command that cannot read its input or
// write its output says so in one line, naming the file and the cause, and
// exits with 1; nothing it was given is taken for an empty set.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "csv_of_set.h"
#include "set_source.h"
#include "support/headless_session.h"

namespace {

struct ZvqRun {
    // The exit status, or -1 when the command did not exit by itself, which matches neither the 0
    // nor the 1 that the tests expect.
    int status;
    std::string err;
};

// Runs zvq with `arguments` (shell words) in `directory`.
ZvqRun run_zvq(const zv_test::TempDirectory& directory, const std::string& arguments) {
    // The shell changes into the directory first, so relative names in the arguments, and the two
    // output files, belong to it. The arguments are not quoted here, so a path that may hold
    // spaces needs its own quotes, as the set's path has in the tests. Each run overwrites the
    // output files of the one before.
    const std::string command =
        "cd '" + directory.path() + "' && '" ZVQ_EXE "' " + arguments + " >stdout.txt 2>stderr.txt";
    const int raw = std::system(command.c_str());
    return ZvqRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
                  zv_test::read_file(directory.file("stderr.txt"))};
}

TEST(QuestionSetCommands, InputsAndOutputsThatFailAreNamedWithTheirCause) {
    zv_test::TempDirectory directory;
    const std::string set = ZOLTRIVA_SOURCE_DIR "/data/questions/set01.zq";
    ASSERT_EQ(run_zvq(directory, "compile '" + set + "' z1.zvq").status, 0);
    ASSERT_EQ(run_zvq(directory, "decompile z1.zvq set.zq").status, 0);
    std::filesystem::create_directory(directory.file("a-directory"));
    // /dev/full only through a link here, and only written through: zvq
    // writes its outputs in place, never replacing them.
    std::filesystem::create_symlink("/dev/full", directory.file("full"));
    struct Case {
        std::string arguments;
        // The whole of the error output without its last line end.
        std::string says;
    };
    const Case cases[] = {
        {"compile '" + set + "' a-directory", "a-directory: cannot be written: Is a directory"},
        {"compile '" + set + "' full", "full: cannot be written: No space left on device"},
        {"compile '" + set + "' no/such/z1.zvq",
         "no/such/z1.zvq: cannot be written: No such file or directory"},
        {"decompile z1.zvq a-directory", "a-directory: cannot be written: Is a directory"},
        {"decompile z1.zvq full", "full: cannot be written: No space left on device"},
        {"compile a-directory out.zvq", "a-directory:0: cannot be read: is a directory"},
        {"check a-directory", "a-directory:0: cannot be read: is a directory"},
        {"decompile a-directory", "a-directory: cannot be read: is a directory"},
        {"import a-directory", "a-directory: cannot be read: is a directory"},
        {"build a-directory a-directory", "a-directory:0: cannot be read: is a directory"},
        {"import missing.csv", "missing.csv: cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        const ZvqRun run = run_zvq(directory, c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments;
        // Compares all of the error output, so a second line or a missing line end fails as well.
        EXPECT_EQ(run.err, c.says + "\n") << c.arguments;
    }
    // The link would be gone if an output had been written to a new file and renamed over it.
    EXPECT_TRUE(std::filesystem::is_symlink(directory.file("full")));
}

TEST(QuestionSetCommands, AnImportThatCannotBeWrittenSaysSo) {
    zv_test::TempDirectory directory;
    std::vector<SourceError> errors;
    const std::string path = ZOLTRIVA_SOURCE_DIR "/data/questions/set01.zq";
    zv_test::write_file(directory.file("set.csv"),
                        as_csv(parse_question_set(path, zv_test::read_file(path), errors)));
    // The CSV is made from the parsed set, so a set with errors would make the import below prove
    // nothing.
    ASSERT_TRUE(errors.empty());
    // The same CSV must first import into an ordinary file, so that the failures in the loop can
    // only come from the output.
    ASSERT_EQ(run_zvq(directory, "import set.csv set.zq").status, 0);
    std::filesystem::create_symlink("/dev/full", directory.file("full"));
    std::filesystem::create_directory(directory.file("a-directory"));
    for (const char* out : {"full", "a-directory"}) {
        const ZvqRun run = run_zvq(directory, std::string("import set.csv ") + out);
        EXPECT_EQ(run.status, 1) << out;
        // rfind with position 0 tests for a prefix: the name and the kind of failure must open the
        // message, and the cause after them is left open.
        EXPECT_EQ(run.err.rfind(std::string(out) + ": cannot be written: ", 0), 0u) << run.err;
    }
}

}  // namespace
