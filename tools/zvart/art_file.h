// The text pixel-art files of data/art: one character a pixel.
//
//   # a comment
//   legend . 0  g 1  r 2  y 3  _ clear  : stripe
//   grid NAME [WORDS...]
//   ..gg..
//   .gyyg.
//
// A legend line maps characters to pixel values (0 to 3, `clear` or
// `stripe`); it holds for the grids after it. A grid starts with a header
// line (a keyword and its words; any keyword is accepted, the builders give
// them meaning) and takes the rows that follow, up to a blank line, a comment
// or the next header. All rows of a grid have the same length. A header
// with no rows is a directive: its canvas is empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "canvas.h"

namespace zvart {

struct Grid {
    std::string keyword;             // "grid", "glyph", "frame", ...
    std::vector<std::string> words;  // the rest of the header line
    Canvas canvas;
    int line = 0;  // where the header is, for messages
};

struct ArtFile {
    std::string path;
    std::vector<Grid> grids;

    // The first grid with this keyword and first word; stops the tool with a
    // message when there is none.
    const Grid& find(const std::string& keyword, const std::string& name) const;
    // A named grid's pixels; stops the tool when the grid has none.
    const Canvas& canvas(const std::string& name) const;
};

// Reads and parses a file; any problem stops the tool with FILE:LINE: text.
ArtFile read_art_file(const std::string& path);

// Stops the tool: the message goes to standard error, the status is 1.
[[noreturn]] void fail(const std::string& message);

}  // namespace zvart
