// The question-set tool: every shipped set survives compile and decompile,
// and the checker names each kind of problem with its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "decompile.h"
#include "editor_rules.h"
#include "encoder.h"
#include "line_breaks.h"
#include "questions/question_data.h"
#include "set_source.h"
#include "support/headless_session.h"
#include "word_list.h"

namespace {

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> shipped_sets() {
    std::vector<std::filesystem::path> sets;
    for (const auto& entry :
         std::filesystem::directory_iterator(ZOLTRIVA_SOURCE_DIR "/data/questions")) {
        if (entry.path().extension() == ".zq") sets.push_back(entry.path());
    }
    std::sort(sets.begin(), sets.end());
    return sets;
}

// A small valid set: value rows in order, phrases and markup of every kind.
std::string fixture_set(const std::string& first_category = "RIVERS~RIVERS OF THE WORLD") {
    std::ostringstream s;
    s << "# a fixture\nround 1\n";
    for (int c = 0; c < 6; ++c) {
        s << "category " << (c == 0 ? first_category : "CAT" + std::to_string(c) + ">TWO~LONG " +
                                                           std::to_string(c))
          << "\n";
        for (int r = 0; r < 5; ++r) {
            s << (r + 1) * 100 << " | WHAT IS THE | CLUE " << c << r << " OF>ROUND ONE | river "
              << static_cast<char>('A' + c) << static_cast<char>('A' + r) << "~RIV\n";
        }
    }
    s << "round 2\n";
    for (int c = 0; c < 6; ++c) {
        s << "category DBL" << c << "~DOUBLE " << c << "\n";
        for (int r = 0; r < 5; ++r) {
            s << (r + 1) * 200 << " | WHO WAS | CLUE " << c << r << " OF ROUND TWO | _1" << c << r
              << "~george WASH" << c << r << "\n";
        }
    }
    s << "final\ncategory POETS~ENGLISH POETS\n"
         "final | WHO WAS | HE WROTE \"KUBLA KHAN\" | samuel taylor COLERIDGE\n";
    return s.str();
}

std::vector<SourceError> check_text(const std::string& text, const WordList* words = nullptr) {
    std::vector<SourceError> errors;
    CrossSetIndex index;
    const auto set = parse_question_set("fixture.zq", text, errors);
    check_question_set(set, index, errors, words);
    return errors;
}

// The real word list, as `zvq check` reads it; a test that needs it fails
// with the reason when it is missing.
const WordList& debian_words() {
    static std::string problem;
    static const WordList words = load_word_list(problem);
    EXPECT_TRUE(problem.empty()) << problem;
    return words;
}

std::string replace_once(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A fixture line (it replaces line 4, the first clue of RIVERS OF THE
// WORLD) and what the checker says of it.
struct LineCase {
    std::string line;
    std::string says;  // "" when the line passes
    bool warning;
};

template <std::size_t N>
void expect_line_cases(const std::string& good, const std::string& line,
                       const LineCase (&cases)[N], const WordList* words = nullptr) {
    for (const auto& c : cases) {
        const auto problems = check_text(replace_once(good, line, c.line), words);
        if (c.says.empty()) {
            for (const auto& e : problems) ADD_FAILURE() << c.line << ": " << e.message;
            continue;
        }
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const SourceError& e) {
            return e.line == 4 && e.warning == c.warning &&
                   e.message.find(c.says) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.line << ": expected '" << c.says << "'"
                           << (problems.empty() ? "" : "; first: " + problems[0].message);
    }
}

TEST(QuestionSetTool, EveryShippedSetRoundTrips) {
    for (const auto& path : shipped_sets()) {
        std::vector<SourceError> errors;
        const auto set = parse_question_set(path.string(), read_text(path), errors);
        ASSERT_TRUE(errors.empty()) << path << ": " << errors[0].message;
        const auto strings = file_order_strings(set);
        const auto bytes = encode_strings(strings);
        static QuestionRound rounds[2];
        ASSERT_EQ(decode_question_image(bytes.data(), bytes.size(), rounds), 0) << path;

        const auto again = parse_question_set("again", decompile_question_set(rounds), errors);
        ASSERT_TRUE(errors.empty()) << path << ": " << errors[0].message;
        EXPECT_EQ(file_order_strings(again), strings) << path;
        EXPECT_EQ(encode_strings(file_order_strings(again)), bytes) << path;
    }
}

// No error, and no warning the editor has not marked as decided: the build
// itself stops on errors only.
TEST(QuestionSetTool, ShippedSetsPassTheChecker) {
    const WordList& words = debian_words();
    ASSERT_FALSE(words.words.empty());
    std::vector<SourceError> errors;
    CrossSetIndex index;
    for (const auto& path : shipped_sets()) {
        const auto set = parse_question_set(path.string(), read_text(path), errors);
        check_question_set(set, index, errors, &words);
    }
    for (const auto& e : errors) {
        ADD_FAILURE() << e.path << ":" << e.line << ": " << (e.warning ? "warning: " : "")
                      << e.message;
    }
}

TEST(QuestionSetTool, FixturePassesAndRoundTrips) {
    EXPECT_TRUE(check_text(fixture_set()).empty());
}

TEST(QuestionSetTool, CheckerNamesEachProblemWithItsLine) {
    const std::string good = fixture_set();
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {replace_once(good, "CLUE 00", "CLUE [00]"), 4, "not in the alphabet"},
        {replace_once(good, "CLUE 00 OF>ROUND ONE", std::string(120, 'E')), 4, "at most 119"},
        {replace_once(good, "CLUE 00 OF>ROUND ONE", "A CLUE WHOSE ONE LINE IS VERY MUCH TOO WIDE TO FIT>X"), 4,
         "pixels wide"},
        {replace_once(good, "CLUE 00 OF>ROUND ONE", "A CLUE WITH AN UNBREAKABLE WORD:>SUPERCALIFRAGILISTICEXPIALIDOCIOUSLY"), 4,
         "pixels wide"},
        {replace_once(good, "CLUE 00 OF>ROUND ONE", "ONE>TWO>THREE>FOUR>FIVE>SIX>SEVEN"), 4,
         "room for 6"},
        {replace_once(good, "RIVERS~", "WATERWAYS~"), 3, "does not fit its column"},
        {replace_once(good, "RIVERS OF THE WORLD", "THE GREAT RIVERS OF ALL THE WORLD"), 3,
         "clue screen header"},
        {replace_once(good, "WHAT IS THE | CLUE 00", "WHAT WERE | CLUE 00"), 4, "not one of the 18"},
        {replace_once(good, "river AA~RIV", "river AA~"), 4, "nothing to type"},
        {replace_once(good, "river AA~RIV", "river AA~ X1"), 4, "strict form"},
        {replace_once(good, "river AA~RIV", "river AA~ 12"), 4, "is not strict"},
        {replace_once(good, "100 | WHAT", "300 | WHAT"), 4, "where '100' comes next"},
        {replace_once(good, "CLUE 01 OF", "CLUE 00 OF"), 5, "is also in this set"},
        {replace_once(good, "river AA~RIV", "THE RIVER OF A THOUSAND AND ONE NIGHTS AND DAYS"), 4,
         "typed characters"},
    };
    for (const auto& c : cases) {
        const auto errors = check_text(c.text);
        ASSERT_FALSE(errors.empty()) << c.says;
        const bool named = std::any_of(errors.begin(), errors.end(), [&](const SourceError& e) {
            return e.line == c.line && e.message.find(c.says) != std::string::npos;
        });
        EXPECT_TRUE(named) << "expected line " << c.line << " to say '" << c.says
                           << "'; first: " << errors[0].line << ": " << errors[0].message;
    }
}

// Each editor's rule on a fixture line (line 4, the first clue of RIVERS OF
// THE WORLD), and the line's mark that keeps it.
TEST(QuestionSetTool, EditorRulesAndTheirMarks) {
    const std::string good = fixture_set();
    const std::string line = "100 | WHAT IS THE | CLUE 00 OF>ROUND ONE | river AA~RIV";
    const LineCase cases[] = {
        // Give-aways: a whole word, the start of a word, the long name.
        {"100 | WHAT IS A | THIS BOAT IS ROWED BY GONDOLIERS | GONDOLA", "give-away: GONDOLA",
         false},
        {"100 | WHAT IS | THE BROWNING IS NAMED FOR HIM | louis-camille MAILLARD", "", false},
        {"100 | WHAT IS | THE BROWNING IS NAMED FOR HIM | louis-camille MAILLARD~BROWN",
         "give-away: BROWN", false},
        {"100 | WHO IS | A REACTION NAMED FOR MAILLARD | louis-camille MAILLARD",
         "give-away: MAILLARD", false},
        {"100 | WHAT IS THE | THIS ONE FLOWS PAST CAIRO | NILE river~RIVER", "give-away: RIVER",
         false},
        {"100 | WHAT IS THE | THIS ONE FLOWS PAST CAIRO | RIVERINE", "", false},
        {"100 | WHAT IS A | A SMALL ONE | RIVER~NILE", "give-away: RIVER", false},
        {"100 | WHAT IS | FIND A DAY IN \"MONDAYS\" | MONDAY | decided giveaway", "", false},
        {"100 | WHAT IS | NOTHING GIVEN AWAY | MONDAY | decided giveaway", "nothing to decide",
         false},
        {"100 | WHAT IS | NAD IS A PART OF IT | NADA", "", false},
        {"100 | WHAT IS | THE MOST OF IT | MOSTAR", "", false},
        // Small letters that tell an answer from a near miss.
        {"100 | WHO IS | A POLISH POPE | pope JOHN PAUL ii", "'ii' in small letters", true},
        {"100 | WHO IS | A POLISH POPE | JOHN PAUL II~WOJTYLA | decided numbered", "", false},
        {"100 | WHO IS | A TSAR | PETER the great", "'the great'", true},
        {"100 | WHO IS | A TSAR | PETER the GREAT", "", false},
        {"100 | WHO IS | A SINGER | HANK williams jr", "'jr'", true},
        {"100 | WHO IS | A PAINTER | pieter BRUEGEL the elder", "'elder'", true},
        {"100 | WHO IS | AN ARCHITECT | i.m. PEI", "", false},
        {"100 | WHAT ARE | AIR SACS | ALVEOLi~ALVEOLUS", "", false},
        {"100 | WHO IS | A KING | RICHARD i | decided small", "", false},
        {"100 | WHO IS | A KING | RICHARD I | decided small", "nothing to decide", false},
        // Tense: a present phrase and a clue in the past.
        {"100 | WHAT IS | THE CONTINENTS WERE JOINED IN IT | PANGAEA", "reads in the past (WERE)",
         true},
        {"100 | WHAT WAS | THE CONTINENTS WERE JOINED IN IT | PANGAEA", "", false},
        {"100 | WHAT IS THE | IT WAS BUILT IN 1889>AND IT IS STILL THERE | EIFFEL TOWER", "",
         false},
        {"100 | WHO IS | THIS KING WISHED FOR GOLD | MIDAS", "(WISHED)", true},
        {"100 | WHO IS | SHE OPENED A JAR | PANDORA", "(OPENED)", true},
        {"100 | WHAT IS | THIS ARCH GAVE ITS NAME TO A SQUARE | MARBLE ARCH", "(GAVE)", true},
        {"100 | WHAT IS | SHAKESPEARE WROTE 154 OF THESE | SONNET", "", false},
        {"100 | WHAT IS | THIS SPOTTED CAT HUNTS | OCELOT", "", false},
        {"100 | WHAT IS | THIS ISLAND WAS CALLED CEYLON | SRI LANKA | decided tense", "", false},
        {"100 | WHAT IS | THIS ISLAND LIES SOUTH OF INDIA | SRI LANKA | decided tense",
         "nothing to decide", false},
        // The mark itself.
        {"100 | WHAT IS | A CLUE | ANSWER | decided spelling", "not a rule to decide", false},
        {"100 | WHAT IS | A CLUE | ANSWER | kept tense", "'decided RULE...'", false},
        {"100 | WHAT IS | A CLUE | ANSWER | decided", "names no rule", false},
    };
    expect_line_cases(good, line, cases);
}

// The rules on a response's forms, each judged with the game's own matcher,
// on fixture lines (line 4 again), with a small word list standing in for
// Debian's.
TEST(QuestionSetTool, FormRulesAndTheirMarks) {
    const WordList words = word_list_from({"strawberry", "strawberries", "cranberry", "cranberries",
                                           "millennium", "millennia", "tiger", "tigers", "go",
                                           "gomoku", "gobang", "backgammon", "nozzle", "Gordon"});
    // The fixture's responses made long enough to take none of those words.
    const std::string good =
        std::regex_replace(fixture_set(), std::regex("river ([A-F][A-E])~RIV"), "RIVER$1QZJ");
    const std::string line = "100 | WHAT IS THE | CLUE 00 OF>ROUND ONE | RIVERAAQZJ";
    const LineCase cases[] = {
        // Number of the last word: Y to IES, UM to A, a stored plural's singular.
        {"100 | WHAT IS A | THIS RED FRUIT WEARS ITS SEEDS OUTSIDE | STRAWBERRY",
         "last word (STRAWBERRIES)", true},
        {"100 | WHAT IS A | THIS RED FRUIT WEARS ITS SEEDS OUTSIDE | STRAWBERRy", "", false},
        {"100 | WHAT ARE | TART RED FRUITS OF THE BOG | CRANBERRIES", "last word (CRANBERRY)",
         true},
        {"100 | WHAT IS A | A THOUSAND YEARS | MILLENNIUM", "last word (MILLENNIA)", true},
        {"100 | WHAT IS A | A THOUSAND YEARS | MILLENNIum", "", false},
        {"100 | WHAT IS A | ONE THOUSAND YEARS | MILLENNIUM | decided number", "", false},
        {"100 | WHAT IS A | A STRIPED CAT | TIGER", "", false},
        // A person's surname alone.
        {"100 | WHO WAS | HER X-RAY 'PHOTO 51' SHOWED THE HELIX | ROSALIND FRANKLIN",
         "surname alone (FRANKLIN)", true},
        {"100 | WHO WAS | HER X-RAY 'PHOTO 51' SHOWED THE HELIX | rosalind FRANKLIN", "", false},
        {"100 | WHO WAS | HE PAINTED THE MONA LISA | LEONARDO DA VINCI", "surname alone (DA VINCI)",
         true},
        {"100 | WHO WAS | HE CONQUERED PERSIA | ALEXANDER THE GREAT", "", false},
        {"100 | WHO WAS | SHE FOUND POLONIUM | MARIE CURIE | decided surname", "", false},
        {"100 | WHO WAS | SHE FOUND POLONIUM | marie CURIE | decided surname", "nothing to decide",
         false},
        // A numbered name and its neighbours.
        {"100 | WHAT IS | THIS PROBE LEFT THE SOLAR SYSTEM | VOYAGER I",
         "(VOYAGER II, VOYAGER III)", true},
        {"100 | WHAT IS | THIS PROBE LEFT THE SOLAR SYSTEM | VOYAGER 1~VOYAGER ONE", "", false},
        {"100 | WHO WAS | THE LIONHEART | RICHARD I~RICHARD 1", "RICHARD III", true},
        {"100 | WHO WAS | HE HAD SIX WIVES | HENRY VIII~HENRY 8", "", false},
        // A short form and the words it accepts; an abbreviation the rule
        // below asks for is not one, and digits take no word.
        {"100 | WHAT IS | THIS GAME OF STONES ON A GRID | GO~WEIQI",
         "GO accepts 3 common English words, among them GOBANG, GOMOKU, BACKGAMMON", true},
        {"100 | WHAT IS | THIS GAME OF STONES ON A GRID | WEIQI~GO | decided short", "", false},
        {"100 | WHAT IS | THE MAORI CALL IT AOTEAROA | NZ", "NZ accepts 1 common English word",
         true},
        {"100 | WHAT IS | THE MAORI CALL IT AOTEAROA | NEW ZEALAND~NZ", "", false},
        {"100 | WHAT IS | THE GAS YEAST GIVES OFF | CARBON DIOXIDE~CO2", "", false},
        // Give-aways, wider: every form, and a word that begins or ends one.
        {"100 | WHAT IS A | TEACHERS WRITE ON IT WITH STICKS OF CHALK | BLACKBOARD~CHALKBOARD",
         "CHALK in CHALKBOARD", true},
        {"100 | WHAT IS A | THE GREEK FOR 'HEAVY TONE' NAMES THIS VOICE | BARITONE",
         "TONE in BARITONE", true},
        {"100 | WHAT IS A | FILL ITS GRID WITH ANSWERS TO ACROSS AND DOWN CLUES | CROSSWORD",
         "ACROSS in CROSSWORD", true},
        {"100 | WHAT IS A | ITS CLUES GO ACROSS AND DOWN | CROSSWORD | decided giveaway", "",
         false},
        {"100 | WHAT IS A | THIS PRICKLY SCOTTISH EMBLEM | THISTLE", "", false},
        // Abbreviations players type.
        {"100 | WHAT IS | THE MAORI LANGUAGE IS OFFICIAL HERE | NEW ZEALAND", "abbreviation (NZ)",
         true},
        {"100 | WHAT IS | ITS FLAG HAS FIFTY STARS | UNITED STATES of america",
         "abbreviation (USA, US)", true},
        {"100 | WHAT IS THE | IT MEETS IN NEW YORK | UNITED NATIONS~UN", "", false},
        {"100 | WHAT IS | A COUNTRY | UNITED KINGDOM | decided abbreviation", "", false},
        // The tense of fictional and legendary people.
        {"100 | WHO IS | GEORGES SIMENON WROTE 75 NOVELS ABOUT THIS DETECTIVE | MAIGRET",
         "reads in the past (WROTE)", true},
        {"100 | WHO IS | CONAN DOYLE CREATED THIS DETECTIVE | sherlock HOLMES",
         "reads in the past (CREATED)", true},
        {"100 | WHO IS | 75 NOVELS BY GEORGES SIMENON FOLLOW THIS DETECTIVE | MAIGRET", "", false},
        {"100 | WHO IS | IN 2014 THE NOBEL COMMITTEE GAVE HER ITS PEACE PRIZE | malala YOUSAFZAI | "
         "decided tense",
         "", false},
    };
    expect_line_cases(good, line, cases, &words);
    // Without the word list (as the build checks) the rules that need it are
    // left out, and their marks are not called stale.
    EXPECT_TRUE(
        check_text(
            replace_once(good, line, "100 | WHAT IS | A GAME OF STONES | WEIQI~GO | decided short"))
            .empty());
}

// The word list is Debian's own: a missing or stand-in file is refused with
// what to install.
TEST(QuestionSetTool, WordListIsTheRealOne) {
    EXPECT_GT(debian_words().words.size(), 50000u);
    EXPECT_TRUE(debian_words().has("STRAWBERRIES"));
    EXPECT_FALSE(debian_words().has("ITALY"));  // names are not common words
    std::string problem;
    EXPECT_TRUE(load_word_list(problem, "/nonexistent/words").words.empty());
    EXPECT_NE(problem.find("wamerican"), std::string::npos) << problem;
    zv_test::TempDirectory directory;
    const std::string stand_in = directory.file("words");
    std::ofstream(stand_in) << "the\nstrawberries\ncranberries\n";
    problem.clear();
    EXPECT_TRUE(load_word_list(problem, stand_in).words.empty());
    EXPECT_NE(problem.find("is not the English word list"), std::string::npos) << problem;
}

// The mark is the source's own: the compiled set is the same without it.
TEST(QuestionSetTool, MarksLeaveTheCompiledSetAlone) {
    const std::string line = "100 | WHAT IS THE | CLUE 00 OF>ROUND ONE | river AA~RIV";
    std::vector<SourceError> errors;
    const auto plain = parse_question_set("a.zq", fixture_set(), errors);
    const auto marked = parse_question_set(
        "b.zq", replace_once(fixture_set(), line, line + " | decided tense small"), errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(encode_strings(file_order_strings(plain)),
              encode_strings(file_order_strings(marked)));
}

TEST(QuestionSetTool, CheckerCatchesRepeatsAcrossSets) {
    std::vector<SourceError> errors;
    CrossSetIndex index;
    check_question_set(parse_question_set("a.zq", fixture_set(), errors), index, errors);
    ASSERT_TRUE(errors.empty());
    check_question_set(parse_question_set("b.zq", fixture_set(), errors), index, errors);
    const auto says = [&](const std::string& what) {
        return std::any_of(errors.begin(), errors.end(), [&](const SourceError& e) {
            return e.path == "b.zq" && e.message.find(what) != std::string::npos &&
                   e.message.find("also in a.zq") != std::string::npos;
        });
    };
    EXPECT_TRUE(says("category"));
    EXPECT_TRUE(says("clue"));
    EXPECT_TRUE(says("response"));
}

TEST(QuestionSetTool, OversizeSetIsRefused) {
    std::string text = fixture_set();
    // Small letters cost two or more nibbles each.
    std::string heavy;
    for (int k = 0; k < 100; ++k) heavy += "qjvxz";
    std::size_t at = 0;
    while ((at = text.find("OF>ROUND ONE", at)) != std::string::npos) {
        text.replace(at, 12, "qjvxzqjvxzqjvxzqjvxzqjvxz>qjvxzqjvxzqjvxzqjvxzqjvxz");
        at += 10;
    }
    const auto errors = check_text(text);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const SourceError& e) {
        return e.message.find("at most 5000") != std::string::npos;
    }));
}

std::vector<std::string> clue_lines_of(const std::string& clue) {
    std::vector<std::string> lines;
    std::istringstream in(clue);
    for (std::string line; std::getline(in, line, '>');) lines.push_back(line);
    return lines;
}

// The shipped sets keep their hand-made breaks; broken by the tool instead,
// every clue fits in no more lines than its writer used.
TEST(QuestionSetTool, LineBreakerOnTheShippedClues) {
    int same = 0, clues = 0;
    for (const auto& path : shipped_sets()) {
        std::vector<SourceError> errors;
        const auto set = parse_question_set(path.string(), read_text(path), errors);
        for (const auto& part : set.parts) {
            for (const auto& category : part) {
                for (const auto& q : category.clues) {
                    EXPECT_EQ(break_clue(q.clue), q.clue);
                    std::string unbroken = q.clue;
                    std::replace(unbroken.begin(), unbroken.end(), '>', ' ');
                    const auto lines = clue_lines_of(break_clue(unbroken));
                    EXPECT_LE(lines.size(), clue_lines_of(q.clue).size()) << q.clue;
                    for (const auto& line : lines) EXPECT_LE(clue_text_width(line), 320) << line;
                    same += break_clue(unbroken) == q.clue;
                    ++clues;
                }
            }
        }
    }
    // Most are broken just where their writers broke them.
    EXPECT_GT(same, clues * 4 / 5) << same << " of " << clues;
}

TEST(QuestionSetTool, LineBreakerCases) {
    const std::string wide_word(30, 'W');
    std::string seven_words = wide_word;
    for (int k = 1; k < 7; ++k) seven_words += " " + wide_word;
    struct Case {
        std::string clue;
        std::string broken;
    };
    const Case cases[] = {
        {"IT FITS ON ONE LINE", "IT FITS ON ONE LINE"},
        {"A HAND BREAK>WINS EVEN WHEN THE REST OF THE CLUE IS FAR TOO LONG FOR ONE LINE",
         "A HAND BREAK>WINS EVEN WHEN THE REST OF THE CLUE IS FAR TOO LONG FOR ONE LINE"},
        // Two even lines rather than a full first line and a short second.
        {"THIS RIVER FLOWS THROUGH CAIRO ON ITS WAY TO THE SEA",
         "THIS RIVER FLOWS THROUGH>CAIRO ON ITS WAY TO THE SEA"},
        {"THIS ISLAND NATION SOUTH OF INDIA WAS CALLED CEYLON UNTIL 1972 AND IS NOW SRI LANKA "
         "TO EVERYONE",
         "THIS ISLAND NATION SOUTH OF INDIA>WAS CALLED CEYLON UNTIL 1972>AND IS NOW SRI LANKA "
         "TO EVERYONE"},
        // A word wider than the screen, or more lines than the screen holds:
        // left for the checker to name.
        {"SUPERCALIFRAGILISTICEXPIALIDOCIOUSLY ONE", "SUPERCALIFRAGILISTICEXPIALIDOCIOUSLY ONE"},
        {seven_words, seven_words},
    };
    for (const auto& c : cases) EXPECT_EQ(break_clue(c.clue), c.broken) << c.clue;
    // Six lines fit above the responder's name (baselines 80 to 130; the
    // name's line covers 136 to 143).
    EXPECT_EQ(clue_screen_lines, 6);
    const auto six_words = seven_words.substr(0, 6 * 31 - 1);
    EXPECT_EQ(clue_lines_of(break_clue(six_words)).size(), 6u);
}

struct LabelCase {
    const char* line;
    bool fits;
};

TEST(QuestionSetTool, BoardLabelWidthRule) {
    const LabelCase cases[] = {
        {"RIVERS", true},   {"NUMBERS", true}, {"MMMMMMM", false},
        {"CAPITAL", true},  {"CAPITALS", false}, {"", true},
    };
    for (const auto& c : cases) EXPECT_EQ(board_label_line_fits(c.line), c.fits) << c.line;
}

TEST(QuestionSetTool, ShownResponseDropsMarkup) {
    EXPECT_EQ(shown_response(" 1000"), "1000");
    EXPECT_EQ(shown_response("+the \"beatles\"~BEATLES"), "THE BEATLES~BEATLES");
    EXPECT_EQ(shown_response("george WASHINGTON~WASHINGTON"), "GEORGE WASHINGTON");
}

}  // namespace
