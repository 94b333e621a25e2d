// ESI font files, the game's own: the 109-byte header exactly as a slot holds
// it, then the glyph data, scrambled with the font key.
#include <array>

#include "graphics/font_loaders.h"

int load_esi_font(FontSlot& slot, FontInput& input) {
    std::array<uint8_t, font_header_bytes> header{};
    if (input.read(header.data(), header.size()) != static_cast<long>(header.size())) {
        return font_header_unreadable;
    }
    static_cast<FontHeader&>(slot) = font_header_from_bytes(header.data());
    // A negative glyph count asks for memory no allocator can give.
    if (slot.glyph_count < 0) return font_no_glyph_memory;
    std::size_t bytes = static_cast<std::size_t>(slot.glyph_count) * slot.glyph_bytes;
    if (!attach_glyph_memory(slot, bytes)) return font_no_glyph_memory;
    // From here on the memory stays attached, so the slot counts as loaded.
    if (input.seek(esi_glyph_data_offset) != 0) return font_seek_failed;
    if (input.read(slot.glyphs.get(), bytes) != static_cast<long>(bytes)) {
        return font_data_unreadable;
    }
    for (std::size_t k = 0; k < bytes; ++k) {
        slot.glyphs[k] ^= font_scramble_key[k % font_scramble_key.size()];
    }
    return font_loaded;
}
