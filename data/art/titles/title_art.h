// What the title pictures share: their colours, the display letters
// (letters.art doubled, with a red depth and a green rim), the ornaments of
// ornaments.art, small print in the game font, and the lit frame.
//
// Colour setting (4, 0, 16): 0 black, 1 light green, 2 light red, 3 yellow.
#pragma once

#include <string>

#include "art_build.h"

namespace zvart::titles {

inline constexpr uint8_t black = 0, green = 1, red = 2, yellow = 3;

struct TitleArt {
    const ArtFile& letters;
    const ArtFile& ornaments;
    const ArtFile& print;  // game font 0
};

// A word in display letters, on clear pixels.
Canvas display_word(const TitleArt& art, const std::string& text, int depth);
// The word centred across the picture with its top at y.
void centre_word(Canvas& c, const TitleArt& art, const std::string& text, int y, int depth);
// A line of the game font centred across the picture, its top at y.
void caption(Canvas& c, const TitleArt& art, const std::string& text, int y, uint8_t colour);
void title_frame(Canvas& c, const TitleArt& art);

// Each picture, in its own file.
Canvas logo(const TitleArt& art);
Canvas double_round(const TitleArt& art);
Canvas bonus_wager(const TitleArt& art);
Canvas final_round(const TitleArt& art);
Canvas champions_heading(const TitleArt& art);

}  // namespace zvart::titles
