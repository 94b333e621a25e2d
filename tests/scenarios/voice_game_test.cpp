// The host's voice in whole headless games: what is said and when, and
// the speech in the sound file (a player who plays by ear alone is
// blind_player_test's).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "game_bot.h"

namespace zv_scenario {
namespace {

namespace fs = std::filesystem;

// Headless reading takes this long a word (as the program counts it).
constexpr double seconds_per_word = 0.4;
constexpr int wav_rate = 48000;

GamePlan one_player(Answer answer) {
    GamePlan plan;
    plan.players = 1;
    plan.seats = {SeatPlan{{"ANNA"}, -1, false, 'F', 0, answer}};
    return plan;
}

int words(const std::string& line) {
    std::istringstream in(line);
    int n = 0;
    for (std::string w; in >> w;) ++n;
    return n;
}

std::vector<int16_t> read_wav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples;
    if (bytes.size() < 44) return samples;
    samples.resize((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

double rms(const std::vector<int16_t>& samples, double from, double to) {
    const auto a = std::min(samples.size(), static_cast<std::size_t>(from * wav_rate));
    const auto b = std::min(samples.size(), static_cast<std::size_t>(to * wav_rate));
    if (b <= a) return 0;
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(b - a));
}

// A line the host said, with its game time.
struct SaidLine {
    double time;
    std::string text;
};

std::vector<SaidLine> said(const ScenarioResult& result) {
    std::vector<SaidLine> lines;
    for (std::size_t i = 0; i < result.log.size(); ++i) {
        if (result.log[i].rfind("say ", 0) == 0)
            lines.push_back({result.times[i], result.log[i].substr(4)});
    }
    return lines;
}

// The index of the first log line at or after `from` that starts with `start`.
std::size_t find_from(const ScenarioResult& r, std::size_t from, const std::string& start) {
    for (std::size_t i = from; i < r.log.size(); ++i) {
        if (r.log[i].rfind(start, 0) == 0) return i;
    }
    return r.log.size();
}

class VoiceGame : public ::testing::Test {
 protected:
    static void SetUpTestSuite() {
        plain_run_ = new ScenarioRun;
        plain_wav_ = plain_run_->game_directory() / "plain.wav";
        plain_ = new ScenarioResult(
            plain_run_->play({one_player(Answer::right)}, {"--wav", plain_wav_.string()}));
        voiced_run_ = new ScenarioRun;
        wav_ = voiced_run_->game_directory() / "voiced.wav";
        voiced_ = new ScenarioResult(voiced_run_->play(
            {one_player(Answer::right)}, {"--voice", "--wav", wav_.string()}));
    }
    static void TearDownTestSuite() {
        delete voiced_;
        delete plain_;
        delete voiced_run_;
        delete plain_run_;
    }
    static ScenarioRun* voiced_run_;
    static ScenarioRun* plain_run_;
    static ScenarioResult* voiced_;
    static ScenarioResult* plain_;
    static fs::path wav_;
    static fs::path plain_wav_;
};
ScenarioRun* VoiceGame::voiced_run_ = nullptr;
ScenarioRun* VoiceGame::plain_run_ = nullptr;
ScenarioResult* VoiceGame::voiced_ = nullptr;
ScenarioResult* VoiceGame::plain_ = nullptr;
fs::path VoiceGame::wav_;
fs::path VoiceGame::plain_wav_;

// A ring-in window (its first count, "0:07") and the clue screen it opened
// on: the last header (y 20) before it and the clue lines under that.
struct ClueShown {
    std::size_t header;  // log index of the header
    std::size_t window;  // log index of the window's first count
    std::string text;    // the clue as one line
};

std::vector<ClueShown> clues_with_windows(const ScenarioResult& r) {
    static const std::regex clue_line(R"(text game0 3 (\d+) (\d+) (.*))");
    std::vector<ClueShown> clues;
    std::size_t header = r.log.size();
    for (std::size_t i = 0; i < r.log.size(); ++i) {
        std::smatch m;
        if (std::regex_match(r.log[i], m, clue_line) && m[2] == "20") header = i;
        if (r.log[i] != "text lib0 3 257 154 0:07" || header == r.log.size()) continue;
        ClueShown clue{header, i, ""};
        for (std::size_t j = header + 1; j < i; ++j) {
            std::smatch line;
            if (!std::regex_match(r.log[j], line, clue_line)) break;
            const int y = std::stoi(line[2]);
            if (y < 80 || (y - 80) % 10 != 0) break;
            clue.text += (clue.text.empty() ? "" : " ") + std::string(line[3]);
        }
        clues.push_back(clue);
    }
    return clues;
}

TEST_F(VoiceGame, EachClueIsReadWholeBeforeItsRingInWindowOpens) {
    ASSERT_EQ(voiced_->status, 0) << voiced_run_->file("../stderr.txt");
    EXPECT_TRUE(voiced_->problems.empty());
    int windows = 0;
    for (const ClueShown& clue : clues_with_windows(*voiced_)) {
        const std::string line = "say " + as_said(clue.text);
        const std::size_t spoken = find_from(*voiced_, clue.header, line);
        // A clue shown again after a wrong response is not read again.
        if (spoken > clue.window && voiced_->logged(line)) continue;
        ASSERT_LT(spoken, clue.window) << clue.text;
        // The window opens once the clue's words have been read.
        EXPECT_GE(voiced_->times[clue.window] - voiced_->times[spoken],
                  seconds_per_word * words(clue.text) - 0.001)
            << clue.text;
        ++windows;
    }
    EXPECT_GE(windows, 20);
}

TEST_F(VoiceGame, EveryVerdictAndScoreChangeIsSaid) {
    ASSERT_EQ(voiced_->status, 0);
    const auto verdicts = voiced_->lines("text game0 3 56 176 ***  CORRECT QUESTION  ***").size() +
                          voiced_->lines("text game0 3 65 186 <<<  WRONG QUESTION  >>>").size() +
                          voiced_->lines("text game0 3 56 196 ***  CORRECT QUESTION  ***").size() +
                          voiced_->lines("text game0 3 65 196 <<<  WRONG QUESTION  >>>").size();
    std::size_t said_verdicts = 0;
    std::size_t said_scores = 0;
    static const std::regex score(R"((ANNA|OLM|TREVA|MARNO|PELIX|SUVA) \$-?\d+)");
    for (const SaidLine& line : said(*voiced_)) {
        if (line.text.find("CORRECT QUESTION") != std::string::npos ||
            line.text.find("WRONG QUESTION") != std::string::npos)
            ++said_verdicts;
        if (std::regex_match(line.text, score)) ++said_scores;
    }
    // The final correct question has a heading of its own, without a score.
    EXPECT_GE(said_verdicts, verdicts);
    EXPECT_GE(said_scores + 1, verdicts);
    EXPECT_GT(verdicts, 20u);
    // The lines of the game's start and end.
    EXPECT_TRUE(voiced_->logged("say CONTESTANTS, GET READY TO PLAY. ZOLTRIVA!"));
    EXPECT_TRUE(voiced_->logged("say NUMBER OF PLAYERS (1, 2 OR 3)?"));
    EXPECT_TRUE(voiced_->logged("say WOULD YOU LIKE TO PLAY AGAIN (Y/N)?"));
    EXPECT_TRUE(voiced_->logged("say THANK YOU FOR PLAYING ZOLTRIVA! HAVE A GOOD DAY!"));
}

TEST_F(VoiceGame, TheSoundFileHoldsSpeechWhereTheHostReadsAndTheSameTunes) {
    ASSERT_EQ(voiced_->status, 0);
    ASSERT_EQ(plain_->status, 0);
    const std::vector<int16_t> voiced = read_wav(wav_);
    const std::vector<int16_t> plain = read_wav(plain_wav_);
    ASSERT_FALSE(voiced.empty());
    // Speech well above silence in the reading span of every clue.
    int spans = 0;
    for (const ClueShown& clue : clues_with_windows(*voiced_)) {
        const std::size_t spoken = find_from(*voiced_, clue.header, "say " + as_said(clue.text));
        if (spoken == voiced_->log.size()) continue;
        const double t = voiced_->times[spoken];
        EXPECT_GT(rms(voiced, t + 0.2, t + 0.3 * words(clue.text)), 300.0) << clue.text;
        ++spans;
    }
    EXPECT_GE(spans, 20);
    // Until the host first reads a clue both runs keep the same time (later
    // the computer seats' draws, taken from the clock, differ): the same
    // tunes, and the sound differs only where the host speaks.
    const auto first_clue = clues_with_windows(*voiced_).front().header;
    const double until = voiced_->times[first_clue];
    std::vector<std::string> voiced_tunes;
    std::vector<std::string> plain_tunes;
    for (std::size_t i = 0; i < first_clue; ++i) {
        if (voiced_->log[i].rfind("tune ", 0) == 0) voiced_tunes.push_back(voiced_->log[i]);
    }
    for (std::size_t i = 0; i < plain_->log.size() && plain_->times[i] < until; ++i) {
        if (plain_->log[i].rfind("tune ", 0) == 0) plain_tunes.push_back(plain_->log[i]);
    }
    EXPECT_EQ(voiced_tunes, plain_tunes);
    EXPECT_GE(voiced_tunes.size(), 3u);
    std::vector<bool> speaking(static_cast<std::size_t>(until * wav_rate) + 1, false);
    // A line is read from the end of the one before; its sound may run a
    // little past its reading time (numbers are long words).
    double read_until = 0;
    for (const SaidLine& line : said(*voiced_)) {
        if (line.time >= until) break;
        const double start = std::max(line.time, read_until);
        read_until = start + seconds_per_word * words(line.text);
        const auto a = std::min(speaking.size(), static_cast<std::size_t>(start * wav_rate));
        const auto b = std::min(speaking.size(), static_cast<std::size_t>(
                                                     (start + 0.8 * words(line.text) + 0.5) * wav_rate));
        for (std::size_t i = a; i < b; ++i) speaking[i] = true;
    }
    std::size_t compared = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < speaking.size() && i < plain.size() && i < voiced.size(); ++i) {
        if (speaking[i]) continue;
        ++compared;
        if (voiced[i] != plain[i] && differing++ == 0)
            ADD_FAILURE() << "first difference at " << double(i) / wav_rate << " s";
    }
    EXPECT_GT(compared, static_cast<std::size_t>(wav_rate));
    EXPECT_EQ(differing, 0u);
}

TEST_F(VoiceGame, WithTheVoiceOffNothingIsSaidAndNothingWaitsForIt) {
    ASSERT_EQ(plain_->status, 0);
    EXPECT_TRUE(plain_->lines("say").empty());
    // The ring-in window follows the clue as it always has.
    for (const ClueShown& clue : clues_with_windows(*plain_)) {
        EXPECT_LT(plain_->times[clue.window] - plain_->times[clue.header], 0.3) << clue.text;
    }
}

}  // namespace
}  // namespace zv_scenario
