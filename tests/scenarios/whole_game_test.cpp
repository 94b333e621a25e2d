// Whole games through the real program, headless, played by the bot: one,
// two and three players, returning champions who win and who lose, a full
// list, END in the middle of a round, and a second game. Each checks the
// files the game leaves byte by byte and the screens where they matter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "game_bot.h"

namespace zv_scenario {
namespace {

// The colours of the podium and list screens (palette 0, bright).
constexpr uint32_t black = 0x000000;
constexpr uint32_t colour2 = 0xFF5555;
constexpr uint32_t colour3 = 0xFFFF55;

SeatPlan seat(const std::string& name, Answer answer, char gender = 'M') {
    SeatPlan plan;
    plan.names = {name};
    plan.answer = answer;
    plan.gender = gender;
    return plan;
}

SeatPlan returning(int entry, Answer answer) {
    SeatPlan plan;
    plan.champion = entry;
    plan.answer = answer;
    return plan;
}

GamePlan game(std::vector<SeatPlan> seats, char play_again = 'N') {
    GamePlan plan;
    plan.players = static_cast<int>(seats.size());
    plan.seats = std::move(seats);
    plan.play_again = play_again;
    return plan;
}

// The question sets the run loaded, in order.
std::vector<int> sets_loaded(const ScenarioResult& result) {
    std::vector<int> sets;
    for (const auto& line : result.lines("questions")) sets.push_back(std::atoi(line.c_str() + 11));
    return sets;
}

void expect_orderly(const ScenarioResult& result) {
    EXPECT_EQ(result.status, 0);
    for (const auto& problem : result.problems) ADD_FAILURE() << "bot: " << problem;
    EXPECT_TRUE(result.logged("text game0 3 73 70 THANK YOU FOR PLAYING"));
    ASSERT_FALSE(result.lines("mode").empty());
    EXPECT_EQ(result.lines("mode").back(), "mode 3 0 0");
    EXPECT_EQ(result.log.back(), "exit 0");
}

// The day's champion of game `k` as the banner named them.
std::pair<std::string, int32_t> champion_of(const ScenarioResult& result, std::size_t k = 0) {
    EXPECT_GT(result.champions_announced.size(), k);
    if (result.champions_announced.size() <= k) return {"", 0};
    return result.champions_announced[k];
}

uint32_t at(const std::vector<uint32_t>& shot, int x, int y) {
    return shot.empty() ? 0xDEADBEEF : shot[static_cast<std::size_t>(y * 320 + x)];
}

TEST(WholeGame, OnePlayerWinsTheFirstGameAndStartsTheList) {
    ScenarioRun run;
    const ScenarioResult result = run.play({game({seat("ANNA", Answer::right)})}, {},
                                           {{"players", "NUMBER OF PLAYERS (1, 2 OR 3)?"},
                                            {"list", "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?"}});
    expect_orderly(result);
    // No list yet: no returning-champion question; two computer seats.
    EXPECT_EQ(result.lines("text game0 3 1 186 ARE YOU RETURNING").size(), 0u);
    EXPECT_EQ(result.lines("text lib0 3 109 176 CONTESTANT 2").size(), 1u);
    EXPECT_EQ(result.lines("text lib0 3 213 176 CONTESTANT 3").size(), 1u);
    const auto [name, score] = champion_of(result);
    EXPECT_EQ(name, "ANNA");
    EXPECT_GT(score, 0);
    EXPECT_EQ(run.file("champs.zv"), champions_file_image({champion_record("ANNA", score, 0, 0)}));
    EXPECT_EQ(run.file("flags.zv"), played_sets_file(sets_loaded(result)));

    // The player count's cursor block stands after the question.
    const auto players = read_shot(run.shots_directory() / "players.png");
    EXPECT_EQ(at(players, 276, 178), colour3);
    EXPECT_EQ(at(players, 283, 185), colour3);
    EXPECT_EQ(at(players, 284, 185), black);
    // The champion's line stands on its bar: "ANNA" and five digits.
    const auto list = read_shot(run.shots_directory() / "list.png");
    EXPECT_EQ(at(list, 55, 72), colour2);
    EXPECT_EQ(at(list, 55 + 168 + 9 * 5, 80), colour2);
    EXPECT_EQ(at(list, 55 + 168 + 9 * 5 + 1, 80), black);
    EXPECT_EQ(at(list, 295, 190), colour3);  // the play-again cursor
}

TEST(WholeGame, TwoPlayersTheSecondWinsAfterATakenName) {
    ScenarioRun run;
    SeatPlan second = seat("ANNA", Answer::right, 'F');
    second.names.push_back("BORIS");
    const ScenarioResult result = run.play({game({seat("ANNA", Answer::silent), second})});
    expect_orderly(result);
    EXPECT_TRUE(result.logged("text game0 3 1 196 NAME TAKEN.  TRY ANOTHER."));
    EXPECT_EQ(result.lines("text lib0 3 213 176 CONTESTANT 3").size(), 1u);
    const auto [name, score] = champion_of(result);
    EXPECT_EQ(name, "BORIS");
    // A woman may take picture 0 next to a man with picture 0.
    EXPECT_EQ(run.file("champs.zv"), champions_file_image({champion_record("BORIS", score, 0, 1)}));
}

TEST(WholeGame, ThreePlayersOfOneGenderNeverShareAPicture) {
    ScenarioRun run;
    SeatPlan third = seat("ANNA", Answer::right);
    third.names.push_back("CLEO");
    third.new_characters = 1;
    const ScenarioResult result =
        run.play({game({seat("ANNA", Answer::silent), seat("BORIS", Answer::silent), third})});
    expect_orderly(result);
    EXPECT_TRUE(result.logged("text game0 3 1 196 NAME TAKEN. TRY ANOTHER."));
    // Nobody was announced: every seat is played at the keyboard.
    EXPECT_TRUE(result.lines("text lib0 3 109 176").empty());
    const auto [name, score] = champion_of(result);
    EXPECT_EQ(name, "CLEO");
    // Seat 2 started past pictures 0 and 1, at 2; "Y" gave 3.
    EXPECT_EQ(run.file("champs.zv"), champions_file_image({champion_record("CLEO", score, 3, 0)}));
}

TEST(WholeGame, AReturningChampionWinsAgainAndKeepsOneEntry) {
    ScenarioRun run;
    run.put_file("champs.zv", champions_file_image({champion_record("ZED", 90000, 2, 1),
                                              champion_record(" MAX", 3000, 1, 0)}));
    const ScenarioResult result = run.play({game({returning(1, Answer::right)})});
    expect_orderly(result);
    EXPECT_TRUE(result.logged("text game0 3 1 186 ARE YOU RETURNING CHAMPION (Y/N)?"));
    EXPECT_TRUE(result.logged("text game0 1 60 68 MAX"));  // the leading space dropped
    EXPECT_TRUE(result.lines("text game0 3 36 186 ARE YOU MALE").empty());
    const auto [name, score] = champion_of(result);
    EXPECT_EQ(name, "MAX");
    // The banner shows the game's score; the list adds the winnings before.
    const int32_t total = 3000 + score;
    std::vector<std::string> records = {champion_record("ZED", 90000, 2, 1),
                                        champion_record("MAX", total, 1, 0)};
    if (total > 90000) std::swap(records[0], records[1]);
    EXPECT_EQ(run.file("champs.zv"), champions_file_image(records));
    EXPECT_TRUE(
        result.logged("text lib0 1 60 " + std::to_string(total > 90000 ? 80 : 90) + " MAX"));
}

TEST(WholeGame, AReturningChampionWhoLosesLeavesTheList) {
    ScenarioRun run;
    run.put_file("champs.zv", champions_file_image({champion_record("ZED", 9000, 2, 1),
                                              champion_record("MAX", 3000, 1, 0)}));
    SeatPlan newcomer = seat("NEWT", Answer::right);
    newcomer.escape_list = true;
    const ScenarioResult result = run.play({game({returning(0, Answer::wrong), newcomer})});
    expect_orderly(result);
    const auto [name, score] = champion_of(result);
    EXPECT_EQ(name, "NEWT");
    // ZED kept the picture from the list; NEWT, a man, took the first free one.
    std::vector<std::string> records = {champion_record("MAX", 3000, 1, 0),
                                        champion_record("NEWT", score, 0, 0)};
    if (score > 3000) std::swap(records[0], records[1]);
    EXPECT_EQ(run.file("champs.zv"), champions_file_image(records));
}

TEST(WholeGame, BothLosingChampionsLeaveAndTheWinnersEntryIsStillTheOneUpdated) {
    ScenarioRun run;
    run.put_file("champs.zv", champions_file_image({champion_record("ZED", 9000, 2, 1),
                                              champion_record("MAX", 3000, 1, 0),
                                              champion_record("OLGA", 1000, 3, 1)}));
    // Seat 1 first asks for ZED, whom seat 0 has: the list says so and seat 1
    // goes down to MAX.
    const ScenarioResult result = run.play({game(
        {returning(0, Answer::wrong), returning(0, Answer::silent), returning(2, Answer::right)})});
    expect_orderly(result);
    EXPECT_TRUE(result.logged("text game0 3 60 166 NAME TAKEN. TRY ANOTHER."));
    const auto [name, score] = champion_of(result);
    EXPECT_EQ(name, "OLGA");
    EXPECT_EQ(run.file("champs.zv"), champions_file_image({champion_record("OLGA", 1000 + score, 3, 1)}));
    EXPECT_TRUE(result.logged("text lib0 1 60 80 OLGA"));
}

TEST(WholeGame, AFullListLosesItsLastEntryToANewChampion) {
    ScenarioRun run;
    std::vector<std::string> ten;
    for (int k = 0; k < 10; ++k) {
        ten.push_back(champion_record("RICH" + std::to_string(k), 900000 - 1000 * k, k % 4, k % 2));
    }
    run.put_file("champs.zv", champions_file_image(ten));
    const ScenarioResult result = run.play({game({seat("ANNA", Answer::right)})}, {},
                                           {{"list", "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?"}});
    expect_orderly(result);
    const auto [name, score] = champion_of(result);
    ASSERT_EQ(name, "ANNA");
    ASSERT_LT(score, 891000);
    ten[9] = champion_record("ANNA", score, 0, 0);
    EXPECT_EQ(run.file("champs.zv"), champions_file_image(ten));
    // The new champion's line is the tenth, at baseline 170.
    EXPECT_TRUE(result.logged("text lib0 1 60 170 ANNA"));
    const auto list = read_shot(run.shots_directory() / "list.png");
    EXPECT_EQ(at(list, 55, 162), colour2);
    EXPECT_EQ(at(list, 55, 152), black);
}

TEST(WholeGame, AComputerWinnerLeavesAnEmptyListWhichTheNextRunDeletes) {
    ScenarioRun run;
    const ScenarioResult first = run.play({game({seat("ANNA", Answer::silent)})});
    expect_orderly(first);
    const auto [name, score] = champion_of(first);
    EXPECT_NE(name, "ANNA");
    EXPECT_EQ(run.file("champs.zv"), std::string(160, '\0'));

    GamePlan quit = game({seat("ANNA", Answer::silent)});
    quit.quit_at_category_prompt = 0;
    const ScenarioResult second = run.play({quit});
    expect_orderly(second);
    EXPECT_TRUE(second.lines("text game0 3 1 186 ARE YOU RETURNING").empty());
    bool exists = true;
    run.file("champs.zv", &exists);
    EXPECT_FALSE(exists);
}

TEST(WholeGame, EndTwiceInTheMiddleOfARoundEndsInOrder) {
    ScenarioRun run;
    run.put_file("flags.zv", played_sets_file({1, 2, 3}));
    GamePlan plan = game({seat("ANNA", Answer::right)});
    plan.quit_at_category_prompt = 4;
    const ScenarioResult result = run.play({plan});
    expect_orderly(result);
    EXPECT_TRUE(result.logged("text lib0 0 96 85 To exit hit END."));
    EXPECT_TRUE(result.champions_announced.empty());
    bool exists = true;
    run.file("champs.zv", &exists);
    EXPECT_FALSE(exists);
    const std::vector<int> sets = sets_loaded(result);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_GT(sets[0], 3);
    EXPECT_EQ(run.file("flags.zv"), played_sets_file({1, 2, 3, sets[0]}));
}

TEST(WholeGame, PlayingAgainTakesTheNextSetAndTheChampionReturns) {
    ScenarioRun run;
    // Only sets 7 and 30 are left to play.
    std::vector<int> played;
    for (int set = 1; set <= 38; ++set) {
        if (set != 7 && set != 30) played.push_back(set);
    }
    run.put_file("flags.zv", played_sets_file(played));
    const ScenarioResult result =
        run.play({game({seat("ANNA", Answer::right)}, 'Y'), game({returning(0, Answer::right)})});
    expect_orderly(result);
    std::vector<int> sets = sets_loaded(result);
    std::sort(sets.begin(), sets.end());
    EXPECT_EQ(sets, (std::vector<int>{7, 30}));
    EXPECT_EQ(run.file("flags.zv"), played_sets_file([] {
                  std::vector<int> all;
                  for (int set = 1; set <= 38; ++set) all.push_back(set);
                  return all;
              }()));
    // The champion tune ends with the first game; the theme opens the second.
    const auto tunes = result.lines("tune");
    const auto winner = std::find(tunes.begin(), tunes.end(), "tune winner 40");
    ASSERT_NE(winner, tunes.end());
    EXPECT_NE(std::find(winner, tunes.end(), "tune theme 23"), tunes.end());
    const auto first = champion_of(result, 0);
    const auto second = champion_of(result, 1);
    EXPECT_EQ(first.first, "ANNA");
    EXPECT_EQ(second.first, "ANNA");
    EXPECT_EQ(run.file("champs.zv"),
              champions_file_image({champion_record("ANNA", first.second + second.second, 0, 0)}));
}

TEST(WholeGame, MonoAndOffAreTheGamesWordsInAnyCase) {
    ScenarioRun run;
    const ScenarioResult result = run.play({game({seat("ANNA", Answer::right)})}, {"mono", "Off"});
    expect_orderly(result);
    EXPECT_TRUE(result.logged("text lib0 0 39 104 ANNA"));
    EXPECT_TRUE(result.logged("text lib0 0 60 80 ANNA"));
    // Sound off: only the opening theme and the champion tune are started.
    for (const auto& tune : result.lines("tune")) {
        EXPECT_TRUE(tune == "tune theme 23" || tune == "tune winner 40") << tune;
    }
}

TEST(WholeGame, F9AtPressAnyKeySwitchesTheSoundAndTheWaitGoesOn) {
    ScenarioRun run;
    GamePlan plan = game({seat("ANNA", Answer::right)});
    plan.f9_before_any_key = true;
    const ScenarioResult result = run.play({plan});
    expect_orderly(result);
    // Between the rounds: F9, then the space bar ends the wait; with the
    // sound now off no note follows, and the double round's board comes.
    const auto between =
        std::find(result.log.begin(), result.log.end(), "text lib1 3 1 200 PRESS ANY KEY....");
    ASSERT_NE(between, result.log.end());
    std::vector<std::string> after;
    for (auto it = between + 1; it != result.log.end() && after.size() < 6; ++it) {
        if (*it != "await" && it->rfind("wait ", 0) != 0) after.push_back(*it);
    }
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[0], "key 0x00 F9");
    EXPECT_EQ(after[1], "key 0x20 SPACE");
    EXPECT_EQ(after[2], "mode 4 1 17");
}

TEST(WholeGame, TheScriptOfARunReplaysTheSameGame) {
    ScenarioRun first_run;
    const ScenarioResult first =
        first_run.play({game({seat("ANNA", Answer::wrong), seat("BORIS", Answer::right),
                              seat("CLEO", Answer::silent)})});
    expect_orderly(first);
    ScenarioRun second_run;
    const std::filesystem::path keys = second_run.game_directory() / "keys.txt";
    second_run.put_file("keys.txt", first.script);
    const std::string command = std::string(ZOLTRIVA_EXE) + " --headless --dir " +
                                second_run.game_directory().string() + " --keys " + keys.string() +
                                " >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(second_run.file("champs.zv"), first_run.file("champs.zv"));
    EXPECT_EQ(second_run.file("flags.zv"), first_run.file("flags.zv"));
}

}  // namespace
}  // namespace zv_scenario
