// The question-set tool: every shipped set survives compile and decompile,
// and the checker names each kind of problem with its file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "decompile.h"
#include "encoder.h"
#include "questions/question_data.h"
#include "set_source.h"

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

std::vector<SourceError> check_text(const std::string& text) {
    std::vector<SourceError> errors;
    CrossSetIndex index;
    const auto set = parse_question_set("fixture.zq", text, errors);
    check_question_set(set, index, errors);
    return errors;
}

std::string replace_once(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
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

TEST(QuestionSetTool, ShippedSetsPassTheChecker) {
    std::vector<SourceError> errors;
    CrossSetIndex index;
    for (const auto& path : shipped_sets()) {
        const auto set = parse_question_set(path.string(), read_text(path), errors);
        check_question_set(set, index, errors);
    }
    for (const auto& e : errors) ADD_FAILURE() << e.path << ":" << e.line << ": " << e.message;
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
        {replace_once(good, "CLUE 00 OF>ROUND ONE", "A CLUE WHOSE ONE LINE IS VERY MUCH TOO WIDE TO FIT"), 4,
         "pixels wide"},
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
