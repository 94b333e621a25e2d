// Lays pictures out in rows on a neutral paper, for the PNG renders.
#pragma once

#include <vector>

#include "canvas.h"

namespace zvart {

class Sheet {
 public:
    explicit Sheet(int gap = 4) : gap_(gap) {}
    // Starts a new row below the last.
    void new_row() { rows_.emplace_back(); }
    void add(const Canvas& picture);
    Canvas compose() const;

 private:
    int gap_;
    std::vector<std::vector<Canvas>> rows_;
};

}  // namespace zvart
