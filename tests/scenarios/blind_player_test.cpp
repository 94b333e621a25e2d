// A whole game played by ear: a player who hears only what the host says
// (the log's `say` lines, never a text drawn or the screen) and knows the
// answers from the question sets written back as sources by zvq.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "game_bot.h"

namespace zv_scenario {
namespace {

namespace fs = std::filesystem;

constexpr const char* my_name = "ANNA";
const std::vector<std::string> computer_names = {"OLM", "TREVA", "MARNO", "PELIX", "SUVA"};

std::string trim(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    const auto b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool ends_with(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

struct Known {
    std::string phrase;    // as the source writes it: "WHAT IS", "WHO WAS THE"
    std::string response;  // the source's response
};

// Every clue of every set, by what the host says of it.
std::map<std::string, Known> decompiled_sets(const fs::path& game) {
    std::map<std::string, Known> clues;
    for (int set = 1; set <= 38; ++set) {
        const std::string command = std::string(ZVQ_EXE) + " decompile " +
                                    (game / ("z" + std::to_string(set) + ".zvq")).string();
        std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
        if (!out) continue;
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, out.get()) != nullptr) {
            std::vector<std::string> fields;
            std::stringstream line(buffer);
            for (std::string field; std::getline(line, field, '|');) fields.push_back(trim(field));
            if (fields.size() < 4) continue;
            if (!fields[3].empty() && fields[3].back() == '\n') fields[3].pop_back();
            clues[as_said(fields[2])] = Known{fields[1], trim(fields[3])};
        }
    }
    return clues;
}

// The phrase menu's key for a phrase, as F3 says the menu.
char phrase_key(const std::string& phrase) {
    if (phrase.rfind("WHAT WAS", 0) == 0) return '2';
    if (phrase.rfind("WHAT", 0) == 0) return '1';
    if (phrase.rfind("WHO IS", 0) == 0 || phrase.rfind("WHO ARE", 0) == 0) return '3';
    return '4';
}

class BlindPlayer final : public Player {
 public:
    explicit BlindPlayer(std::map<std::string, Known> clues) : clues_(std::move(clues)) {}

    void see(const std::string& event) override {
        if (event.rfind("say ", 0) == 0) heard_.push_back(event.substr(4));
    }

    std::string next() override {
        if (++commands_ > 40000) return "";
        std::string command;
        for (; seen_ < heard_.size(); ++seen_) {
            const std::string answer = hear(heard_[seen_]);
            if (!answer.empty()) command = answer;
        }
        if (!command.empty()) {
            queue_.clear();
            split(command);
        }
        if (!queue_.empty()) {
            command = queue_.front();
            queue_.erase(queue_.begin());
            return command;
        }
        return ringing_ ? "key SPACE" : "wait 0.2";
    }

    std::vector<std::string> heard() const { return heard_; }
    int clues_answered = 0;
    int clues_unknown = 0;

 private:
    // Commands joined by "\n".
    void split(const std::string& commands) {
        std::stringstream in(commands);
        for (std::string c; std::getline(in, c);) queue_.push_back(c);
    }

    std::string answer_clue() {
        ++clues_answered;
        return std::string("key ") + phrase_key(clue_.phrase) + "\ntype " +
               response_to_type(clue_.response.c_str()) + "\nkey ENTER";
    }

    // What the line asks of me, or "" when nothing.
    std::string hear(const std::string& line) {
        static const std::regex range(R"(.*\(\$(\d+) TO \$(\d+)\)\?)");
        std::smatch m;
        if (line == "NUMBER OF PLAYERS (1, 2 OR 3)?") return "key 1";
        if (ends_with(line, "ARE YOU RETURNING CHAMPION (Y/N)?")) return "key N";
        if (ends_with(line, "PLEASE TYPE YOUR NAME THEN PRESS RETURN"))
            return std::string("type ") + my_name + "\nkey ENTER";
        if (line == "ARE YOU MALE OR FEMALE (M/F)?") return "key F";
        if (ends_with(line, "WOULD YOU LIKE A NEW CHARACTER (Y/N)?")) return "key N";
        if (line.rfind("DOUBLE.", 0) == 0) double_round_ = true;
        if (line == std::string(my_name) + " CHOOSE A CATEGORY") return "key F3";
        if (line.find(": $") != std::string::npos && line.find("SCORES.") != std::string::npos)
            return choose_category(line);
        if (line == std::string(my_name) + " ENTER A WAGER") return "key " + std::to_string(row_ + 1);
        if (line == std::string(my_name) + ", WHICH DO YOU WANT TO WAGER?") return "key 1";
        if (line.find(std::string(my_name) + ", HOW MUCH DO YOU WANT TO WAGER") != std::string::npos &&
            std::regex_match(line, m, range)) {
            answering_alone_ = true;
            // All on the final, where I know the answer; the least on a bonus.
            return "type " + std::string(line.rfind("FINAL", 0) == 0 ? m[2] : m[1]) + "\nkey ENTER";
        }
        if (const auto known = clues_.find(line); known != clues_.end()) {
            clue_ = known->second;
            ringing_ = !answering_alone_;
            return "";
        }
        if (line == my_name || std::find(computer_names.begin(), computer_names.end(), line) !=
                                   computer_names.end()) {
            ringing_ = false;
            my_turn_ = line == my_name;
            return "";
        }
        if (line == "THE CORRECT QUESTION IS") ringing_ = false;
        if (line == "CHOOSE THE CORRECT PHRASE" && (my_turn_ || answering_alone_)) {
            answering_alone_ = my_turn_ = false;
            if (clue_.phrase.empty()) {
                ++clues_unknown;
                return "key 1\ntype X\nkey ENTER";
            }
            return answer_clue();
        }
        if (ends_with(line, "PRESS ANY KEY....")) return "key SPACE";
        if (line == "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?") return "key N";
        return "";
    }

    // "1 NAME: $100 $300. 2 ...": the first category with a value open,
    // and its lowest value's row.
    std::string choose_category(const std::string& board) {
        static const std::regex entry(R"((\d) [^:]*: \$(\d+))");
        std::smatch m;
        if (!std::regex_search(board, m, entry)) return "wait 0.2";
        const int value = std::stoi(m[2]);
        row_ = value / (double_round_ ? 200 : 100) - 1;
        return "key " + std::string(m[1]);
    }

    std::map<std::string, Known> clues_;
    std::vector<std::string> heard_;
    std::size_t seen_ = 0;
    std::vector<std::string> queue_;
    std::size_t commands_ = 0;
    Known clue_;
    bool ringing_ = false;          // the clue is being read: ring in when the window opens
    bool my_turn_ = false;          // I rang in
    bool answering_alone_ = false;  // a bonus or final clue of mine
    bool double_round_ = false;
    int row_ = 0;
};

TEST(BlindPlayer, PlaysAWholeGameByEarToTheChampionsList) {
    ScenarioRun run;
    BlindPlayer player(decompiled_sets(ZOLTRIVA_GAME_DIR));
    const ScenarioResult result = run.play_as(player, {"--voice"});
    ASSERT_EQ(result.status, 0) << testing::PrintToString(result.problems);
    const std::vector<std::string> heard = player.heard();
    ASSERT_FALSE(heard.empty());
    // The whole game: the final, the day's champion, the list, the end.
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& l) {
        return l.rfind("FINAL CATEGORY:", 0) == 0;
    }));
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& l) {
        return l.rfind("TODAY'S ZOLTRIVA CHAMPION: ANNA $", 0) == 0;
    }));
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& l) {
        return l.rfind("CHAMPIONS. ANNA ", 0) == 0;
    }));
    EXPECT_EQ(heard.back(), "THANK YOU FOR PLAYING ZOLTRIVA! HAVE A GOOD DAY!");
    // Every clue said was one of the sets', and most were answered right.
    EXPECT_EQ(player.clues_unknown, 0);
    EXPECT_GE(player.clues_answered, 40);
    int right = 0;
    for (const std::string& l : heard) right += l.rfind("ANNA $", 0) == 0;
    EXPECT_GE(right, 40);
}

}  // namespace
}  // namespace zv_scenario
