// What the graphics tests share: a headless session with the event log
// captured and a temporary game directory for font files, plus helpers that
// read the screen memory as pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/font_files.h"
#include "graphics/text_output.h"
#include "graphics/video.h"
#include "platform/platform.h"
#include "support/headless_session.h"

using Bytes = std::vector<uint8_t>;
using zv_test::pixel;

class GraphicsTest : public ::testing::Test {
 protected:
    void SetUp() override { restart_session(); }
    void TearDown() override;

    // A fresh session over the same game directory, with the library back
    // in its start-up state (no mode set, empty font slots, pen at 0, 0).
    void restart_session();
    // Writes `bytes` as `name` in the game directory.
    void write_game_file(const std::string& name, const Bytes& bytes) const;
    void remove_game_file(const std::string& name) const;
    // The log lines of events `word`, without their time stamp and word.
    std::vector<std::string> events(const std::string& word) const;

    zv_test::TempDirectory game_dir;
    std::unique_ptr<zv_test::HeadlessSession> session;
};

// Every (x, y) whose pixel is not 0, as "x,y" strings in screen order.
std::vector<std::string> inked_pixels();

// An ESI font file: the header, then `glyphs` scrambled with the font key.
Bytes esi_file(const FontHeader& header, const Bytes& glyphs);
// `bytes` XORed with the font key from key position `start` on.
Bytes scrambled(const Bytes& bytes, std::size_t start = 0);
