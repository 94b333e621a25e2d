// The fuzz targets' game directory and headless session.
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/headless_session.h"

namespace zv_fuzz {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string read_whole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_whole(const std::string& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

// Makes the copy; the build's directory itself is never touched.
std::string make_game_directory() {
    // mkdtemp writes the real name over the X's, so this must be a writable array; from then on it
    // holds the new directory's path.
    char pattern[] = "/tmp/zoltriva-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr) fail("cannot make a temporary directory");
    const fs::path source = ZOLTRIVA_GAME_DIR;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(source, error)) {
        const std::string name = entry.path().filename().string();
        // Left out so that a run finds these files only when a target supplies them.
        if (name == "flags.zv" || name == "champs.zv") continue;
        fs::copy_file(entry.path(), fs::path(pattern) / name, error);
    }
    // With the error code given, a source directory that cannot be read just leaves the loop
    // empty; this check is what stops the run then.
    if (!fs::exists(fs::path(pattern) / "mono.dat")) fail("no game data in " ZOLTRIVA_GAME_DIR);
    return pattern;
}

}  // namespace

void remove_game_directory() {
    std::error_code error;
    fs::remove_all(game_directory(), error);
}

// The first call makes the directory and registers its removal; later calls return the same path.
const std::string& game_directory() {
    // Never destroyed, so that it is still there when the exit handler
    // removes the directory.
    static const std::string* directory = [] {
        auto* made = new std::string(make_game_directory());
        std::atexit(remove_game_directory);
        return made;
    }();
    return *directory;
}

// The old content has to be read before the damaged bytes overwrite it, since the destructor
// restores it from memory.
DamagedFile::DamagedFile(const std::string& name, const uint8_t* data, std::size_t size)
    : path_(game_directory() + "/" + name) {
    existed_ = fs::exists(path_);
    if (existed_) original_ = read_whole(path_);
    write_whole(path_, reinterpret_cast<const char*>(data), size);
}

DamagedFile::~DamagedFile() {
    if (existed_) {
        write_whole(path_, original_.data(), original_.size());
    } else {
        std::error_code error;
        // run_headless may already have removed the file; the error code keeps that from throwing
        // in a destructor.
        fs::remove(path_, error);
    }
}

// Returns -1 when the body came to its end, or the program's exit status of 0 or 1; another status
// counts as a failure.
int run_headless(const std::string& script, const std::function<void()>& body) {
    zv_test::SessionOptions options;
    options.script = script;
    options.game_directory = game_directory();
    zv_test::HeadlessSession session(options);
    const int status = session.ends_with(body);
    if (status != -1 && status != 0 && status != 1) fail("the program ended with an odd status");
    // The game's own files never outlive a run.
    std::error_code error;
    fs::remove(game_directory() + "/flags.zv", error);
    fs::remove(game_directory() + "/champs.zv", error);
    return status;
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    // abort raises a signal that libFuzzer reports as a crash, keeping the input. Exit handlers do
    // not run.
    std::abort();
}

}  // namespace zv_fuzz
