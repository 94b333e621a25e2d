// SET font files: a 344-byte header of which a few bytes are the metrics and
// a width table by character code, then the glyph data, unscrambled, to the
// end of the file.
#include <array>

#include "graphics/font_loaders.h"

namespace {

// Where the metrics lie in a SET header; each is one byte.
constexpr std::size_t set_ascent_plus_one = 15;
constexpr std::size_t set_glyph_count = 16;
constexpr std::size_t set_first_glyph = 17;
constexpr std::size_t set_proportional = 18;
constexpr std::size_t set_cell_width = 19;
constexpr std::size_t set_height = 20;
constexpr std::size_t set_row_bytes = 21;
constexpr std::size_t set_space_width = 22;
constexpr std::size_t set_char_gap = 23;
constexpr std::size_t set_line_gap = 24;
// The width of character code c is at this offset + c - 32 (codes 32..126).
constexpr std::size_t set_widths = 249;

using SetHeader = std::array<uint8_t, set_header_bytes>;

int8_t s8(const SetHeader& h, std::size_t at) {
    return static_cast<int8_t>(h[at]);
}

void take_metrics(FontSlot& slot, const SetHeader& h) {
    slot.ascent = static_cast<int8_t>(h[set_ascent_plus_one] - 1);
    slot.glyph_count = s8(h, set_glyph_count);
    slot.first_glyph = s8(h, set_first_glyph);
    slot.proportional = h[set_proportional];
    slot.cell_width = s8(h, set_cell_width);
    slot.height = s8(h, set_height);
    slot.row_bytes = h[set_row_bytes];
    slot.glyph_bytes = static_cast<uint16_t>(slot.height * slot.row_bytes);
    slot.space_width = s8(h, set_space_width);
    slot.char_gap = s8(h, set_char_gap);
    slot.line_gap = s8(h, set_line_gap);
}

// The widths of the font's glyphs, from the table by character code; a
// glyph whose code lies outside the table keeps width 0.
void take_widths(FontSlot& slot, const SetHeader& h) {
    slot.widths.fill(0);
    for (int g = 0; g < slot.glyph_count && g < static_cast<int>(font_widths_count); ++g) {
        int at = static_cast<int>(set_widths) + slot.first_glyph + g;
        if (at >= 0 && at < static_cast<int>(h.size())) {
            slot.widths[static_cast<std::size_t>(g)] = s8(h, static_cast<std::size_t>(at));
        }
    }
}

}  // namespace

int load_set_font(FontSlot& slot, FontInput& input) {
    SetHeader header{};
    if (input.read(header.data(), header.size()) != static_cast<long>(header.size())) {
        return font_header_unreadable;
    }
    take_metrics(slot, header);
    take_widths(slot, header);
    // The data size as a 16-bit count, as the font's format has it.
    std::size_t bytes =
        static_cast<std::size_t>(input.size() - static_cast<long>(set_header_bytes)) & 0xFFFF;
    if (bytes == 0 || !attach_glyph_memory(slot, bytes)) return font_no_glyph_memory;
    if (input.seek(static_cast<long>(set_header_bytes)) != 0) {
        return font_seek_failed;
    }
    if (input.read(slot.glyphs.get(), bytes) != static_cast<long>(bytes)) {
        return font_data_unreadable;
    }
    return font_loaded;
}
