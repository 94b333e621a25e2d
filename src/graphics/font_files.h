// The library's bitmap fonts: eight numbered slots, the font file formats
// that fill them (ESI, SET, FYI, chosen by the file name's ending, plus the
// built-in "IBMROM"), and the game's start-up step that loads its two fonts.
//
// A slot holds the 109 header bytes of an ESI file, field by field, and the
// glyph bitmaps. The header layout, the scramble key and the status codes are
// here as constants so that the data tool that prepares the game's font files
// builds them exactly as the loader reads them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// ---- The header, byte for byte as an ESI file stores it -----------------------

// Bytes of the header at the start of an ESI file (and of a slot).
inline constexpr std::size_t font_header_bytes = 109;
// Entries of the per-glyph width table.
inline constexpr std::size_t font_widths_count = 96;
// Where each header field lies; multi-byte fields are little-endian.
namespace font_field {
inline constexpr std::size_t ascent = 0;
inline constexpr std::size_t glyph_count = 1;
inline constexpr std::size_t first_glyph = 2;
inline constexpr std::size_t proportional = 3;
inline constexpr std::size_t cell_width = 4;
inline constexpr std::size_t height = 5;
inline constexpr std::size_t row_bytes = 6;    // 2 bytes
inline constexpr std::size_t glyph_bytes = 8;  // 2 bytes
inline constexpr std::size_t space_width = 10;
inline constexpr std::size_t char_gap = 11;
inline constexpr std::size_t line_gap = 12;
inline constexpr std::size_t widths = 13;  // font_widths_count bytes
}  // namespace font_field

// XORed over ESI glyph data (byte k of the data with key[k mod 14]) and over
// the whole of an FYI file (byte p with key[p mod 14]).
inline constexpr std::array<uint8_t, 14> font_scramble_key = {
    0x5A, 0x3C, 0x91, 0xE7, 0x0D, 0x62, 0xB8, 0x4F, 0x27, 0xD3, 0x8A, 0x16, 0x7E, 0xC5};

// The metrics of a font (see the field offsets above for the file layout).
struct FontHeader {
    int8_t ascent = 0;         // glyph rows above the baseline row
    int8_t glyph_count = 0;    // glyphs in the font
    int8_t first_glyph = 0;    // character code of glyph 0, minus 32
    uint8_t proportional = 0;  // 1: each character advances by its own width
    int8_t cell_width = 0;     // advance of a fixed-pitch character, in pixels
    int8_t height = 0;         // rows per glyph
    uint16_t row_bytes = 0;    // bytes per glyph row (8 pixel columns each)
    uint16_t glyph_bytes = 0;  // bytes per glyph
    int8_t space_width = 0;    // advance of a space that has no glyph
    int8_t char_gap = 0;       // pixels added to every character's advance
    int8_t line_gap = 0;       // rows added to height for a line step
    std::array<int8_t, font_widths_count> widths{};  // pixel width per glyph
};

// The header as it stands in the first font_header_bytes bytes of `bytes`.
inline FontHeader font_header_from_bytes(const uint8_t* bytes) {
    auto s8 = [&](std::size_t at) { return static_cast<int8_t>(bytes[at]); };
    auto u16 = [&](std::size_t at) {
        return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    };
    FontHeader h;
    h.ascent = s8(font_field::ascent);
    h.glyph_count = s8(font_field::glyph_count);
    h.first_glyph = s8(font_field::first_glyph);
    h.proportional = bytes[font_field::proportional];
    h.cell_width = s8(font_field::cell_width);
    h.height = s8(font_field::height);
    h.row_bytes = u16(font_field::row_bytes);
    h.glyph_bytes = u16(font_field::glyph_bytes);
    h.space_width = s8(font_field::space_width);
    h.char_gap = s8(font_field::char_gap);
    h.line_gap = s8(font_field::line_gap);
    for (std::size_t g = 0; g < font_widths_count; ++g) h.widths[g] = s8(font_field::widths + g);
    return h;
}

// Writes the header into the first font_header_bytes bytes of `out`.
inline void font_header_to_bytes(const FontHeader& h, uint8_t* out) {
    auto u8 = [](int8_t v) { return static_cast<uint8_t>(v); };
    out[font_field::ascent] = u8(h.ascent);
    out[font_field::glyph_count] = u8(h.glyph_count);
    out[font_field::first_glyph] = u8(h.first_glyph);
    out[font_field::proportional] = h.proportional;
    out[font_field::cell_width] = u8(h.cell_width);
    out[font_field::height] = u8(h.height);
    out[font_field::row_bytes] = static_cast<uint8_t>(h.row_bytes & 0xFF);
    out[font_field::row_bytes + 1] = static_cast<uint8_t>(h.row_bytes >> 8);
    out[font_field::glyph_bytes] = static_cast<uint8_t>(h.glyph_bytes & 0xFF);
    out[font_field::glyph_bytes + 1] = static_cast<uint8_t>(h.glyph_bytes >> 8);
    out[font_field::space_width] = u8(h.space_width);
    out[font_field::char_gap] = u8(h.char_gap);
    out[font_field::line_gap] = u8(h.line_gap);
    for (std::size_t g = 0; g < font_widths_count; ++g)
        out[font_field::widths + g] = u8(h.widths[g]);
}

// ---- The slots ----------------------------------------------------------------------

// A font slot: the header fields, then the glyph bitmaps. Glyph g begins at
// byte g x glyph_bytes; its row r r x row_bytes further on; pixel column x
// of a row is bit 7 - (x mod 8) of the row's byte x / 8; a set bit is ink.
struct FontSlot : FontHeader {
    std::unique_ptr<uint8_t[]> glyphs;   // null while the slot is empty
    std::size_t glyph_memory_bytes = 0;  // what glyphs holds (drawing stays inside it)
    bool loaded() const { return glyphs != nullptr; }
};

inline constexpr int font_slot_count = 8;
// The eight library font slots; the game loads "mono.esi" into slot 0 and
// "micprint.esi" into slot 1.
extern std::array<FontSlot, font_slot_count> font_slots;

// ---- Status codes ---------------------------------------------------------------------

// Results of load_font.
inline constexpr int font_loaded = 0;
inline constexpr int font_bad_slot = -1;           // slot outside 0..7
inline constexpr int font_slot_in_use = -2;        // slot already loaded
inline constexpr int font_cannot_open = -3;        // file cannot be opened
inline constexpr int font_unknown_format = -4;     // name ends in none of FY, FYI, SET, ESI
inline constexpr int font_header_unreadable = -5;  // header (FYI: file) read error or short
inline constexpr int font_no_glyph_memory = -6;    // no memory for the glyphs (SET: no data)
inline constexpr int font_seek_failed = -7;        // ESI, SET
inline constexpr int font_data_unreadable = -8;    // ESI, SET: glyph data read error or short
inline constexpr int font_no_file_memory = -9;     // FYI: no memory for the file image
inline constexpr int font_no_column_memory = -10;  // FYI: no memory for the column buffer

// Results of set_font_spacing.
inline constexpr int spacing_set = 0;
inline constexpr int spacing_bad_slot = -1;    // slot outside 0..7
inline constexpr int spacing_slot_empty = -2;  // nothing loaded there
inline constexpr int spacing_bad_pitch = -3;   // proportional is 2 or more

// Where the glyph data of an ESI file starts.
inline constexpr long esi_glyph_data_offset = static_cast<long>(font_header_bytes);
// The header of a SET file.
inline constexpr std::size_t set_header_bytes = 344;

// ---- Operations ---------------------------------------------------------------------------

// Loads a font file (format by the name's ending) or the built-in "IBMROM"
// into an empty slot; 0 or one of the codes above.
int load_font(int slot, const char* name);
// The same for a font file's bytes in memory (`name` giving the format),
// as load_font would read them from the file.
int load_font_from_bytes(int slot, const char* name, const uint8_t* bytes, std::size_t size);
// Changes the spacing fields of a loaded slot; a negative argument keeps its
// field. proportional must be negative, 0 or 1.
int set_font_spacing(int slot, int proportional, int space_width, int char_gap, int line_gap);
// The game's start-up step: "mono.esi" into slot 0, "micprint.esi" into slot
// 1, both proportional with 4-pixel spaces and 1-pixel gaps; a font that
// cannot be loaded ends the program with "Font Loading Error NAME".
void load_game_fonts();

// ---- Testing only ---------------------------------------------------------------------------

// Empties every slot, so a test can load fonts again (the game never does).
void reset_font_slots();
// The most bytes one font allocation may take (the glyphs, an FYI file image
// or column buffer); a larger request is "no memory". Returns the old limit.
std::size_t set_font_memory_limit(std::size_t bytes);
