/*
 * Each object builds a temporary directory whose game folder links to the built game's files, and
 * its destructor deletes the lot. Runs share that folder, so files one leaves there are present
 * for the next. Each run's log is read back into its result, while standard error stays on disk
 * until asked for.
 */
#include "preview_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string file_text(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace

bool RunResult::ended_after_last_key() const {
    // A wait logged after the last key means the script ran out; with no key logged, the ending
    // alone decides.
    return log.ends_with(" exit 0\n") &&
           log.find(" await\n", log.rfind(" key ")) == std::string::npos;
}

PreviewRun::PreviewRun() {
    char pattern[] = "/tmp/zv-preview-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directory(root_ / "game");
    for (const auto& entry : fs::directory_iterator(ZOLTRIVA_GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name != "flags.zv" && name != "champs.zv") {
            fs::create_symlink(entry.path(), root_ / "game" / name);
        }
    }
}

PreviewRun::~PreviewRun() {
    fs::remove_all(root_);
}

RunResult PreviewRun::run(const std::string& arguments, const std::string& script) {
    // The temporary stream closes at the semicolon, so the script is on disk before the program
    // starts.
    std::ofstream(root_ / "keys.txt") << script;
    const fs::path shots = root_ / "shots";
    fs::remove_all(shots);
    const std::string command =
        std::string(ZOLTRIVA_EXE) + " --headless --dir " + (root_ / "game").string() + " --keys " +
        (root_ / "keys.txt").string() + " --shots " + shots.string() + " --log " +
        (root_ / "log.txt").string() + " " + arguments + " 2>" + (root_ / "stderr.txt").string();
    RunResult result;
    const int raw = std::system(command.c_str());
    // A raw status of 256 gives 1; an abnormal end gives -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.log = file_text(root_ / "log.txt");
    result.shots = shots.string();
    return result;
}

std::string PreviewRun::standard_error() const {
    return file_text(root_ / "stderr.txt");
}

void PreviewRun::replace_game_file(const std::string& name, const std::string& bytes) {
    const fs::path path = root_ / "game" / name;
    // Writing through the link would overwrite the built game's own file.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}
