#include "pictures/offscreen_page.h"

#include <cstring>

#include "platform/platform.h"

uint8_t offscreen_page[offscreen_page_bytes];

void clear_page() { std::memset(offscreen_page, 0, sizeof offscreen_page); }

void show_page() { std::memcpy(platform::cga_memory(), offscreen_page, platform::cga_memory_bytes); }
