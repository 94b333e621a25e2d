// A player for whole-game scenarios: runs the real program headless with
// its key script on a pipe (`--keys -`) and its event log on another
// (`--log -`), reads the log up to each `await`, and answers with the next
// script command as a person at the keyboard would, following a plan: how
// many play, who they are, who rings in and whether they know the answer
// (the bot reads the question set the game loaded, so "right" is right).
//
//     GamePlan plan;
//     plan.players = 1;
//     plan.seats = {{.names = {"ANNA"}, .answer = Answer::right}};
//     ScenarioRun run;
//     const ScenarioResult result = run.play({plan});
//     EXPECT_EQ(result.status, 0);
//
// Every command sent is kept, so a result also is the key script that
// replays the same game.
#pragma once

#include "support/champions_records.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zv_scenario {

// What a human seat does when a clue is shown.
enum class Answer {
    silent,  // never rings in
    right,   // rings in first and gives the stored response
    wrong,   // rings in first and gives a response that is not it
};

struct SeatPlan {
    // Typed in turn whenever a name is asked for (a taken name asks again).
    std::vector<std::string> names;
    // The champions-list entry to come back as; -1 answers "N" to the
    // returning-champion question.
    int champion = -1;
    // Answer "Y", then leave the list with Esc.
    bool escape_list = false;
    char gender = 'M';
    // "Y" answers to "WOULD YOU LIKE A NEW CHARACTER (Y/N)?" before "N".
    int new_characters = 0;
    Answer answer = Answer::silent;
};

struct GamePlan {
    int players = 1;
    std::vector<SeatPlan> seats;  // one for each human seat
    // The answer to "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?".
    char play_again = 'N';
    // END twice at this category prompt (counted from 0 in the game), or -1.
    int quit_at_category_prompt = -1;
    // F9 first at every "PRESS ANY KEY....", then the space bar.
    bool f9_before_any_key = false;
};

struct ScenarioResult {
    int status = -1;                    // the exit status
    std::vector<std::string> log;       // the event log, without the times
    std::vector<double> times;          // each line's game time, in seconds
    std::string script;                 // every command sent, one a line
    std::vector<std::string> problems;  // what the bot could not make sense of
    // A game's final scores, from the champion's banner: name and score.
    std::vector<std::pair<std::string, int32_t>> champions_announced;

    // The log lines that start with `word` (without the time).
    std::vector<std::string> lines(const std::string& word) const;
    bool logged(const std::string& line) const;
};

// Who answers the game: sees each event of the log (without its time) and
// gives the command for each `await` ("" ends the script).
class Player {
 public:
    virtual ~Player() = default;
    virtual void see(const std::string& event) = 0;
    virtual std::string next() = 0;
};

// What a person who knows the answer types for a stored (or source)
// response: the capitals and digits of its first form.
std::string response_to_type(const char* stored);

// A text as the host says it: the screen's marks ("*", "<", ">", which
// also breaks a clue's lines) and runs of spaces as single spaces.
std::string as_said(const std::string& text);

// A game directory of its own for one or more runs: the built game's read-
// only files linked in, the game's own files written here.
class ScenarioRun {
 public:
    ScenarioRun();
    ~ScenarioRun();
    ScenarioRun(const ScenarioRun&) = delete;
    ScenarioRun& operator=(const ScenarioRun&) = delete;

    const std::filesystem::path& game_directory() const { return game_; }
    const std::filesystem::path& shots_directory() const { return shots_; }
    void put_file(const std::string& name, const std::string& bytes) const;
    // The file's bytes; `exists` tells a missing file from an empty one.
    std::string file(const std::string& name, bool* exists = nullptr) const;

    // Plays the games of `plans` in turn (a plan's play_again "Y" goes on
    // to the next plan). `words` are the game's command-line words; a
    // `shot NAME` is taken the first time each prompt of `shots` (NAME ->
    // prompt text) is seen.
    ScenarioResult play(const std::vector<GamePlan>& plans,
                        const std::vector<std::string>& words = {},
                        const std::map<std::string, std::string>& shots = {}) const;
    // The game played by `player`, with `words` on the command line.
    ScenarioResult play_as(Player& player, const std::vector<std::string>& words = {}) const;

 private:
    void run_with(Player& player, const std::vector<std::string>& words,
                  ScenarioResult* result) const;

    std::filesystem::path root_;
    std::filesystem::path game_;
    std::filesystem::path shots_;
};

using zv_test::champion_record;
using zv_test::champions_file_image;
// "flags.zv" with the given sets (1..38) played.
std::string played_sets_file(const std::vector<int>& sets);

// A screenshot's pixels (0xRRGGBB, 320 x 200, row by row); empty when the
// file cannot be read.
std::vector<uint32_t> read_shot(const std::filesystem::path& path);

}  // namespace zv_scenario
