// libFuzzer target: any bytes as a library font file of each format (the
// first byte picks ESI, SET or FYI) either load and draw text inside screen
// memory, or are refused with a status code.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "graphics/font_files.h"
#include "graphics/text_output.h"
#include "graphics/video.h"

namespace {

constexpr const char* font_names[] = {"fuzz.esi", "fuzz.set", "fuzz.fyi"};
// The slot the fuzzed font goes to (the game's own fonts use 0 and 1).
constexpr int fuzz_slot = 2;

void load_and_draw(const char* name, const uint8_t* bytes, std::size_t size) {
    graphics_init();
    set_video_mode(4, 0, 16);
    if (load_font_from_bytes(fuzz_slot, name, bytes, size) != font_loaded) return;
    font_draw_string_at(fuzz_slot, "ZOLTRIVA! 1200 $ abc", 3, 4, 20);
    set_font_spacing(fuzz_slot, 1, 4, 1, 1);
    font_draw_string_at(fuzz_slot, "WHO IS ~ } %", 2, 300, 190);
    set_font_spacing(fuzz_slot, 0, -1, -1, -1);
    for (int ch = -128; ch < 128; ++ch)
        font_draw_char(fuzz_slot, static_cast<int8_t>(ch), (ch & 31) * 10, 100, 1, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const char* name = font_names[data[0] % std::size(font_names)];
    // The bytes as load_font reads a file's, without a file to write each time.
    reset_font_slots();
    zv_fuzz::run_headless("", [&] { load_and_draw(name, data + 1, size - 1); });
    reset_font_slots();
    return 0;
}
