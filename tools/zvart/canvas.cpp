/*
 * Drawing and copying on a grid of pixel values stored line by line. Drawing drops whatever falls
 * outside the canvas and reading there gives clear, so shapes, blits and crops may hang over an
 * edge. The functions that return a canvas leave their source as it was. Stripe pixels travel
 * through copies unchanged until resolve_stripes gives them a colour.
 */
#include "canvas.h"

#include <algorithm>

namespace zvart {

Canvas::Canvas(int width, int height, uint8_t fill_value)
    : w(width), h(height), px(static_cast<std::size_t>(width * height), fill_value) {}

void Canvas::set(int x, int y, uint8_t value) {
    if (inside(x, y)) px[idx(x, y)] = value;
}

void Canvas::fill(int x, int y, int width, int height, uint8_t value) {
    // Clipping the bounds first keeps idx in range: x = -2 with width 5 fills columns 0 to 2, and
    // a width or height of 0 or less draws nothing.
    for (int j = std::max(0, y); j < std::min(h, y + height); ++j) {
        for (int i = std::max(0, x); i < std::min(w, x + width); ++i) px[idx(i, j)] = value;
    }
}

void Canvas::frame(int x, int y, int width, int height, uint8_t value) {
    hline(x, y, width, value);
    hline(x, y + height - 1, width, value);
    vline(x, y, height, value);
    vline(x + width - 1, y, height, value);
}

void Canvas::blit(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.h; ++j) {
        for (int i = 0; i < src.w; ++i) {
            uint8_t v = src.at(i, j);
            if (v != clear_px) set(x + i, y + j, v);
        }
    }
}

void Canvas::recolour(uint8_t from, uint8_t to) {
    std::replace(px.begin(), px.end(), from, to);
}

// The result has the size asked for even where the area leaves this canvas; those pixels come out
// clear.
Canvas Canvas::crop(int x, int y, int width, int height) const {
    Canvas out(width, height, clear_px);
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) out.set(i, j, at(x + i, y + j));
    }
    return out;
}

void Canvas::resolve_stripes(int origin_x) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // With origin_x 3, column 0 lands on 3 and becomes 1, and column 1 lands on 4 and
            // becomes 0. An odd negative sum leaves remainder -1, which also gives 1.
            if (px[idx(i, j)] == stripe_px) px[idx(i, j)] = ((origin_x + i) % 2 == 0) ? 0 : 1;
        }
    }
}

Canvas flip_horizontal(const Canvas& src) {
    Canvas out(src.w, src.h);
    for (int j = 0; j < src.h; ++j) {
        for (int i = 0; i < src.w; ++i) out.set(src.w - 1 - i, j, src.at(i, j));
    }
    return out;
}

Canvas scale2x(const Canvas& src) {
    Canvas out(src.w * 2, src.h * 2);
    // Neighbours beyond the edge repeat the border pixel; plain at() would return clear and change
    // the corners along the edges.
    auto p = [&](int x, int y) {
        return src.at(std::clamp(x, 0, src.w - 1), std::clamp(y, 0, src.h - 1));
    };
    for (int y = 0; y < src.h; ++y) {
        for (int x = 0; x < src.w; ++x) {
            uint8_t e = p(x, y), a = p(x, y - 1), b = p(x + 1, y), c = p(x - 1, y), d = p(x, y + 1);
            uint8_t e0 = e, e1 = e, e2 = e, e3 = e;
            // Here a is above, b right, c left and d below. A corner takes the colour of its two
            // adjacent neighbours when they agree and the other sides differ: a = c = 1 with b = d
            // = e = 0 makes only the top left pixel 1.
            if (c == a && c != d && a != b) e0 = a;
            if (a == b && a != c && b != d) e1 = b;
            if (d == c && d != b && c != a) e2 = c;
            if (b == d && b != a && d != c) e3 = d;
            out.set(2 * x, 2 * y, e0);
            out.set(2 * x + 1, 2 * y, e1);
            out.set(2 * x, 2 * y + 1, e2);
            out.set(2 * x + 1, 2 * y + 1, e3);
        }
    }
    return out;
}

// The result holds only the outline, with the shape itself left clear. It has the mask's size, so
// a shape touching the edge gets no outline beyond it.
Canvas outline(const Canvas& mask, uint8_t value, bool diagonal) {
    Canvas out(mask.w, mask.h, clear_px);
    for (int y = 0; y < mask.h; ++y) {
        for (int x = 0; x < mask.w; ++x) {
            if (mask.at(x, y) != clear_px) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
                    uint8_t v = mask.at(x + dx, y + dy);
                    near = v != clear_px;
                }
            }
            if (near) out.set(x, y, value);
        }
    }
    return out;
}

}  // namespace zvart
