// The off-screen page: a full screen image in the screen's own memory layout
// (even lines from 0, odd lines from 0x2000), into which text and pictures
// are composed before they are copied to the screen. It also serves as the
// read buffer of the question file and of most picture files.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t offscreen_page_bytes = 16390;
extern uint8_t offscreen_page[offscreen_page_bytes];

// Every byte of the page becomes 0.
void clear_page();
// The page's 16 KB screen image is copied to the screen.
void show_page();
