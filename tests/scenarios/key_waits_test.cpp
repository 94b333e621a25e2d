// What the game says it waits for (the event log's `wait` lines, which the
// page's touch controls follow): whole games played by the bot, where every
// key the game reads must come while a wait is open that offers it, and
// every kind of wait turns up with the keys it names.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game_bot.h"

namespace zv_scenario {
namespace {

struct Wait {
    std::string name = "none";
    std::string answers;
};

Wait parse_wait(const std::string& line) {
    Wait wait;
    const std::string rest = line.substr(5);
    const std::size_t space = rest.find(' ');
    wait.name = rest.substr(0, space);
    if (space != std::string::npos) wait.answers = rest.substr(space + 1);
    return wait;
}

bool one_of(const std::string& key, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (key == name) return true;
    }
    return false;
}

bool in_answers(const std::string& key, const std::string& answers) {
    return key.size() == 1 &&
           answers.find(static_cast<char>(std::toupper(key[0]))) != std::string::npos;
}

// Whether `wait` offers the key the log names `key` (`a`, `ENTER`, `F9`).
bool offers(const Wait& wait, const std::string& key) {
    const bool printable = key.size() == 1 || key == "SPACE";
    if (wait.name == "champions") return one_of(key, {"UP", "DOWN", "ENTER", "ESC", "F9"});
    if (one_of(key, {"F9", "END"})) return true;
    if (wait.name == "any_key" || wait.name == "quit") return true;
    if (wait.name == "choice" || wait.name == "category" || wait.name == "row")
        return in_answers(key, wait.answers);
    if (wait.name == "text") return printable || one_of(key, {"ENTER", "BACKSPACE"});
    if (wait.name == "number")
        return in_answers(key, wait.answers) || one_of(key, {"ENTER", "BACKSPACE"});
    // Between waits only the ring-in window reads keys: the seats' keys.
    return one_of(key, {"a", "A", "SPACE", "l", "L"});
}

SeatPlan seat(const std::string& name, Answer answer) {
    SeatPlan plan;
    plan.names = {name};
    plan.answer = answer;
    return plan;
}

struct Case {
    const char* what;
    std::vector<GamePlan> games;
    bool champions_on_file;
};

std::vector<Case> cases() {
    GamePlan one;
    one.players = 1;
    one.seats = {seat("ANNA", Answer::right)};
    GamePlan two;
    two.players = 2;
    SeatPlan champion;
    champion.champion = 0;
    champion.answer = Answer::wrong;
    SeatPlan newcomer = seat("NEWT", Answer::right);
    newcomer.escape_list = true;
    two.seats = {champion, newcomer};
    GamePlan quitting = one;
    quitting.quit_at_category_prompt = 2;
    return {{"one player, to the final round", {one}, false},
            {"a returning champion and a newcomer", {two}, true},
            {"END twice at a category prompt", {quitting}, false}};
}

TEST(KeyWaits, EveryKeyTheGameReadsComesAtAWaitThatOffersIt) {
    std::set<std::string> seen;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        ScenarioRun run;
        if (c.champions_on_file) {
            run.put_file("champs.zv", champions_file_image({champion_record("ZED", 9000, 2, 1)}));
        }
        const ScenarioResult result = run.play(c.games);
        EXPECT_EQ(result.status, 0);
        Wait wait;
        for (const std::string& line : result.log) {
            if (line.rfind("wait ", 0) == 0) {
                wait = parse_wait(line);
                seen.insert(wait.name + " " + wait.answers);
            } else if (line.rfind("key ", 0) == 0) {
                const std::string key = line.substr(line.rfind(' ') + 1);
                EXPECT_TRUE(offers(wait, key))
                    << line << " at wait " << wait.name << " " << wait.answers;
            }
        }
    }
    for (const char* expected :
         {"choice 123", "choice MF", "choice YN", "text ", "category 123456", "row 12345",
          "text 1234", "number 0123456789", "any_key ", "champions ", "quit ", "none "}) {
        EXPECT_EQ(seen.count(expected), 1u) << "never waited as " << expected;
    }
}

}  // namespace
}  // namespace zv_scenario
