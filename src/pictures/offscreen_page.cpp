/*
 * Holds the page buffer, blanks it and copies its image to the screen.
 */
#include "pictures/offscreen_page.h"

#include <cstring>

#include "graphics/video.h"
#include "platform/platform.h"

uint8_t offscreen_page[offscreen_page_bytes];

void clear_page() {
    std::memset(offscreen_page, 0, page_image_bytes);
}

void clear_whole_page() {
    std::memset(offscreen_page, 0, sizeof offscreen_page);
}

void show_page(int select_mode) {
    // Selecting the mode clears the screen, so it must come before the copy.
    if (select_mode) set_video_mode(4, 0, 16);
    std::memcpy(platform::cga_memory(), offscreen_page, page_image_bytes);
}
