// zvq import: a spreadsheet's rows become a set's source, whose problems are
// named by row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "csv_import.h"
#include "csv_of_set.h"
#include "set_source.h"
#include "support/headless_session.h"

namespace {

// One cell as a spreadsheet writes it: quoted when it must be.
std::string cell(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside the cell is doubled, so say "hi" is written as "say ""hi""".
    for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

}  // namespace

std::string as_csv(const QuestionSetSource& set) {
    std::string csv = "round,category,value,phrase,clue,response,decided\r\n";
    const char* rounds[3] = {"1", "2", "final"};
    for (int part = 0; part < 3; ++part) {
        for (const auto& category : set.parts[part]) {
            // The dearest clue is written first, so the importer has to put the rows in order by
            // their value and cannot rely on their position.
            for (int row = static_cast<int>(category.clues.size()) - 1; row >= 0; --row) {
                const auto* q = &category.clues[static_cast<std::size_t>(row)];
                // The fifth clue (row 4) is worth 500 in round 1 and 1000 in round 2. The final
                // has no such value and gets the word "final" in that column.
                const int value = (row + 1) * (part + 1) * 100;
                std::string clue = q->clue;
                // The line end makes cell() quote the clue, so the sets also exercise cells that
                // run over several lines.
                std::replace(clue.begin(), clue.end(), '>', '\n');
                std::string mark;
                // Several rules share one cell, separated by single spaces.
                for (const auto& rule : q->decided) mark += (mark.empty() ? "" : " ") + rule;
                std::string response = q->response;
                // A leading space is written as '_', which stays visible in a cell; for the sets
                // to compare equal, the import must turn it back into the space.
                if (!response.empty() && response[0] == ' ') response[0] = '_';
                csv += std::string(rounds[part]) + "," + cell(category.name) + "," +
                       (part == 2 ? "final" : std::to_string(value)) + "," +
                       source_phrase_names[q->phrase] + "," + cell(clue) + "," + cell(response) +
                       "," + mark + "\r\n";
            }
        }
    }
    return csv;
}

namespace {

TEST(QuestionSetImport, ShippedSetsSurviveASpreadsheet) {
    for (const char* name : {"set01.zq", "set19.zq", "set38.zq"}) {
        const std::filesystem::path path =
            std::filesystem::path(ZOLTRIVA_SOURCE_DIR "/data/questions") / name;
        // One list collects the problems of all three steps, so an error in the first parse, the
        // import or the second parse fails the test.
        std::vector<SourceError> errors;
        const auto set = parse_question_set(path.string(), zv_test::read_file(path.string()), errors);
        const auto imported = import_csv("set.csv", as_csv(set), errors);
        const auto again = parse_question_set("set.csv", imported.source, errors);
        for (const auto& e : errors) ADD_FAILURE() << name << ":" << e.line << ": " << e.message;
        // Compares the strings of the two parsed sets instead of their source texts, so a
        // difference in layout alone does not matter.
        EXPECT_EQ(file_order_strings(again), file_order_strings(set)) << name;
    }
}

TEST(QuestionSetImport, ReadsCsvAsRfc4180) {
    // Mixes both line ends, a blank line, a row of empty cells, a line end inside quotes and a
    // last row without a line end. Rows are counted as records, not as text lines: "two\nlines" is
    // all in row 4, so "last" is row 5 although it stands on the sixth line of text.
    const std::string text =
        "a,\"b, with comma\",\"say \"\"hi\"\"\"\r\n"
        "\r\n"
        ",,,\n"
        "\"two\nlines\",x\n"
        "last,row";
    std::vector<SourceError> errors;
    const auto records = read_csv("t.csv", text, errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].row, 1);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b, with comma", "say \"hi\""}));
    EXPECT_EQ(records[1].row, 4);  // rows 2 and 3 are blank
    EXPECT_EQ(records[1].fields, (std::vector<std::string>{"two\nlines", "x"}));
    EXPECT_EQ(records[2].row, 5);
    EXPECT_EQ(records[2].fields, (std::vector<std::string>{"last", "row"}));

    read_csv("t.csv", "a,b\n\"open,c\n", errors);
    ASSERT_EQ(errors.size(), 1u);
    // The error names the row in which the quote was opened.
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_NE(errors[0].message.find("not closed"), std::string::npos);
}

TEST(QuestionSetImport, BoardLabelsFromCategoryNames) {
    // A name that only needs breaking gets a '>'. Where the label loses words or letters, as with
    // CAPITALS cut to "CAPITA.", the full name follows after '~'. A name that already has its '>'
    // comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"RIVERS", "RIVERS"},
        {"KITCHEN SCIENCE", "KITCHEN>SCIENCE"},
        {"THE BIG CATS", "THE BIG>CATS"},
        {"THE BARD OF AVON", "BARD>AVON~THE BARD OF AVON"},
        {"ANIMAL GROUP NAMES", "GROUP>NAMES~ANIMAL GROUP NAMES"},
        {"WORLD CAPITALS", "WORLD>CAPITA.~WORLD CAPITALS"},
        {"CHEMISTRY", "CHEMIS.~CHEMISTRY"},
        {"BIG>CATS", "BIG>CATS"},
        {"WORLD>RIVERS~RIVERS OF THE WORLD", "WORLD>RIVERS~RIVERS OF THE WORLD"},
    };
    for (const auto& [name, written] : cases) {
        const std::string got = category_with_label(name);
        EXPECT_EQ(got, written) << name;
        // Without a '~' find gives npos, and substr then takes the whole string as the label.
        const std::string label = got.substr(0, got.find('~'));
        std::istringstream lines(label);
        for (std::string line; std::getline(lines, line, '>');) {
            EXPECT_TRUE(board_label_line_fits(line)) << name << ": " << line;
        }
    }
}

// Turns 0 into A, 1 into B and so on; k must stay within 0..25.
std::string letter(int k) {
    return std::string(1, static_cast<char>('A' + k));
}

// A whole small set: rows in any order, the checker's messages at the rows.
// A cell longer than any field could be (a pasted page, a runaway quote)
// stops the import at once, naming its row and column, whatever follows.
TEST(QuestionSetImport, ACellLongerThanAnyFieldIsRefusedWithItsRowAndColumn) {
    struct Case {
        std::string text;
        // The heading counts as row 1, as in a spreadsheet.
        int row;
        std::string column;
    };
    const std::string page(40000, 'A');
    // The first case has a good row after the long cell and the second a line end within it;
    // neither may move the row that is named.
    const Case cases[] = {
        {"round,category,value\n1,CAT,100\n1," + page + ",200\n1,CAT,300\n", 3, "column 2 "},
        {"round,category,value,phrase,clue\n1,CAT,100,what is,\"" + page + "\n" + page + "\"\n", 2,
         "column 5 "},
        {"\"" + page, 1, "column 1 "},  // a quote never closed
        {"1," + page, 1, "column 2 "},  // no line end after the last cell
    };
    for (const Case& c : cases) {
        std::vector<SourceError> problems;
        const auto imported = import_csv("t.csv", c.text, problems);
        EXPECT_TRUE(imported.refused);
        // Exactly one problem, even where the quote is also never closed: the import stops at the
        // length and reports nothing after it.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].line, c.row);
        EXPECT_EQ(problems[0].message.rfind(c.column + "holds more than 1000 characters", 0), 0u)
            << problems[0].message;
    }
    // Up to the limit a cell is read (and its problems, if any, named).
    std::vector<SourceError> problems;
    // A cell of exactly most_cell_bytes must still pass, so the limit itself is allowed.
    EXPECT_EQ(read_csv("t.csv", "1," + std::string(most_cell_bytes, 'B') + "\n", problems).size(),
              1u);
    EXPECT_TRUE(problems.empty());
}

TEST(QuestionSetImport, ProblemsNameTheirRows) {
    // The heading has six columns and no "decided"; the last case below adds a seventh cell to a
    // row and expects it to be read all the same.
    std::string csv = "round,category,value,phrase,clue,response\n";
    std::vector<std::string> rows;
    for (int part = 0; part < 2; ++part) {
        for (int c = 0; c < 6; ++c) {
            // Counting down puts the dearest clue first, so CAT 0's 500, 400 and 300 are rows 2, 3
            // and 4 under the heading.
            for (int r = 4; r >= 0; --r) {
                // The digits and letters make each clue and answer differ: part 0, category 0, r =
                // 4 gives CLUE 004, ANSWER AAE and the value (4 + 1) * 1 * 100 = 500. The
                // replacements below find their row by these texts.
                rows.push_back(std::to_string(part + 1) + ",CAT " + std::to_string(part * 6 + c) +
                               "," + std::to_string((r + 1) * (part + 1) * 100) + ",what is,CLUE " +
                               std::to_string(part) + std::to_string(c) + std::to_string(r) +
                               ",ANSWER " + letter(part) + letter(c) + letter(r));
            }
        }
    }
    // The final has no value, a clue with doubled quotes and an answer that begins in small
    // letters, all of which must pass without a problem.
    rows.push_back("final,POETS,,who was,\"HE WROTE \"\"KUBLA KHAN\"\"\",samuel taylor COLERIDGE");
    for (const auto& row : rows) csv += row + "\n";
    // Runs the whole path of an import: CSV to source, source to set, set through the checker. The
    // import's own problems already carry rows and stay in a list of their own, while those of the
    // parser and checker refer to the generated source; point_at_rows must turn them into rows
    // before the two lists are joined.
    const auto check = [](const std::string& text) {
        std::vector<SourceError> problems;
        const auto imported = import_csv("t.csv", text, problems);
        std::vector<SourceError> found;
        // A new index for each call, so the set of an earlier case cannot clash with this one.
        CrossSetIndex index;
        check_question_set(parse_question_set("t.csv", imported.source, found), index, found);
        point_at_rows(imported, "t.csv", found);
        problems.insert(problems.end(), found.begin(), found.end());
        return problems;
    };
    // The unchanged set must have no problems, otherwise a case below could be satisfied by one
    // that was there before.
    for (const auto& e : check(csv)) ADD_FAILURE() << e.line << ": " << e.message;

    // Changes the first match in a copy of the CSV, so every case has a single fault and starts
    // from the good set.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = csv;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        // The CSV row that the problem must name, with the heading as row 1.
        int row;
        std::string says;
    };
    // Row 2 holds CLUE 004 (CAT 0's 500), row 4 CLUE 002.
    const Case cases[] = {
        {replaced("CLUE 004,ANSWER AAE", "THIS ANSWER IS HERE,ANSWER AAE"), 2, "give-away"},
        {replaced("what is,CLUE 002", "what iz,CLUE 002"), 4, "not one of the 18"},
        {replaced("1,CAT 0,300", "3,CAT 0,300"), 4, "is not 1, 2 or final"},
        {replaced("1,CAT 0,300", "1,CAT 0,700"), 4, "comes next"},
        {replaced("CLUE 002,ANSWER AAC", "CLUE 002,pope JOHN PAUL ii"), 4, "small letters"},
        {replaced("CLUE 002,ANSWER AAC", "CLUE 002|,ANSWER AAC"), 4, "'|'"},
        {replaced("CLUE 002,ANSWER AAC", "CLUE 002,\"ANSWER\nAAC\""), 4, "line end"},
        {replaced("1,CAT 0,300", "1,\"CAT\n0\",300"), 4, "line end"},
        {replaced("1,CAT 0,300,what is,CLUE 002,ANSWER AAC", "1,CAT 0,300,what is"), 4,
         "the columns"},
        {replaced("1,CAT 0,300,what is,CLUE 002,ANSWER AAC",
                  "1,CAT 0,300,what is,CLUE 002,ANSWER AAC,tense"),
         4, "nothing to decide"},
    };
    for (const auto& c : cases) {
        const auto problems = check(c.text);
        // One bad cell can lead to further problems, such as a set that is no longer complete, so
        // it is enough that one of them has the right file, row and words.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const SourceError& e) {
            return e.path == "t.csv" && e.line == c.row &&
                   e.message.find(c.says) != std::string::npos;
        });
        // On failure the first problem found is printed too, if there is one, to show what was
        // reported instead.
        EXPECT_TRUE(named) << c.says
                           << (problems.empty() ? ""
                                                : "; first: " + std::to_string(problems[0].line) +
                                                      ": " + problems[0].message);
    }
}

}  // namespace
