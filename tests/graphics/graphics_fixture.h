// What the graphics tests share: a platform put back to its start-up state
// with the event log captured, a temporary game directory for font files,
// and helpers that read the screen memory as pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/font_files.h"
#include "graphics/text_output.h"
#include "graphics/video.h"
#include "platform/platform.h"
#include "platform/setup.h"

using Bytes = std::vector<uint8_t>;

class GraphicsTest : public ::testing::Test {
 protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` as `name` in the game directory.
    void write_game_file(const std::string& name, const Bytes& bytes) const;
    // The log lines whose event word is `word`, without their time stamps.
    std::vector<std::string> events(const std::string& word) const;

    std::filesystem::path game_dir;
    std::string log;
};

// The pixel value at (x, y) in the 2-bit layout of modes 4 and 5.
int pixel(int x, int y);
// Every (x, y) whose pixel is not 0, as "x,y" strings in screen order.
std::vector<std::string> inked_pixels();

// An ESI font file: the header, then `glyphs` scrambled with the font key.
Bytes esi_file(const FontHeader& header, const Bytes& glyphs);
// `bytes` XORed with the font key from key position `start` on.
Bytes scrambled(const Bytes& bytes, std::size_t start = 0);
