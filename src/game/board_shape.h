// The board of a round: six categories of five clues, row 0 the cheapest.
#pragma once

inline constexpr int category_count = 6;
inline constexpr int row_count = 5;
