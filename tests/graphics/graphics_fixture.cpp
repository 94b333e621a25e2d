/*
 * Puts the graphics library and its headless session into a known state around each test, and
 * turns files, log lines and pixels into values that tests can compare. The video state, font
 * slots and pen are reset apart from the session, since they outlive it. The game directory stays
 * the same across restarts.
 */
#include "graphics_fixture.h"

#include <cstdio>
#include <fstream>

void GraphicsTest::restart_session() {
    // The old session must go first: make_unique would otherwise build the new one while the old
    // still exists.
    session.reset();
    zv_test::SessionOptions options;
    options.game_directory = game_dir.path();
    session = std::make_unique<zv_test::HeadlessSession>(options);
    reset_video_state();
    reset_font_slots();
    move_pen(0, 0);
}

void GraphicsTest::TearDown() {
    session.reset();
    reset_font_slots();
}

void GraphicsTest::write_game_file(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(game_dir.file(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void GraphicsTest::remove_game_file(const std::string& name) const {
    std::remove(game_dir.file(name).c_str());
}

std::vector<std::string> GraphicsTest::events(const std::string& word) const {
    std::vector<std::string> found;
    for (const std::string& line : session->lines(word)) {
        // Drops the word and one blank, so "mode 3 0 0" becomes "3 0 0".
        found.push_back(line.size() > word.size() ? line.substr(word.size() + 1) : "");
    }
    return found;
}

std::vector<std::string> inked_pixels() {
    std::vector<std::string> inked;
    for (int y = 0; y < platform::screen_height_px; ++y) {
        for (int x = 0; x < platform::screen_width_px; ++x) {
            if (pixel(x, y) != 0) inked.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    }
    return inked;
}

Bytes scrambled(const Bytes& bytes, std::size_t start) {
    Bytes out = bytes;
    for (std::size_t k = 0; k < out.size(); ++k) {
        out[k] ^= font_scramble_key[(start + k) % font_scramble_key.size()];
    }
    return out;
}

Bytes esi_file(const FontHeader& header, const Bytes& glyphs) {
    Bytes file(font_header_bytes);
    font_header_to_bytes(header, file.data());
    // The key starts at the first glyph byte, and the header stays plain.
    Bytes data = scrambled(glyphs);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}
