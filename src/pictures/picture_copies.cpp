// The copy primitives: raw pictures between memory, the off-screen page and
// the screen, and bytes in and out of the picture store.
#include <cstring>

#include "pictures/picture_store.h"
#include "platform/platform.h"

uint8_t picture_store[picture_store_bytes];

namespace {

constexpr int line_bytes = 80;
constexpr int bank_lines = 100;
constexpr std::size_t odd_bank = 0x2000;

// Calls visit(image byte, picture byte index) for each byte of the
// rectangle: h / 2 rows of each bank, the picture's even rows first. An odd
// y acts as y - 1; rows and bytes that fall outside the image are skipped.
template <typename Visit>
void each_rect_byte(uint8_t* image, int y, int x, int h, int w, Visit visit) {
    if (h <= 0 || w <= 0) return;
    const int first_row = y >> 1;
    const int rows = h / 2;
    for (int bank = 0; bank < 2; ++bank) {
        for (int i = 0; i < rows; ++i) {
            const int row = first_row + i;
            if (row < 0 || row >= bank_lines) continue;
            uint8_t* line =
                image + (bank ? odd_bank : 0) + static_cast<std::size_t>(row * line_bytes);
            const std::size_t pic_row = static_cast<std::size_t>((bank * rows + i) * w);
            for (int b = 0; b < w; ++b) {
                if (x + b >= 0 && x + b < line_bytes) visit(line[x + b], pic_row + b);
            }
        }
    }
}

void copy_to_image(uint8_t* image, int y, int x, int h, int w, const uint8_t* picture) {
    each_rect_byte(image, y, x, h, w, [&](uint8_t& at, std::size_t k) { at = picture[k]; });
}

// The bytes a picture of the store would take, or 0 when it would run past
// the store's end.
std::size_t store_span(std::size_t offset, int h, int w) {
    if (h <= 0 || w <= 0) return 0;
    const std::size_t bytes = static_cast<std::size_t>(h) * static_cast<std::size_t>(w);
    return offset <= picture_store_bytes && bytes <= picture_store_bytes - offset ? bytes : 0;
}

// n, cut short where the store ends.
std::size_t store_count(std::size_t offset, std::size_t n) {
    if (offset >= picture_store_bytes) return 0;
    return n < picture_store_bytes - offset ? n : picture_store_bytes - offset;
}

}  // namespace

void put_picture(int y, int x, int h, int w, const uint8_t* picture) {
    copy_to_image(platform::cga_memory(), y, x, h, w, picture);
}

void get_picture(int y, int x, int h, int w, uint8_t* picture) {
    each_rect_byte(platform::cga_memory(), y, x, h, w,
                   [&](uint8_t& at, std::size_t k) { picture[k] = at; });
}

void put_picture_page(int y, int x, int h, int w, const uint8_t* picture) {
    copy_to_image(offscreen_page, y, x, h, w, picture);
}

void put_store_picture(int y, int x, int h, int w, std::size_t store_offset) {
    if (store_span(store_offset, h, w) == 0) return;
    put_picture_page(y, x, h, w, picture_store + store_offset);
}

void to_store(const uint8_t* memory, std::size_t store_offset, std::size_t n) {
    const std::size_t count = store_count(store_offset, n);
    if (count > 0) std::memmove(picture_store + store_offset, memory, count);
}

void from_store(std::size_t store_offset, uint8_t* memory, std::size_t n) {
    const std::size_t count = store_count(store_offset, n);
    if (count > 0) std::memmove(memory, picture_store + store_offset, count);
}
