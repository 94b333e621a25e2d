// The off-screen page: a full screen image in the screen's own memory layout
// (even lines from 0, odd lines from 0x2000), into which text and pictures
// are composed before they are copied to the screen. It also serves as the
// read buffer of the question file and of most picture files.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t offscreen_page_bytes = 16390;
// The part of the page that holds the screen image: both banks of 100 lines
// (the second bank ends 8192 + 8000 bytes in).
inline constexpr std::size_t page_image_bytes = 16192;
extern uint8_t offscreen_page[offscreen_page_bytes];

// The screen image (the first page_image_bytes bytes) becomes 0.
void clear_page();
// Every byte of the page becomes 0, the 6 bytes past the image included.
void clear_whole_page();
// Copies the screen image to the screen; with `select_mode` set, first
// selects mode 4, palette 0, colour value 16 (which also clears the screen).
void show_page(int select_mode);
