/*
 * Gives each test a fresh headless session over a temporary directory and puts the driver's global
 * state back, both when a session starts and when the fixture goes. The constructor writes the
 * font files first, because start() loads them after selecting the video mode.
 */
#include "game_session.h"

#include <cstdint>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "sound/speaker_driver.h"

namespace {

void reset_game_driver() {
    reset_sound_driver();
    reset_keyboard_state();
    reset_font_slots();
    reset_video_state();
    sound_on = 1;
    mono_display = 0;
}

}  // namespace

GameSession::GameSession() {
    zv_test::write_file(game_dir.file("mono.esi"), marker_font_file());
    zv_test::write_file(game_dir.file("micprint.esi"), marker_font_file());
}

GameSession::~GameSession() {
    session.reset();
    reset_game_driver();
}

void GameSession::start_bare(const std::string& script) {
    // Ends the old session before the new one is built; assignment alone would have both alive at
    // once.
    session.reset();
    zv_test::SessionOptions options;
    options.script = script;
    options.game_directory = game_dir.path();
    session = std::make_unique<zv_test::HeadlessSession>(options);
    reset_game_driver();
}

void GameSession::start(const std::string& script) {
    start_bare(script);
    graphics_init();
    set_video_mode(4, 0, 16);
    load_game_fonts();
}

std::string marker_font_file() {
    FontHeader header;
    header.ascent = 0;
    header.glyph_count = 96;
    header.cell_width = 8;
    header.height = 1;
    header.row_bytes = 1;
    header.glyph_bytes = 1;
    header.space_width = 4;
    header.char_gap = 1;
    header.widths.fill(8);
    std::string file(font_header_bytes, '\0');
    font_header_to_bytes(header, reinterpret_cast<uint8_t*>(file.data()));
    for (std::size_t k = 0; k < 96; ++k) {
        // Stored scrambled: XOR with the same key byte, the key repeating over the 96 glyphs,
        // gives back 0x80, the leftmost pixel.
        const uint8_t ink = 0x80 ^ font_scramble_key[k % font_scramble_key.size()];
        file.push_back(static_cast<char>(ink));
    }
    return file;
}
