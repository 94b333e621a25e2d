// A question set from a spreadsheet: one row a clue, in the columns round,
// category, value, phrase, clue, response (and an optional seventh, the
// line's `decided` mark), as RFC 4180 CSV. It becomes a `.zq` source, with
// each category's board label made from its name.
#pragma once

#include <string>
#include <vector>

#include "set_source.h"

struct ImportedSet {
    bool refused = false;          // the CSV could not be read through (the problem says why)
    std::string source;            // the .zq text
    std::vector<int> row_of_line;  // the CSV row of each source line (1-based; 0: none)
};

// One CSV record and its row as a spreadsheet numbers rows (the first is
// 1; a line end inside a quoted cell does not start a row).
struct CsvRecord {
    int row;
    std::vector<std::string> fields;
};

// RFC 4180: fields split by commas, quoted with '"' ("" inside a quoted
// field is one '"'), records ended by CRLF or LF; a quoted field may hold
// line ends. An unclosed quote is added to `errors`. A cell longer than
// most_cell_bytes, more than any field could hold, stops the reading there:
// its row and column are added to `errors`, no record is returned and
// `*stopped` becomes true.
inline constexpr std::size_t most_cell_bytes = 1000;
std::vector<CsvRecord> read_csv(const std::string& path, const std::string& text,
                                std::vector<SourceError>& errors, bool* stopped = nullptr);

// A category name for the source: a name with `~` is taken as written
// (label~long name); otherwise the board label is made from the name's words
// so that each of its one or two lines fits its column, and the name follows
// it after `~` when they differ.
std::string category_with_label(const std::string& name);

// The set's source; problems with the rows themselves (a wrong round, too
// few columns) are added to `errors` with their row.
ImportedSet import_csv(const std::string& path, const std::string& text,
                       std::vector<SourceError>& errors);

// Points problems found in the imported source at the CSV's rows instead.
void point_at_rows(const ImportedSet& set, const std::string& csv_path,
                   std::vector<SourceError>& problems);
