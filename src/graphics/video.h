// Video modes and drawing straight into CGA screen memory.
//
// Modes 4 and 5: 320 x 200, 2 bits a pixel, 80 bytes a row, even rows from
// offset 0 and odd rows from 0x2000, the leftmost pixel of a byte in bits
// 7-6. Mode 6: 640 x 200 with the same banks, 1 bit a pixel, bit 7 leftmost.
// The drawing operations use the 2-bit layout in modes up to 5 and the 1-bit
// layout above. Nothing is clipped to the screen, but a pixel that would fall
// outside the 16 KB of screen memory is dropped.
#pragma once

#include <cstdint>

// The mode number of the last successful set_video_mode; 0 until the first.
extern int current_video_mode;

// Binds the drawing routines to the screen memory; called once at start-up,
// before the first set_video_mode.
void graphics_init();
// Selects a video mode through the video BIOS (text 3 or CGA graphics 4 with
// a palette 0/1 and a background/intensity byte, among others); 0 when the
// BIOS was asked to set the mode, -1 for a mode number it has no case for.
int set_video_mode(int mode, int palette, int background);
// current_video_mode, or the BIOS's mode while that is still 0.
int get_video_mode();

// One pixel set to `colour` (0..3; 0..1 in mode 6).
void plot_pixel(int x, int y, int colour);
// Every pixel with x1 <= x <= x2 and y1 <= y <= y2 set to `colour`; 0.
int fill_rect(int x1, int y1, int x2, int y2, int colour);
// fill_rect(x, y, x + w, y + h, colour): w + 1 by h + 1 pixels; 0.
int fill_box(int x, int y, int w, int h, int colour);

// ---- Testing only ---------------------------------------------------------------

// Back to the state at program start: no mode set yet.
void reset_video_state();
