/*
 * Keeps pictures in rows and composes them in two passes: it measures every row first, since the
 * canvas needs its full size before anything is drawn, then places the pictures top-aligned.
 */
#include "sheet.h"

#include <algorithm>

namespace zvart {

void Sheet::add(const Canvas& picture) {
    // Without this a first picture added before new_row would have no row to go into.
    if (rows_.empty()) new_row();
    rows_.back().push_back(picture);
}

Canvas Sheet::compose() const {
    int width = 0, height = gap_;
    for (const auto& row : rows_) {
        int w = gap_, h = 0;
        for (const Canvas& c : row) {
            w += c.w + gap_;
            h = std::max(h, c.h);
        }
        width = std::max(width, w);
        height += h + gap_;
    }
    Canvas out(width, height, clear_px);
    int y = gap_;
    for (const auto& row : rows_) {
        int x = gap_, h = 0;
        for (const Canvas& c : row) {
            out.blit(c, x, y);
            x += c.w + gap_;
            h = std::max(h, c.h);
        }
        y += h + gap_;
    }
    return out;
}

}  // namespace zvart
