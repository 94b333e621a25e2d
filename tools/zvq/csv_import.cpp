#include "csv_import.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "checks.h"
#include "questions/question_data.h"

namespace {

// Words a board label can do without.
constexpr const char* small_words[] = {"THE", "A",  "AN",  "OF",   "AND",  "&",  "IN", "ON",
                                       "AT",  "TO", "FOR", "FROM", "WITH", "BY", "OR"};

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

std::vector<std::string> words_of(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string line;
    for (std::size_t k = from; k < to; ++k) line += (k == from ? "" : " ") + words[k];
    return line;
}

// The words as a one- or two-line label that fits, the most even split
// first; "" when none does.
std::string fitting_label(const std::vector<std::string>& words) {
    if (words.empty()) return "";
    const std::string one = joined(words, 0, words.size());
    if (board_label_line_fits(one)) return one;
    std::string best;
    std::size_t best_longer = 0;
    for (std::size_t cut = 1; cut < words.size(); ++cut) {
        const std::string top = joined(words, 0, cut), bottom = joined(words, cut, words.size());
        if (!board_label_line_fits(top) || !board_label_line_fits(bottom)) continue;
        const std::size_t longer = std::max(top.size(), bottom.size());
        if (best.empty() || longer < best_longer) {
            best = top + ">" + bottom;
            best_longer = longer;
        }
    }
    return best;
}

// More characters than a board label line ever holds (each is at least
// six pixels wide in a column of 48).
constexpr std::size_t label_line_most = 8;

// The longest beginning of `word` that fits a line with a full stop after it.
std::string shortened(const std::string& word) {
    if (board_label_line_fits(word)) return word;
    for (std::size_t n = std::min(word.size(), label_line_most + 1); n > 1; --n) {
        const std::string cut = word.substr(0, n - 1) + ".";
        if (board_label_line_fits(cut)) return cut;
    }
    return word.substr(0, 1);
}

std::string derived_label(const std::string& name) {
    const auto all = words_of(name);
    if (all.empty()) return name;
    std::vector<std::string> significant;
    for (const auto& w : all) {
        if (std::find(std::begin(small_words), std::end(small_words), upper(w)) ==
            std::end(small_words)) {
            significant.push_back(w);
        }
    }
    if (significant.empty()) significant = all;
    // The whole name, then without its small words, then two neighbouring
    // words, the last first (in English the last word is usually the noun
    // that says what the category is about).
    std::vector<std::vector<std::string>> tries = {all, significant};
    for (std::size_t k = significant.size(); k >= 2; --k) {
        tries.push_back({significant[k - 2], significant[k - 1]});
    }
    for (const auto& words : tries) {
        const std::string label = fitting_label(words);
        if (!label.empty()) return label;
    }
    // Words too long for a line: the last two (or the one), cut short.
    const std::size_t n = significant.size();
    if (n == 1) return shortened(significant[0]);
    return shortened(significant[n - 2]) + ">" + shortened(significant[n - 1]);
}

}  // namespace

std::vector<CsvRecord> read_csv(const std::string& path, const std::string& text,
                                std::vector<SourceError>& errors, bool* stopped) {
    std::vector<CsvRecord> records;
    CsvRecord record{1, {}};
    std::string field;
    int row = 1;
    bool quoted = false;
    const auto end_field = [&] {
        record.fields.push_back(field);
        field.clear();
    };
    // Called with `row` already on the next line.
    const auto end_record = [&] {
        end_field();
        const bool blank = std::all_of(record.fields.begin(), record.fields.end(),
                                       [](const std::string& f) { return trim(f).empty(); });
        if (!blank) records.push_back(record);
        record = {row, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool crlf = ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (quoted) {
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else if (!crlf) {
                field += ch;  // a line end inside a cell stays in its row
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            end_field();
        } else if (ch == '\n' || ch == '\r') {
            if (crlf) ++i;
            ++row;
            end_record();
        } else {
            field += ch;
        }
        // Looked at after each character, so the last cell of a file
        // without a final line end is measured too.
        if (field.size() > most_cell_bytes) {
            errors.push_back({path, record.row,
                              "column " + std::to_string(record.fields.size() + 1) +
                                  " holds more than " + std::to_string(most_cell_bytes) +
                                  " characters, more than any field could (a clue holds " +
                                  std::to_string(clue_bytes - 1) + ")"});
            if (stopped != nullptr) *stopped = true;
            return {};
        }
    }
    if (quoted) errors.push_back({path, record.row, "a quoted field is not closed"});
    if (!field.empty() || !record.fields.empty()) end_record();
    return records;
}

std::string category_with_label(const std::string& name) {
    if (name.find('~') != std::string::npos) return name;
    std::string long_name = name;
    std::replace(long_name.begin(), long_name.end(), '>', ' ');
    const std::string label = name.find('>') != std::string::npos ? name : derived_label(long_name);
    std::string as_header = label;
    std::replace(as_header.begin(), as_header.end(), '>', ' ');
    return as_header == long_name ? label : label + "~" + long_name;
}

namespace {

constexpr std::size_t csv_columns = 6;  // round, category, value, phrase, clue, response
constexpr std::size_t clue_column = 4;

struct ImportedClue {
    int row;
    int value;  // for the order of the rows; 0 in the final
    std::string line;
};

struct ImportedCategory {
    int row;
    std::string name;
    std::vector<ImportedClue> clues;
};

struct Importer {
    const std::string& path;
    std::vector<SourceError>& errors;
    std::vector<ImportedCategory> parts[3];

    void error(int row, const std::string& message) { errors.push_back({path, row, message}); }

    // A line end inside the clue's cell starts a new line on the screen.
    static std::string clue_cell(const std::string& cell) {
        std::string clue;
        std::istringstream in(cell);
        for (std::string line; std::getline(in, line);) {
            line = trim(line);
            if (!line.empty()) clue += (clue.empty() ? "" : ">") + line;
        }
        return clue;
    }

    // A row's cells, or an error for the row and an empty list.
    std::vector<std::string> cells_of(const CsvRecord& r) {
        std::vector<std::string> f;
        for (const auto& cell : r.fields) f.push_back(trim(cell));
        if (f.size() < csv_columns) {
            error(r.row,
                  "a row has the columns round, category, value, phrase, clue, response (and, "
                  "if needed, decided)");
            return {};
        }
        for (std::size_t k = csv_columns + 1; k < f.size(); ++k) {
            if (!f[k].empty()) {
                error(r.row, "a row has at most seven columns");
                return {};
            }
        }
        for (std::size_t k = 0; k < f.size(); ++k) {
            if (f[k].find('|') != std::string::npos) {
                error(r.row, "character '|' is not in the alphabet");
                return {};
            }
            // A source line holds one row: a line end anywhere but in the
            // clue would start a line of its own and shift every row after.
            if (k != clue_column && f[k].find_first_of("\r\n") != std::string::npos) {
                error(r.row, "a line end inside a cell other than the clue");
                return {};
            }
        }
        return f;
    }

    void add(const CsvRecord& r) {
        const auto f = cells_of(r);
        if (f.empty()) return;
        const std::string round = lower(f[0]);
        const int part = round == "1" ? 0 : round == "2" ? 1 : round == "final" ? 2 : -1;
        if (part < 0) return error(r.row, "round '" + f[0] + "' is not 1, 2 or final");
        if (f[1].empty()) return error(r.row, "a row without its category");
        auto& categories = parts[part];
        auto it = std::find_if(categories.begin(), categories.end(),
                               [&](const ImportedCategory& c) { return c.name == f[1]; });
        if (it == categories.end()) it = categories.insert(categories.end(), {r.row, f[1], {}});
        std::string value = f[2];
        if (part == 2 && value.empty()) value = "final";
        std::string line =
            value + " | " + upper(f[3]) + " | " + clue_cell(r.fields[clue_column]) + " | " + f[5];
        if (f.size() > csv_columns && !f[csv_columns].empty()) {
            const std::string& mark = f[csv_columns];
            line += " | " + (mark.rfind("decided", 0) == 0 ? mark : "decided " + mark);
        }
        it->clues.push_back({r.row, std::atoi(value.c_str()), line});
    }
};

}  // namespace

ImportedSet import_csv(const std::string& path, const std::string& text,
                       std::vector<SourceError>& errors) {
    ImportedSet set;
    auto records = read_csv(path, text, errors, &set.refused);
    if (set.refused) return set;
    if (!records.empty() && !records[0].fields.empty() &&
        lower(trim(records[0].fields[0])) == "round") {
        records.erase(records.begin());  // the heading row
    }
    Importer importer{path, errors, {}};
    for (const auto& r : records) importer.add(r);

    const auto emit = [&](const std::string& line, int row) {
        set.source += line + "\n";
        set.row_of_line.push_back(row);
    };
    set.row_of_line.push_back(0);  // lines count from 1
    const std::string name = path.substr(path.find_last_of('/') + 1);
    emit("# Imported from " + name + " by zvq import: change the spreadsheet and import again.", 0);
    const char* headings[3] = {"round 1", "round 2", "final"};
    for (int part = 0; part < 3; ++part) {
        emit(headings[part], 0);
        for (auto& category : importer.parts[part]) {
            std::stable_sort(
                category.clues.begin(), category.clues.end(),
                [](const ImportedClue& a, const ImportedClue& b) { return a.value < b.value; });
            const int row = category.clues.empty() ? category.row : category.clues[0].row;
            emit("category " + (part == 2 ? category.name : category_with_label(category.name)),
                 row);
            for (const auto& clue : category.clues) emit(clue.line, clue.row);
        }
    }
    return set;
}

void point_at_rows(const ImportedSet& set, const std::string& csv_path,
                   std::vector<SourceError>& problems) {
    for (auto& p : problems) {
        const auto line = static_cast<std::size_t>(p.line);
        p.path = csv_path;
        p.line = p.line > 0 && line < set.row_of_line.size() ? set.row_of_line[line] : 0;
    }
}
