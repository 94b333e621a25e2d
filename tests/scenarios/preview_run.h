// The real program run headless on a developer preview, from a key script,
// in a game directory of its own: the built game's files linked into it, so
// the record of played sets is written there and not in the build.
#pragma once

#include <filesystem>
#include <string>

struct RunResult {
    int status = -1;
    std::string log;
    std::string shots;  // the screenshot directory

    // The run ended by itself after the script's last key, which its closing
    // wait took, and not for want of keys.
    bool ended_after_last_key() const;
};

class PreviewRun {
 public:
    PreviewRun();
    ~PreviewRun();
    PreviewRun(const PreviewRun&) = delete;
    PreviewRun& operator=(const PreviewRun&) = delete;

    // Runs the program with `arguments` after the headless options and the
    // key script `script`.
    RunResult run(const std::string& arguments, const std::string& script);
    // What the last run wrote to standard error.
    std::string standard_error() const;
    // Puts `bytes` in place of the game file `name` for the runs that follow.
    void replace_game_file(const std::string& name, const std::string& bytes);
    // Where the game file `name` lies, to put something else in its place.
    std::filesystem::path game_file(const std::string& name) const { return root_ / "game" / name; }

 private:
    std::filesystem::path root_;
};
