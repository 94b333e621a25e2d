// Breaking a clue into the lines of the clue screen, for a writer who leaves
// the `>` out.
#pragma once

#include <string>

// How many clue lines the clue screen has room for: from its first baseline
// down to the responder's name drawn under the clue.
extern const int clue_screen_lines;

// `clue` with `>` in place of the spaces where its lines break: the fewest
// lines that fit the 320-pixel screen, and of those the break whose widest
// line is narrowest, then the most even one. A clue that already holds a `>`
// was broken by hand and is returned as it is; so is one with a word too
// wide for any line (the checker names it).
std::string break_clue(const std::string& clue);
