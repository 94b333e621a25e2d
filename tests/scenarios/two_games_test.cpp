// Two games started together in one game directory, as a household that
// starts the game twice by mistake, or a shared install, does: each takes
// its own question set, and every champion either makes is kept, whichever
// finishes first and whatever the other's list held when it began.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <latch>
#include <thread>

#include "game_bot.h"

namespace zv_scenario {
namespace {

// How many times each pairing is played, and the most time the rounds may
// take all told (the rounds stop early rather than run on).
constexpr int rounds_per_pairing = 8;
constexpr auto rounds_take_longest = std::chrono::seconds(90);

GamePlan one_player(const std::string& name, Answer answer) {
    GamePlan plan;
    plan.players = 1;
    plan.seats = {SeatPlan{}};
    plan.seats[0].names = {name};
    plan.seats[0].answer = answer;
    return plan;
}

struct Pairing {
    const char* what;
    Answer first;
    Answer second;
    bool earlier_champion;  // "OLD" with $100 is on the list before both start
};

std::vector<int> sets_loaded(const ScenarioResult& result) {
    std::vector<int> sets;
    for (const auto& line : result.lines("questions")) sets.push_back(std::atoi(line.c_str() + 11));
    return sets;
}

// Plays both games at once in `run`'s directory.
std::pair<ScenarioResult, ScenarioResult> play_together(const ScenarioRun& run,
                                                        const Pairing& pairing) {
    std::latch start(2);
    ScenarioResult first;
    ScenarioResult second;
    std::thread other([&] {
        start.arrive_and_wait();
        second = run.play({one_player("BERT", pairing.second)});
    });
    start.arrive_and_wait();
    first = run.play({one_player("ANNA", pairing.first)});
    other.join();
    return {first, second};
}

// What both games should have left together: every human champion with
// the score their banner showed, the earlier one, both sets played.
void expect_both_kept(const ScenarioRun& run, const Pairing& pairing, const ScenarioResult& first,
                      const ScenarioResult& second) {
    std::vector<std::pair<int32_t, std::string>> expected;
    if (pairing.earlier_champion) expected.push_back({100, "OLD"});
    for (const ScenarioResult* result : {&first, &second}) {
        EXPECT_EQ(result->status, 0)
            << pairing.what << ": " << testing::PrintToString(result->lines("fatal"));
        for (const auto& problem : result->problems) ADD_FAILURE() << "bot: " << problem;
        ASSERT_EQ(result->champions_announced.size(), 1u) << pairing.what;
        const auto& [name, score] = result->champions_announced[0];
        if (name == "ANNA" || name == "BERT") expected.push_back({score, name});
    }
    bool exists = false;
    const std::string champions = run.file("champs.zv", &exists);
    std::vector<std::pair<int32_t, std::string>> found;
    for (std::size_t at = 0; exists && at + 16 <= champions.size() && champions[at] != '\0';
         at += 16) {
        int32_t winnings = 0;
        for (int b = 3; b >= 0; --b)
            winnings = winnings << 8 | static_cast<uint8_t>(champions[at + 8 + b]);
        found.push_back({winnings, std::string(champions.c_str() + at)});
    }
    // Equal winnings may stand in either order: the games finish in either.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << pairing.what;

    std::vector<int> sets = sets_loaded(first);
    const std::vector<int> theirs = sets_loaded(second);
    sets.insert(sets.end(), theirs.begin(), theirs.end());
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_NE(sets[0], sets[1]) << pairing.what << ": both games took one set";
    EXPECT_EQ(run.file("flags.zv"), played_sets_file(sets)) << pairing.what;
}

TEST(TwoGamesAtOnce, NeitherLosesTheOthersChampionOrPlayedSet) {
    const Pairing pairings[] = {
        {"two champions", Answer::right, Answer::right, false},
        {"a champion beside a computer winner", Answer::right, Answer::silent, false},
        {"a computer winner beside a champion", Answer::silent, Answer::right, false},
        {"two champions after an earlier one", Answer::right, Answer::right, true},
    };
    const auto give_up = std::chrono::steady_clock::now() + rounds_take_longest;
    int played = 0;
    for (int round = 0; round < rounds_per_pairing; ++round) {
        for (const Pairing& pairing : pairings) {
            if (std::chrono::steady_clock::now() > give_up) break;
            ScenarioRun run;
            if (pairing.earlier_champion)
                run.put_file("champs.zv", champions_file_image({champion_record("OLD", 100)}));
            const auto [first, second] = play_together(run, pairing);
            expect_both_kept(run, pairing, first, second);
            ++played;
        }
    }
    EXPECT_GE(played, 4) << "the rounds took too long to play even one of each";
}

}  // namespace
}  // namespace zv_scenario
