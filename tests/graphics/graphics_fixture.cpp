#include "graphics_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

// Temporary directories made so far, so that each test has its own.
int directories_made = 0;

}  // namespace

void GraphicsTest::SetUp() {
    platform::reset_platform();
    reset_video_state();
    reset_font_slots();
    move_pen(0, 0);
    game_dir =
        std::filesystem::temp_directory_path() /
        ("zv-graphics-" + std::to_string(::getpid()) + "-" + std::to_string(directories_made++));
    std::filesystem::create_directories(game_dir);
    platform::set_game_directory(game_dir.string());
    platform::capture_log(&log);
}

void GraphicsTest::TearDown() {
    platform::capture_log(nullptr);
    reset_font_slots();
    std::filesystem::remove_all(game_dir);
}

void GraphicsTest::write_game_file(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(game_dir / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

int pixel(int x, int y) {
    const uint8_t* screen = platform::cga_memory();
    uint8_t byte = screen[(y & 1) * 0x2000 + (y / 2) * 80 + x / 4];
    return (byte >> (6 - 2 * (x % 4))) & 3;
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

std::vector<std::string> GraphicsTest::events(const std::string& word) const {
    std::vector<std::string> found;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        std::string rest = line.substr(space + 1);
        if (rest.rfind(word + " ", 0) == 0) found.push_back(rest.substr(word.size() + 1));
    }
    return found;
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
    Bytes data = scrambled(glyphs);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}
