// The board screen: six category headers with their labels, thirty clue
// boxes with the values not yet played, and the menu strip across the
// bottom (categories, then the chosen column's values, then the question
// phrases); and the chosen value in big figures.
//
// Every piece comes from the round's board parts and big figures in the
// picture store; the labels are drawn with the category font.
#pragma once

#include "questions/question_data.h"

// Where a value's big figures go, per round and row: the byte column of the
// dollar sign, the big-figure picture of the leading figure, and how many
// zeros follow it.
struct ValueFigures {
    int dollar_column;
    int leading_figure;
    int zeros;
};
extern const ValueFigures value_figures[2][5];

// Composes and shows the board at the start of a round, draws the labels of
// `names` (the round's six category names), and keeps the label band and
// the labelled category menu in the store for the rest of the round.
void draw_board(const char (*names)[category_bytes]);
// Composes the board in the off-screen page with the played clues and the
// finished categories blanked; does not show it.
void redraw_board();
// The board's colours (mode 4, palette 1, colour value 17), then the page.
void show_board_page();
// Blinks category c's menu entry, inverts its column and puts up the value
// menu with the played rows covered.
void highlight_category(int c);
// Blinks row r's value entry, shows the value in big figures with the rising
// sweep, then blanks the screen.
void show_chosen_value(int r);
// The value of row r in the current round, in big figures on a cleared page.
void show_big_value(int r);
void show_phrase_menu();

// ---- Category labels ---------------------------------------------------------------

// How one line of a category label is laid out in its column: where its
// first glyph goes, the gap between glyphs, and the extra pixels the wide
// letters ("T", "M", "N", "Y") may still take.
struct LabelLine {
    int x;       // on the board; the bottom menu's copy is one pixel further left
    int gap;     // pixels between two 6-pixel glyphs
    int budget;  // extra pixels for wide letters
};

// The character that ends a label line: ">" (a second line follows), "~"
// (the rest of the name is for the clue screen) or the end.
bool ends_label_line(char ch);
// Lays out the label line that starts at `line` (up to its end character)
// in column c (0..5).
LabelLine measure_label_line(const char* line, int c);
// The x of each glyph of that line, first to last, into `xs` (at most
// `capacity`); returns how many glyphs the line has.
int label_glyph_positions(const char* line, int c, int* xs, int capacity);
// The label's second line: the text after its first ">" when that comes
// before any "~", else null (a one-line label).
const char* label_second_line(const char* name);
