// The font slots, load_font's choice of format, the spacing settings and the
// game's start-up step that loads its two fonts.
#include "graphics/font_files.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "graphics/font_loaders.h"
#include "graphics/video.h"
#include "platform/platform.h"

std::array<FontSlot, font_slot_count> font_slots;

namespace {

// The most bytes one font allocation may take: one 64 KB segment, the most a
// font could ever ask of the game's memory.
std::size_t font_memory_limit_bytes = 0xFFFF;

enum class FontFormat { esi, set, fyi, unknown };

// True when `name` ends in `ending` (capitals), letters compared as capitals.
bool ends_in(const char* name, const char* ending) {
    std::size_t n = std::strlen(name);
    std::size_t e = std::strlen(ending);
    if (n < e) return false;
    for (std::size_t i = 0; i < e; ++i) {
        // Lines the two ends up: for "mono.esi" and "ESI", n is 8 and e is 3, so i = 0 reads
        // name[5], the 'e'.
        char c = name[n - e + i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != ending[i]) return false;
    }
    return true;
}

FontFormat format_of(const char* name) {
    // Both endings are needed, since a name in "FYI" does not end in "FY". No dot is asked for, so
    // a plain "MYSET" counts as a SET file.
    if (ends_in(name, "FY") || ends_in(name, "FYI")) return FontFormat::fyi;
    if (ends_in(name, "SET")) return FontFormat::set;
    if (ends_in(name, "ESI")) return FontFormat::esi;
    return FontFormat::unknown;
}

bool valid_slot(int slot) {
    return slot >= 0 && slot < font_slot_count;
}

// The slot must have passed valid_slot: the cast turns a negative number into a huge index, and
// the array does not check it.
FontSlot& slot_at(int slot) {
    return font_slots[static_cast<std::size_t>(slot)];
}

// A game file, open.
class FileInput final : public FontInput {
 public:
    // Borrows both the handle and the name. load_font_file closes the handle, and the name must
    // outlive this object because size() looks the file up by it.
    FileInput(int handle, const char* name) : handle_(handle), name_(name) {}
    long read(void* buffer, std::size_t count) override {
        return platform::file_read(handle_, buffer, count);
    }
    int seek(long offset) override { return platform::file_seek(handle_, offset); }
    long size() override { return platform::file_size(name_); }

 private:
    int handle_;        // the open file
    const char* name_;  // its name, for its size
};

// A file's bytes in memory.
class MemoryInput final : public FontInput {
 public:
    MemoryInput(const uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
    long read(void* buffer, std::size_t count) override {
        // at_ never passes size_, so the subtraction cannot wrap. Near the end the read comes up
        // short: with 120 bytes and at_ at 109, a request for 50 gives 11, which a loader sees as
        // a short count.
        const std::size_t n = std::min(count, size_ - at_);
        if (n > 0) std::memcpy(buffer, bytes_ + at_, n);
        at_ += n;
        return static_cast<long>(n);
    }
    int seek(long offset) override {
        if (offset < 0) return -1;
        // A seek beyond the end succeeds but stops at size_, which keeps read's subtraction valid;
        // the next read then returns 0.
        at_ = std::min(static_cast<std::size_t>(offset), size_);
        return 0;
    }
    long size() override { return static_cast<long>(size_); }

 private:
    const uint8_t* bytes_;
    std::size_t size_;
    std::size_t at_ = 0;  // where the next read starts
};

int load_from(FontSlot& slot, const char* name, FontInput& input) {
    switch (format_of(name)) {
        case FontFormat::esi:
            return load_esi_font(slot, input);
        case FontFormat::set:
            return load_set_font(slot, input);
        case FontFormat::fyi:
            return load_fyi_font(slot, input);
        case FontFormat::unknown:
            break;
    }
    return font_unknown_format;
}

int load_font_file(FontSlot& slot, const char* name) {
    int handle = platform::file_open_read(name);
    // The file is opened before its format is looked at, so a missing file with an unknown ending
    // reports font_cannot_open, not font_unknown_format.
    if (handle < 0) return font_cannot_open;
    FileInput input(handle, name);
    // The result is kept so that success and every failure code pass through the one file_close
    // below.
    const int result = load_from(slot, name, input);
    platform::file_close(handle);
    return result;
}

// A game font that cannot be loaded ends the program, in text mode.
void font_loading_error(const char* message) {
    set_video_mode(3, 0, 0);
    platform::fatal_error(message);
}

}  // namespace

std::unique_ptr<uint8_t[]> allocate_font_memory(std::size_t bytes) {
    if (bytes > font_memory_limit_bytes) return nullptr;
    // nothrow turns a failed allocation into null, which callers test for, and the closing ()
    // zeroes the bytes.
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes]());
}

// Frees whatever the slot held before. From a successful return the slot counts as loaded, even
// though its glyphs are still zeros, so a loader calls this only once it knows the size.
bool attach_glyph_memory(FontSlot& slot, std::size_t bytes) {
    slot.glyphs = allocate_font_memory(bytes);
    slot.glyph_memory_bytes = slot.glyphs ? bytes : 0;
    return slot.loaded();
}

int load_font(int slot, const char* name) {
    if (!valid_slot(slot)) return font_bad_slot;
    FontSlot& font = slot_at(slot);
    if (font.loaded()) return font_slot_in_use;
    // This must come before the strcmp calls, which cannot take null.
    if (name == nullptr) return font_cannot_open;
    // Exactly these two spellings; any other mixture of case is a file name.
    if (std::strcmp(name, "IBMROM") == 0 || std::strcmp(name, "ibmrom") == 0) {
        return load_ibm_rom_font(font);
    }
    return load_font_file(font, name);
}

int load_font_from_bytes(int slot, const char* name, const uint8_t* bytes, std::size_t size) {
    if (!valid_slot(slot)) return font_bad_slot;
    FontSlot& font = slot_at(slot);
    if (font.loaded()) return font_slot_in_use;
    // The input only points at the caller's bytes and lives for this call. "IBMROM" is not special
    // here: it has none of the known endings and gives font_unknown_format.
    MemoryInput input(bytes, size);
    return load_from(font, name, input);
}

int set_font_spacing(int slot, int proportional, int space_width, int char_gap, int line_gap) {
    if (!valid_slot(slot)) return spacing_bad_slot;
    FontSlot& font = slot_at(slot);
    if (!font.loaded()) return spacing_slot_empty;
    // Tested before any field is written, so a refused call leaves the slot's spacing as it was.
    if (proportional > 1) return spacing_bad_pitch;
    if (proportional >= 0) font.proportional = static_cast<uint8_t>(proportional);
    if (space_width >= 0) font.space_width = static_cast<int8_t>(space_width);
    if (char_gap >= 0) font.char_gap = static_cast<int8_t>(char_gap);
    if (line_gap >= 0) font.line_gap = static_cast<int8_t>(line_gap);
    return spacing_set;
}

void load_game_fonts() {
    if (load_font(0, "mono.esi") != font_loaded) font_loading_error("Font Loading Error mono.esi");
    // Spacing has to follow the load: an empty slot refuses it, and loading an ESI file overwrites
    // these fields from its header.
    set_font_spacing(0, 1, 4, 1, 1);
    if (load_font(1, "micprint.esi") != font_loaded) {
        font_loading_error("Font Loading Error micprint.esi");
    }
    set_font_spacing(1, 1, 4, 1, 1);
}

void reset_font_slots() {
    // Assigning a fresh slot frees the glyphs and zeroes the header fields; the memory limit stays
    // as set.
    for (FontSlot& slot : font_slots) slot = FontSlot{};
}

// Affects later allocations only. Passing the returned value back in restores the earlier limit.
std::size_t set_font_memory_limit(std::size_t bytes) {
    std::size_t old = font_memory_limit_bytes;
    font_memory_limit_bytes = bytes;
    return old;
}
