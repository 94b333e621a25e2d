// The podium, the first 2,016 bytes of zg1.dat: 28 bytes x 72 lines
// (112 x 72 pixels), drawn three times side by side 104 pixels apart, each
// over the one before, so its outer 8 pixels on either side stay black.
//
// Colour setting (4, 0, 16): 0 black, 1 light green, 2 light red, 3 yellow.
// The game writes into two places of it and captures them again:
//   score strip  pixels 32 to 79, lines 2 to 9   (yellow figures on black)
//   name plate   pixels 24 to 87, lines 16 to 39 (the name in red, or black
//                on a monochrome display; it flashes by XOR 0xAA, which turns
//                its yellow green and its red black)
#include "builders.h"

namespace zvart {

namespace {

constexpr uint8_t black = 0, green = 1, red = 2, yellow = 3;

// The desk: red, lit from the left, with a yellow edge along its top.
void desk(Canvas& c) {
    c.fill(16, 0, 80, 64, red);
    c.hline(14, 0, 84, yellow);
    c.hline(14, 1, 84, red);
    c.vline(14, 1, 1, yellow);
    c.vline(97, 1, 1, black);
    c.vline(17, 2, 62, yellow);
    for (int y = 2; y < 64; y += 2) c.set(94, y, black);
    c.vline(95, 2, 62, black);
    c.hline(18, 13, 76, yellow);
}

// The score display: a black window in a yellow frame.
void score_window(Canvas& c) {
    c.frame(30, 1, 52, 11, black);
    c.frame(31, 1, 50, 10, yellow);
    c.fill(32, 2, 48, 8, black);
    c.hline(32, 11, 50, black);
}

// The name plate: a yellow plate with a red rule inside its edge and black
// corners, so that the flash shows as a green plate with a black rule.
void name_plate(Canvas& c) {
    c.fill(24, 16, 64, 24, yellow);
    c.frame(25, 17, 62, 22, red);
    for (int x : {24, 87}) {
        for (int y : {16, 39}) c.set(x, y, black);
    }
    c.hline(25, 40, 64, black);
    c.vline(88, 17, 24, black);
}

// The front: a black panel with a row of green lamps and yellow studs.
void front_panel(Canvas& c) {
    c.fill(24, 44, 64, 18, black);
    c.frame(23, 43, 66, 20, yellow);
    for (int k = 0; k < 7; ++k) {
        int x = 28 + 9 * k;
        c.fill(x, 47, 5, 11, green);
        c.vline(x, 47, 11, yellow);
        c.hline(x, 47, 5, yellow);
        c.vline(x + 4, 48, 10, black);
        c.set(x + 4, 47, green);
    }
    for (int x : {20, 91}) {
        c.set(x, 46, yellow);
        c.set(x, 59, yellow);
    }
}

// The plinth, a little wider than the desk.
void plinth(Canvas& c) {
    c.hline(12, 64, 88, yellow);
    c.fill(12, 65, 88, 5, red);
    c.vline(12, 65, 5, yellow);
    c.vline(99, 65, 5, black);
    c.hline(12, 70, 88, black);
    for (int x = 14; x < 98; x += 4) c.set(x, 67, black);
}

}  // namespace

Canvas podium_picture(ArtBuild&) {
    Canvas c(112, 72, black);
    desk(c);
    score_window(c);
    name_plate(c);
    front_panel(c);
    plinth(c);
    return c;
}

}  // namespace zvart
