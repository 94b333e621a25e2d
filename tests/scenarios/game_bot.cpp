/*
 * Runs the program as a child process and plays it through two pipes: run_with reads the log line
 * by line, passes the events to a Player, and writes one command back for an `await`. The Player
 * defined here, Bot, works in two halves that share its fields: see() turns log events into a
 * current prompt and facts such as names and clue lines, and next() turns that state into a
 * command. Answers that need several commands go through a queue, which is emptied before the
 * prompt is looked at again. Correct responses come from the question set the log names, decoded
 * from the run's own directory.
 */
#include "game_bot.h"

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <optional>
#include <sstream>

#include "questions/question_data.h"

namespace zv_scenario {
namespace fs = std::filesystem;

namespace {

// A run that sends this many commands has lost its way.
constexpr std::size_t most_commands = 60000;

// One `text` event of the log.
struct TextEvent {
    std::string font;
    int colour = 0;
    int x = 0;
    int y = 0;
    std::string text;
};

// Reads "text FONT COLOUR X Y TEXT"; another kind of event, or one whose numbers don't parse,
// gives nullopt.
std::optional<TextEvent> parse_text(const std::string& event) {
    if (event.rfind("text ", 0) != 0) return std::nullopt;
    std::istringstream fields(event.substr(5));
    TextEvent t;
    if (!(fields >> t.font >> t.colour >> t.x >> t.y)) return std::nullopt;
    // The text is the rest after exactly one space.
    std::string rest;
    std::getline(fields, rest);
    // Further leading spaces belong to the text and stay. The empty case is split off because
    // substr(1) throws on an empty string.
    t.text = rest.empty() ? rest : rest.substr(1);
    return t;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Cuts by length without comparing, so call it once ends_with has said yes.
std::string before(const std::string& text, const std::string& end) {
    return text.substr(0, text.size() - end.size());
}

// The lines a clue is drawn as: its parts between ">", empty ones left out.
std::vector<std::string> clue_lines(const char* clue) {
    std::vector<std::string> lines;
    std::string line;
    // The end of the string is tested inside the loop so that the last part is stored the same way
    // as one closed by ">": "A>>B" gives "A" and "B".
    for (const char* c = clue;; ++c) {
        if (*c == '>' || *c == '\0') {
            if (!line.empty()) lines.push_back(line);
            line.clear();
            if (*c == '\0') break;
        } else {
            line += *c;
        }
    }
    return lines;
}

}  // namespace

// Numbers are kept apart by a space.
std::string response_to_type(const char* stored) {
    // Keeps capitals and digits up to "~" and drops the rest. A space survives just between two
    // digits: "NOV 5 1955" becomes "NOV5 1955".
    std::string typed;
    bool gap_after_digit = false;
    const char* c = stored[0] == ' ' ? stored + 1 : stored;
    for (; *c != '\0' && *c != '~'; ++c) {
        const bool digit = *c >= '0' && *c <= '9';
        const bool capital = *c >= 'A' && *c <= 'Z';
        if (digit && gap_after_digit) typed += ' ';
        if (digit || capital) typed += *c;
        if (digit || capital) gap_after_digit = false;
        // Looks at the last character kept, not the last one read, so "5, 6" still gives "5 6"
        // although a comma stands before the space.
        if (*c == ' ' && !typed.empty() && typed.back() >= '0' && typed.back() <= '9')
            gap_after_digit = true;
    }
    return typed.substr(0, 34);
}

namespace {

// The phrase menu key whose group holds phrase number p.
char phrase_key(int p) {
    // The groups are not plain ranges: 12 and 13 skip key 3 and fall through to key 4, together
    // with 16 and up.
    if (p <= 5) return '1';
    if (p <= 9) return '2';
    if (p == 10 || p == 11 || p == 14 || p == 15) return '3';
    return '4';
}

// The key a human seat rings in with.
std::string ring_in_key(int players, int seat) {
    // A seat's key depends on the number of players: seat 1 has L in a game of two but SPACE in a
    // game of three. The array is not bounds-checked, so seat must be 0 to 2.
    if (players == 1) return "SPACE";
    if (players == 2) return seat == 0 ? "A" : "L";
    const char* keys[3] = {"A", "SPACE", "L"};
    return keys[seat];
}

// What the bot believes the screen is asking. note_text sets it and decide() answers it; it stays
// current until another prompt is recognised.
enum class Prompt {
    none,
    players,
    returning,
    champion_list,
    list_name_taken,
    type_name,
    typed_name_taken,
    gender,
    new_character,
    category,
    row,
    ring_in,
    phrase,
    bonus_keys,
    wager,
    any_key,
    play_again,
    quit_box,
};

// Holds the plans and the result by reference, so both must outlive it. The shots are a copy,
// because an entry is erased once it has been taken.
class Bot final : public Player {
 public:
    Bot(const std::vector<GamePlan>& plans, const fs::path& game_directory,
        const std::map<std::string, std::string>& shots, ScenarioResult& result)
        : plans_(plans), game_directory_(game_directory), shots_(shots), result_(result) {}

    void see(const std::string& event) override;
    // The next command, or empty to end the script.
    std::string next() override;

 private:
    const GamePlan& plan() const { return plans_[game_]; }
    int seat_named(const std::string& name) const;
    bool human(const std::string& name) const;
    const SeatPlan* seat_plan(int seat) const;
    void new_prompt(Prompt kind, const std::string& subject, const std::string& text = "");
    void note_text(const TextEvent& t);
    void load_set(int set);
    std::optional<std::pair<int, int>> find_clue(int* round) const;
    std::string decide();
    std::string answer_phrase();
    std::string answer_ring_in();
    std::string answer_wager();
    std::string answer_category(char first_key, int keys);
    std::string take_queued() {
        std::string command = queue_.front();
        queue_.pop_front();
        return command;
    }
    void problem(const std::string& what) { result_.problems.push_back(what); }

    const std::vector<GamePlan>& plans_;
    fs::path game_directory_;
    std::map<std::string, std::string> shots_;
    ScenarioResult& result_;

    std::size_t game_ = 0;
    Prompt prompt_ = Prompt::none;
    std::string subject_;      // the name or text the prompt is about
    std::string prompt_text_;  // the prompt's whole text
    std::size_t commands_ = 0;
    int attempts_ = 0;  // commands given to this prompt so far
    // The remaining commands of an answer already begun. They go out even if a new prompt has
    // appeared in the meantime.
    std::deque<std::string> queue_;
    std::string seat_names_[3];
    // The seat now being set up, from the "CONTESTANT n" label; the name, gender and champion
    // prompts don't say whom they ask.
    int label_seat_ = 0;
    int names_tried_[3] = {0, 0, 0};
    int human_category_prompts_ = 0;
    // The name last drawn where a responder is shown; the phrase prompt carries no name of its
    // own.
    std::string responder_;
    std::string wager_name_;
    bool banner_next_ = false;
    bool capturing_clue_ = false;
    std::vector<std::string> clue_;
    std::vector<std::string> last_clue_;
    bool rang_in_[3] = {false, false, false};  // per seat, on this clue
    bool have_set_ = false;
    // Meaningful only while have_set_ is true.
    QuestionRound rounds_[2] = {};
};

// Returns null for a seat no person plays, for -1 from seat_named, and for a seat the plan doesn't
// describe. Callers must handle null.
const SeatPlan* Bot::seat_plan(int seat) const {
    if (seat < 0 || seat >= plan().players || seat >= static_cast<int>(plan().seats.size()))
        return nullptr;
    return &plan().seats[seat];
}

int Bot::seat_named(const std::string& name) const {
    for (int s = 0; s < 3; ++s) {
        if (seat_names_[s] == name) return s;
    }
    return -1;
}

// People take the lowest seats, so with two players seats 0 and 1 are human and seat 2 is not.
bool Bot::human(const std::string& name) const {
    const int s = seat_named(name);
    return s >= 0 && s < plan().players;
}

// The subject is what the answers work with, the whole text is what screenshots are matched
// against: "ANNA" and "ANNA CHOOSE A CATEGORY". Setting attempts_ to 0 restarts the answers that
// change from one try to the next.
void Bot::new_prompt(Prompt kind, const std::string& subject, const std::string& text) {
    prompt_ = kind;
    subject_ = subject;
    prompt_text_ = text.empty() ? subject : text;
    attempts_ = 0;
}

void Bot::load_set(int set) {
    const std::string name = "z" + std::to_string(set) + ".zvq";
    std::ifstream in(game_directory_ / name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // have_set_ is set anew on each load, so after a failed decode find_clue gives up instead of
    // searching what rounds_ holds.
    have_set_ = decode_question_image(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                      rounds_) == 0;
    if (!have_set_) problem("cannot decode " + name);
}

void Bot::see(const std::string& event) {
    if (event.rfind("questions z", 0) == 0) {
        // 11 is the length of "questions z", so "questions z12" loads set 12.
        load_set(std::atoi(event.c_str() + 11));
        return;
    }
    if (const auto t = parse_text(event)) note_text(*t);
}

// Recognises what is on screen by font, colour, position and wording. The order of the tests
// matters: clue lines are taken first, then the banner, then names and prompts.
void Bot::note_text(const TextEvent& t) {
    // Clue lines sit 10 pixels apart from y 80 down: 80, 90 and 100 count, 85 does not.
    const bool clue_line = t.font == "game0" && t.colour == 3 && t.y >= 80 && (t.y - 80) % 10 == 0;
    if (capturing_clue_ && clue_line) {
        clue_.push_back(t.text);
        return;
    }
    // The first text that isn't a clue line closes the clue. If the same clue was merely drawn
    // again, the rang_in_ marks must stay, or a seat that has already had its turn would ring in
    // again.
    if (capturing_clue_ && clue_ != last_clue_) {
        // A new clue: every seat may ring in again.
        last_clue_ = clue_;
        for (bool& rang : rang_in_) rang = false;
    }
    capturing_clue_ = false;
    if (t.font == "game0" && t.colour == 3 && t.y == 20) {
        capturing_clue_ = true;
        clue_.clear();
        return;
    }
    if (banner_next_ && t.colour == 1 && t.y == 196) {
        banner_next_ = false;
        // Splits at the last "$": "ANNA  $4200" gives "ANNA" and 4200.
        const std::size_t dollar = t.text.rfind('$');
        std::string name = t.text.substr(0, dollar);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        result_.champions_announced.emplace_back(name, std::atoi(t.text.c_str() + dollar + 1));
        return;
    }
    const std::string& s = t.text;
    if (t.font == "lib0" && t.y == 104 && (t.colour == 2 || t.colour == 0)) {
        // Name labels lie in columns 104 pixels wide: x 0 to 103 is seat 0, 104 to 207 seat 1, and
        // anything further right seat 2.
        seat_names_[std::min(t.x / 104, 2)] = s;
    } else if (t.font == "game0" && t.x == 1 && t.y == 176 && s.rfind("CONTESTANT ", 0) == 0) {
        label_seat_ = s.back() - '1';
    } else if (t.font == "game0" && t.x == 1 && t.y == 144) {
        responder_ = s;
        // Marked from the log, not when the key is sent, so a ring-in that didn't register is
        // tried again at the next `await`.
        if (seat_named(s) >= 0) rang_in_[seat_named(s)] = true;
    } else if (s == "$$$$  TODAY'S  ZOLTRIVA  CHAMPION  $$$$") {
        banner_next_ = true;
    } else if (s == "NUMBER OF PLAYERS (1, 2 OR 3)?") {
        new_prompt(Prompt::players, s);
    } else if (s == "ARE YOU RETURNING CHAMPION (Y/N)?") {
        new_prompt(Prompt::returning, s);
    } else if (s == "('ESC' FOR NO SELECTION)") {
        new_prompt(Prompt::champion_list, s);
    } else if (s == "NAME TAKEN. TRY ANOTHER." && t.x == 60) {
        // Must stay ahead of the typed-name test below, which accepts the same wording at any
        // position; x 60 tells the list's message apart.
        new_prompt(Prompt::list_name_taken, s);
    } else if (s == "PLEASE TYPE YOUR NAME THEN PRESS RETURN") {
        new_prompt(Prompt::type_name, s);
    } else if (s == "NAME TAKEN.  TRY ANOTHER." || s == "NAME TAKEN. TRY ANOTHER.") {
        new_prompt(Prompt::typed_name_taken, s);
    } else if (s == "ARE YOU MALE OR FEMALE (M/F)?") {
        new_prompt(Prompt::gender, s);
    } else if (s == "WOULD YOU LIKE A NEW CHARACTER (Y/N)?") {
        new_prompt(Prompt::new_character, s);
    } else if (ends_with(s, " CHOOSE A CATEGORY")) {
        new_prompt(Prompt::category, before(s, " CHOOSE A CATEGORY"), s);
    } else if (ends_with(s, " ENTER A WAGER")) {
        new_prompt(Prompt::row, before(s, " ENTER A WAGER"), s);
    } else if (t.font == "lib0" && t.x == 257 && t.y == 154) {
        // More text at this spot does not restart a ring-in prompt that is already current.
        if (prompt_ != Prompt::ring_in) new_prompt(Prompt::ring_in, s);
    } else if (s == "CHOOSE THE CORRECT PHRASE") {
        new_prompt(Prompt::phrase, responder_, s);
    } else if (ends_with(s, ", WHICH DO YOU WANT TO WAGER?")) {
        new_prompt(Prompt::bonus_keys, s);
    } else if (ends_with(s, ", HOW MUCH DO YOU")) {
        // The question comes as two texts. This one gives the name; the prompt starts with the
        // next, which holds the amounts.
        wager_name_ = before(s, ", HOW MUCH DO YOU");
    } else if (s.rfind("WANT TO WAGER ($", 0) == 0) {
        new_prompt(Prompt::wager, s);
    } else if (s == "PRESS ANY KEY....") {
        new_prompt(Prompt::any_key, s);
    } else if (s == "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?") {
        new_prompt(Prompt::play_again, s);
    } else if (s == "To exit hit END.") {
        new_prompt(Prompt::quit_box, s);
    }
}

// Finds the clue on screen by comparing its drawn lines with those of the stored clues. The first
// match wins, and *round is written only when there is one.
std::optional<std::pair<int, int>> Bot::find_clue(int* round) const {
    if (!have_set_) return std::nullopt;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < category_slots; ++c) {
            for (int row = 0; row < row_count; ++row) {
                // The final slot holds a single clue, at round 0, row 0; its other cells are not
                // searched.
                if (c == final_slot && (r != 0 || row != 0)) continue;
                if (clue_lines(rounds_[r].clue[c][row]) == clue_) {
                    *round = r;
                    return std::make_pair(c, row);
                }
            }
        }
    }
    return std::nullopt;
}

// Sends the phrase key now and queues the response and ENTER. For phrase 10 with the response "NOV
// 5 1955" that makes "key 3", "type NOV5 1955", "key ENTER". An unknown clue is reported but still
// answered, so the game can go on.
std::string Bot::answer_phrase() {
    const int seat = seat_named(subject_);
    const SeatPlan* seat_plan_now = seat_plan(seat);
    int round = 0;
    const auto clue = find_clue(&round);
    if (!clue) {
        problem("a clue the question set does not hold");
        queue_ = {"type X", "key ENTER"};
        return "key 1";
    }
    const auto [c, row] = *clue;
    const bool right = seat_plan_now != nullptr && seat_plan_now->answer == Answer::right;
    std::string typed = right ? response_to_type(rounds_[round].response[c][row]) : "QQQ";
    // A response without capitals or digits comes out empty, and "type" needs something to type.
    if (typed.empty()) typed = "X";
    queue_ = {"type " + typed, "key ENTER"};
    return std::string("key ") + phrase_key(rounds_[round].phrase[c][row]);
}

// The lowest seat that is not silent and has not yet rung in on this clue goes first. After a
// miss, the next such seat gets its turn; with none left the bot waits.
std::string Bot::answer_ring_in() {
    for (int s = 0; s < plan().players; ++s) {
        const SeatPlan* p = seat_plan(s);
        if (p != nullptr && p->answer != Answer::silent && !rang_in_[s])
            return "key " + ring_in_key(plan().players, s);
    }
    return "wait 0.2";
}

std::string Bot::answer_wager() {
    const std::size_t to = subject_.find(" TO $");
    // Takes what lies between " TO $" and the last two characters: "WANT TO WAGER ($0 TO $800)?"
    // gives "800". The "$" in the search keeps the earlier "WANT TO" from matching.
    const std::string highest = subject_.substr(to + 5, subject_.size() - (to + 5) - 2);
    queue_ = {"key ENTER"};
    if (subject_.rfind("WANT TO WAGER ($5", 0) == 0) return "type 5";
    const SeatPlan* p = seat_plan(seat_named(wager_name_));
    return p != nullptr && p->answer == Answer::right ? "type " + highest : "type 0";
}

std::string Bot::answer_category(char first_key, int keys) {
    if (!human(subject_)) return "wait 0.2";
    // Counts a prompt on its first try only, so asking again at the same prompt doesn't move the
    // count.
    if (prompt_ == Prompt::category && attempts_ == 0) {
        // Compares before adding one: 0 quits at the first human category prompt, and -1 never
        // matches.
        if (human_category_prompts_++ == plan().quit_at_category_prompt) {
            queue_ = {"key END"};
            return "key END";
        }
    }
    // Moves to the next key while the prompt stays up: with six keys 1, 2, up to 6, then 1 again.
    return std::string("key ") + static_cast<char>(first_key + attempts_ % keys);
}

std::string Bot::decide() {
    const SeatPlan* seat = seat_plan(label_seat_);
    switch (prompt_) {
        case Prompt::players:
            return "key " + std::to_string(plan().players);
        case Prompt::returning:
            return seat != nullptr && (seat->champion >= 0 || seat->escape_list) ? "key Y"
                                                                                 : "key N";
        case Prompt::champion_list:
            if (seat == nullptr || seat->escape_list) return "key ESC";
            // Counts down from the top entry: champion 2 sends DOWN, DOWN, ENTER, and champion 0
            // just ENTER.
            for (int k = 0; k < seat->champion; ++k) queue_.push_back("key DOWN");
            queue_.push_back("key ENTER");
            return take_queued();
        case Prompt::list_name_taken:
            queue_ = {"key ENTER"};
            return "key DOWN";
        case Prompt::type_name:
        case Prompt::typed_name_taken: {
            if (seat == nullptr || seat->names.empty()) return "type NOBODY";
            int& tried = names_tried_[label_seat_];
            // Stops at the last name: with two names the tries are the first, the second, then the
            // second again.
            const std::size_t k = std::min<std::size_t>(tried++, seat->names.size() - 1);
            queue_ = {"key ENTER"};
            return "type " + seat->names[k];
        }
        case Prompt::gender:
            return std::string("key ") + (seat != nullptr ? seat->gender : 'M');
        case Prompt::new_character:
            // With new_characters 2 the answers are Y, Y, N, as long as no new_prompt call sets
            // attempts_ back to 0.
            return seat != nullptr && attempts_ < seat->new_characters ? "key Y" : "key N";
        case Prompt::category:
            return answer_category('1', 6);
        case Prompt::row:
            return answer_category('1', 5);
        case Prompt::ring_in:
            return answer_ring_in();
        case Prompt::phrase:
            return answer_phrase();
        case Prompt::bonus_keys:
            return "key 1";
        case Prompt::wager:
            return answer_wager();
        case Prompt::any_key:
            return plan().f9_before_any_key && attempts_ == 0 ? "key F9" : "key SPACE";
        case Prompt::play_again:
            // Says yes only if another plan is left, since plan() indexes plans_ with game_. Names
            // and counters belong to one game and are cleared with the move.
            if (plan().play_again == 'Y' && game_ + 1 < plans_.size()) {
                ++game_;
                for (auto& name : seat_names_) name.clear();
                for (int& tried : names_tried_) tried = 0;
                human_category_prompts_ = 0;
                return "key Y";
            }
            return "key N";
        // Needs no answer here: the second END was queued together with the first.
        case Prompt::quit_box:
        case Prompt::none:
            break;
    }
    return "wait 0.2";
}

// A due screenshot goes ahead of queued commands and fresh decisions, and leaves both untouched,
// so the prompt is still answered at the next `await`. An empty return ends the script.
std::string Bot::next() {
    if (++commands_ > most_commands) {
        problem("too many commands");
        return "";
    }
    for (auto it = shots_.begin(); it != shots_.end(); ++it) {
        if (prompt_ != Prompt::none && prompt_text_ == it->second) {
            // Copied first, because erasing the entry destroys the key it refers to.
            const std::string name = it->first;
            shots_.erase(it);
            return "shot " + name;
        }
    }
    if (!queue_.empty()) return take_queued();
    std::string command = decide();
    ++attempts_;
    return command;
}

// Starts the program with its script on `keys` and its log on `log`.
pid_t start_program(const std::vector<std::string>& arguments, const fs::path& error_file,
                    int* keys, FILE** log) {
    int to_game[2];
    int from_game[2];
    // Close-on-exec keeps the child from inheriting the spare pipe ends; holding the write end of
    // its own input, it would never see that input end. The dup2 copies below don't carry the flag
    // and stay open.
    if (pipe2(to_game, O_CLOEXEC) != 0 || pipe2(from_game, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(to_game[0], 0);
        dup2(from_game[1], 1);
        const int error = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (error >= 0) dup2(error, 2);
        std::vector<char*> argv;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // _exit, not exit, so the child doesn't flush stdio buffers or run exit handlers copied
        // from the test process.
        _exit(127);
    }
    close(to_game[0]);
    // The parent must drop its write end, or reading the log would never reach the end after the
    // program exits.
    close(from_game[1]);
    *keys = to_game[1];
    *log = fdopen(from_game[0], "r");
    return pid;
}

// With ZV_SCENARIO_KEEP=DIR a run leaves its log and script in DIR, to
// look at or to replay with --keys.
void keep_for_inspection(const ScenarioResult& result) {
    const char* directory = std::getenv("ZV_SCENARIO_KEEP");
    if (directory == nullptr) return;
    // The directory must already exist. The files are overwritten, so a later run replaces an
    // earlier one.
    std::ofstream log(fs::path(directory) / "log.txt");
    for (const auto& line : result.log) log << line << "\n";
    std::ofstream(fs::path(directory) / "keys.txt") << result.script;
}

bool send(int fd, const std::string& line) {
    const std::string text = line + "\n";
    // A short write counts as failure, the same as a closed pipe.
    return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

std::vector<std::string> ScenarioResult::lines(const std::string& word) const {
    std::vector<std::string> found;
    for (const auto& line : log) {
        // Matches whole words: "text" finds "text game0" but not "texture".
        if (line.rfind(word + " ", 0) == 0 || line == word) found.push_back(line);
    }
    return found;
}

bool ScenarioResult::logged(const std::string& line) const {
    for (const auto& l : log) {
        if (l == line) return true;
    }
    return false;
}

ScenarioRun::ScenarioRun() {
    char pattern[] = "/tmp/zv-scenario-XXXXXX";
    root_ = mkdtemp(pattern);
    game_ = root_ / "game";
    shots_ = root_ / "shots";
    fs::create_directory(game_);
    for (const auto& entry : fs::directory_iterator(ZOLTRIVA_GAME_DIR)) {
        const std::string name = entry.path().filename().string();
        // These two are left out so that a run starts without them and writes its own, instead of
        // writing through a link into the built game.
        if (name != "flags.zv" && name != "champs.zv")
            fs::create_symlink(entry.path(), game_ / name);
    }
}

ScenarioRun::~ScenarioRun() {
    std::error_code ignored;
    // The error_code form doesn't throw, which a destructor must not do. Links are removed without
    // touching their targets, but screenshots go too, so read them while the run object lives.
    fs::remove_all(root_, ignored);
}

void ScenarioRun::put_file(const std::string& name, const std::string& bytes) const {
    // Don't use the name of a linked file: the write would follow the link and change the built
    // game's copy.
    std::ofstream(game_ / name, std::ios::binary) << bytes;
}

std::string ScenarioRun::file(const std::string& name, bool* exists) const {
    std::ifstream in(game_ / name, std::ios::binary);
    if (exists != nullptr) *exists = static_cast<bool>(in);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ScenarioResult ScenarioRun::play(const std::vector<GamePlan>& plans,
                                 const std::vector<std::string>& words,
                                 const std::map<std::string, std::string>& shots) const {
    ScenarioResult result;
    Bot bot(plans, game_, shots, result);
    run_with(bot, words, &result);
    return result;
}

ScenarioResult ScenarioRun::play_as(Player& player, const std::vector<std::string>& words) const {
    ScenarioResult result;
    run_with(player, words, &result);
    return result;
}

void ScenarioRun::run_with(Player& bot, const std::vector<std::string>& words,
                           ScenarioResult* out) const {
    // Otherwise writing to a program that has already exited would kill the test process. The
    // setting applies to the whole process and stays in force.
    signal(SIGPIPE, SIG_IGN);
    ScenarioResult& result = *out;
    std::vector<std::string> arguments = {
        ZOLTRIVA_EXE, "--headless", "--dir", game_.string(), "--keys",
        "-",          "--log",      "-",     "--shots",      shots_.string()};
    arguments.insert(arguments.end(), words.begin(), words.end());
    int keys = -1;
    FILE* log = nullptr;
    const pid_t pid = start_program(arguments, root_ / "stderr.txt", &keys, &log);
    if (pid < 0 || log == nullptr) {
        result.problems.push_back("cannot start the program");
        return;
    }
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, log)) > 0) {
        std::string event(line, static_cast<std::size_t>(length));
        if (!event.empty() && event.back() == '\n') event.pop_back();
        const std::size_t space = event.find(' ');
        // A line is "TIME EVENT"; atof stops at the space. times and log grow together, so the
        // same index refers to the same line.
        result.times.push_back(std::atof(event.c_str()));
        event = space == std::string::npos ? event : event.substr(space + 1);
        result.log.push_back(event);
        bot.see(event);
        // Reading goes on after the script has ended, so the program can't block on a full pipe
        // while finishing.
        if (event != "await" || keys < 0) continue;
        const std::string command = bot.next();
        if (command.empty() || !send(keys, command)) {
            close(keys);
            // Marks the pipe as closed, so no more commands are asked for and it isn't closed
            // twice.
            keys = -1;
            continue;
        }
        result.script += command + "\n";
    }
    std::free(line);
    std::fclose(log);
    // Must come before waitpid: a program still waiting for a command would never exit, and
    // neither would this wait.
    if (keys >= 0) close(keys);
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit status and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (result.status != 0) {
        // What the program said on its way out, for the test to show.
        std::ifstream errors(root_ / "stderr.txt");
        std::string message;
        while (std::getline(errors, message)) result.problems.push_back("stderr: " + message);
    }
    keep_for_inspection(result);
}

std::string as_said(const std::string& text) {
    std::string line;
    bool space = false;
    for (const char c : text) {
        if (c == ' ' || c == '>' || c == '*' || c == '<') {
            // A gap is only noted here and written before the next ordinary character, so none
            // appears at either end: "*A>B  C*" gives "A B C".
            space = !line.empty();
            continue;
        }
        if (space) line += ' ';
        space = false;
        line += c;
    }
    return line;
}

std::string played_sets_file(const std::vector<int>& sets) {
    std::string file(76, '\0');
    // Two bytes for each of 38 sets, the first of them set to 1: set 3 marks byte 4, set 38 byte
    // 74. The index isn't checked, so sets must be 1 to 38.
    for (int set : sets) file[2 * (set - 1)] = 1;
    return file;
}

std::vector<uint32_t> read_shot(const fs::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Set after the header is read and before the size is computed, because PNG_IMAGE_SIZE depends
    // on the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    std::vector<uint32_t> pixels(image.width * image.height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Rows are packed without padding, so pixel i starts at byte 3 * i; bytes 255, 128, 0
        // become 0xFF8000.
        pixels[i] = static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    }
    return pixels;
}

}  // namespace zv_scenario
