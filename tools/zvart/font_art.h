// Glyph grids of the font art: `glyph C` names a glyph by its character, or
// by its code when the word is longer than one character (`glyph 127`);
// `glyph space` is the space.
#pragma once

#include "art_file.h"

namespace zvart {

const Canvas& glyph_grid(const ArtFile& art, int code);
// The columns that hold ink (pixels 1 to 3): first and last, or -1, -1.
void ink_columns(const Canvas& glyph, int* first, int* last);

}  // namespace zvart
