/*
 * Turns the text of an art file into canvases, one line at a time. Each line goes through
 * Parser::take, which ignores it, stores a legend, opens a new grid or collects a pixel row. Rows
 * stay text until a blank line, a comment, a header or the end of the file makes finish_grid
 * convert them. The legend is shared by successive grids, so pending rows must be converted before
 * it changes. Problems end in fail, which leaves the process, so callers get no error value to
 * check.
 */
#include "art_file.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace zvart {

// std::exit does not unwind the stack, so the destructors of the callers' local objects do not
// run.
void fail(const std::string& message) {
    std::cerr << "zvart: " << message << "\n";
    std::exit(1);
}

namespace {

std::vector<std::string> split_words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool is_header(const std::string& line) {
    // A header is a lower-case keyword, a space and more; a row never holds a space.
    auto space = line.find(' ');
    // A word alone is a header only when it is "grid"; any other single word, even "legend", is
    // taken as a pixel row.
    if (space == std::string::npos) return line == "grid";
    for (std::size_t i = 0; i < space; ++i) {
        if (line[i] < 'a' || line[i] > 'z') return false;
    }
    return true;
}

struct Parser {
    std::string path;
    int line_no = 0;
    // Indexed by the character as an unsigned byte; -1 marks a character without a meaning. The
    // entries are int so that -1 stays distinct from clear_px, which is 255.
    int legend[256];
    ArtFile file;
    std::vector<std::string> rows;

    [[noreturn]] void error(const std::string& text) const {
        fail(path + ":" + std::to_string(line_no) + ": " + text);
    }

    void set_legend(const std::vector<std::string>& words) {
        // A legend replaces the previous one whole; characters it leaves out become unknown again.
        for (int& v : legend) v = -1;
        // The keyword counts as a word, so complete pairs give an odd number: "legend . 0 g 1" has
        // 5.
        if (words.size() % 2 != 1) error("legend wants pairs of character and value");
        for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
            if (words[i].size() != 1) error("legend key must be one character: " + words[i]);
            const std::string& v = words[i + 1];
            int value = v == "clear" ? clear_px : v == "stripe" ? stripe_px : -1;
            if (value < 0 && v.size() == 1 && v[0] >= '0' && v[0] <= '3') value = v[0] - '0';
            if (value < 0) error("legend value must be 0 to 3, clear or stripe: " + v);
            legend[static_cast<unsigned char>(words[i][0])] = value;
        }
    }

    // Does nothing when no rows are waiting, so it may be called at every possible end of a grid,
    // and a directive keeps its canvas width of 0.
    void finish_grid() {
        if (file.grids.empty() || rows.empty()) {
            rows.clear();
            return;
        }
        Grid& g = file.grids.back();
        if (g.canvas.w != 0) return;
        int width = static_cast<int>(rows[0].size());
        g.canvas = Canvas(width, static_cast<int>(rows.size()));
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (int x = 0; x < width; ++x) {
                g.canvas.set(
                    x, static_cast<int>(y),
                    static_cast<uint8_t>(
                        legend[static_cast<unsigned char>(rows[y][static_cast<std::size_t>(x)])]));
            }
        }
        rows.clear();
    }

    void add_row(const std::string& row) {
        // A width other than 0 means the last grid has been converted, so a row after a blank line
        // inside a picture stops here.
        if (file.grids.empty() || file.grids.back().canvas.w != 0)
            error("pixel row outside a grid");
        if (!rows.empty() && row.size() != rows[0].size()) {
            error("row is " + std::to_string(row.size()) + " pixels, the grid's first row " +
                  std::to_string(rows[0].size()));
        }
        // Checked on arrival so that the message names the row's own line, and so that finish_grid
        // never casts -1 to a byte, which would turn it into clear.
        for (char c : row) {
            if (legend[static_cast<unsigned char>(c)] < 0) {
                error(std::string("character '") + c + "' is not in the legend");
            }
        }
        rows.push_back(row);
    }

    void take(const std::string& raw) {
        ++line_no;
        std::string line = trim(raw);
        // Since this test comes first, a pixel row cannot begin with '#', even if the legend maps
        // that character.
        if (line.empty() || line[0] == '#') {
            finish_grid();
            return;
        }
        if (!is_header(line)) {
            add_row(line);
            return;
        }
        // Must come before set_legend: the waiting rows were checked against the current legend
        // and have to be converted with it.
        finish_grid();
        auto words = split_words(line);
        if (words[0] == "legend") {
            set_legend(words);
            return;
        }
        Grid g;
        g.keyword = words[0];
        g.words.assign(words.begin() + 1, words.end());
        g.line = line_no;
        file.grids.push_back(std::move(g));
    }
};

}  // namespace

// The reference points into `grids`, so it lasts only as long as this ArtFile and its list stay
// unchanged.
const Grid& ArtFile::find(const std::string& keyword, const std::string& name) const {
    for (const Grid& g : grids) {
        if (g.keyword == keyword && !g.words.empty() && g.words[0] == name) return g;
    }
    fail(path + ": no " + keyword + " named " + name);
}

const Canvas& ArtFile::canvas(const std::string& name) const {
    const Grid& g = find("grid", name);
    if (g.canvas.w == 0)
        fail(path + ":" + std::to_string(g.line) + ": grid " + name + " has no rows");
    return g.canvas;
}

ArtFile read_art_file(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path + ": cannot be read");
    Parser p;
    p.path = path;
    p.file.path = path;
    for (int& v : p.legend) v = -1;
    for (std::string line; std::getline(in, line);) p.take(line);
    // A last grid that runs up to the end of the file has no closing line, so its rows are still
    // waiting here.
    p.finish_grid();
    return p.file;
}

}  // namespace zvart
