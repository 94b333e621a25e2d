// The font formats' loaders and the glyph memory they share. Internal to the
// graphics library: the game calls load_font.
#pragma once

#include <cstddef>
#include <memory>

#include "graphics/font_files.h"

// The built-in font's size: codes 33 to 127, 8 bytes each.
inline constexpr int ibm_rom_glyph_count = 95;
inline constexpr std::size_t ibm_rom_font_bytes = 95 * 8;

// Zero-filled memory for a font, or null when the request is beyond the
// font memory limit (the loaders' "no memory").
std::unique_ptr<uint8_t[]> allocate_font_memory(std::size_t bytes);
// Allocates `bytes` of glyph memory and attaches it to the slot; false when
// there is no memory (the slot stays empty).
bool attach_glyph_memory(FontSlot& slot, std::size_t bytes);

// Where a loader reads its font from: an open game file, or the bytes of
// one in memory (so that the loaders can be tried on any bytes at all).
class FontInput {
 public:
    virtual ~FontInput() = default;
    // As file_read, file_seek and file_size.
    virtual long read(void* buffer, std::size_t count) = 0;
    virtual int seek(long offset) = 0;
    virtual long size() = 0;
};

// Each fills an empty slot from `input` and returns load_font's status.
int load_esi_font(FontSlot& slot, FontInput& input);
int load_set_font(FontSlot& slot, FontInput& input);
int load_fyi_font(FontSlot& slot, FontInput& input);
int load_ibm_rom_font(FontSlot& slot);
