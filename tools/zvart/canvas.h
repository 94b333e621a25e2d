// A picture being drawn: a grid of CGA pixel values 0 to 3, with two extra
// values that only exist while pictures are composed: `clear` (leave what is
// below when blitted) and `stripe` (the podium backdrop's pinstripes, black on
// even columns and colour 1 on odd ones, decided by the final position).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zvart {

inline constexpr uint8_t clear_px = 0xFF;
inline constexpr uint8_t stripe_px = 0xFE;

struct Canvas {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px;

    Canvas() = default;
    Canvas(int width, int height, uint8_t fill = 0);

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    uint8_t at(int x, int y) const { return inside(x, y) ? px[idx(x, y)] : clear_px; }
    void set(int x, int y, uint8_t value);

    // Filled and outlined rectangles, clipped to the canvas.
    void fill(int x, int y, int width, int height, uint8_t value);
    void frame(int x, int y, int width, int height, uint8_t value);
    void hline(int x, int y, int length, uint8_t value) { fill(x, y, length, 1, value); }
    void vline(int x, int y, int length, uint8_t value) { fill(x, y, 1, length, value); }
    // Draws `src` with its corner at (x, y); its clear pixels leave this
    // canvas alone.
    void blit(const Canvas& src, int x, int y);
    // Replaces every pixel of value `from` by `to`.
    void recolour(uint8_t from, uint8_t to);
    Canvas crop(int x, int y, int width, int height) const;
    // Stripe pixels become their colour, taking (origin_x + x) as the column.
    void resolve_stripes(int origin_x);

 private:
    std::size_t idx(int x, int y) const { return static_cast<std::size_t>(y * w + x); }
};

// Mirror image, left to right.
Canvas flip_horizontal(const Canvas& src);
// Doubles a picture with the EPX rule (diagonals stay smooth).
Canvas scale2x(const Canvas& src);
// The pixels of `mask` that are not clear, grown by one pixel in the four
// (or eight) directions, painted `value` where `mask` is clear.
Canvas outline(const Canvas& mask, uint8_t value, bool diagonal);

}  // namespace zvart
