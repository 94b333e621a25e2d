// The headless session of unit tests.
#include "support/headless_session.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zv_test {
namespace {

// Throwing is how the handler keeps its promise not to return: the exception unwinds through the
// game code up to ends_with().
[[noreturn]] void throw_program_ended(int status) {
    throw ProgramEnded{status};
}

}  // namespace

HeadlessSession::HeadlessSession(const std::string& script)
    : HeadlessSession(SessionOptions{script, "", "", ""}) {}

HeadlessSession::HeadlessSession(const SessionOptions& options) {
    // The reset comes first, since it would undo the handler, directory, log and backend set up
    // after it.
    platform::reset_platform();
    platform::set_exit_handler(throw_program_ended);
    if (!options.game_directory.empty()) platform::set_game_directory(options.game_directory);
    // The platform is handed the addresses of log_ and speaker_, so the session must stay where it
    // is while it runs; this is why it cannot be copied.
    platform::capture_log(&log_);
    platform::HeadlessOptions headless;
    headless.script_text = options.script;
    headless.shots_directory = options.shots_directory;
    headless.wav_path = options.wav_path;
    headless.speaker_trace = &speaker_;
    backend_ = platform::make_headless_backend(headless);
    // The platform gets a plain pointer and backend_ keeps the ownership.
    platform::install_backend(backend_.get());
    platform::start_clock(platform::headless_start_time);
}

HeadlessSession::~HeadlessSession() {
    // Runs before the members are destroyed, so the platform lets go of the backend, the log and
    // the speaker trace while they still exist.
    platform::reset_platform();
}

int HeadlessSession::ends_with(const std::function<void()>& body) {
    try {
        body();
    } catch (const ProgramEnded& ended) {
        // Only ProgramEnded is caught; any other exception goes on to the test.
        return ended.status;
    }
    return -1;
}

std::vector<std::string> HeadlessSession::lines(const std::string& word) const {
    std::vector<std::string> found;
    std::istringstream stream(log_);
    std::string line;
    while (std::getline(stream, line)) {
        // The time stands before the first space and is cut off there; a line without a space has
        // nothing after it to match.
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string rest = line.substr(space + 1);
        // The word must be followed by a space or the line's end, so "key" finds "key 0x35 5" but
        // not a line that begins with "keyboard".
        if (rest.compare(0, word.size(), word) == 0 &&
            (rest.size() == word.size() || rest[word.size()] == ' ')) {
            found.push_back(rest);
        }
    }
    return found;
}

platform::GameTime now() {
    return platform::backend().now();
}

double seconds_now() {
    return static_cast<double>(now()) / platform::pit_input_hz;
}

void advance_seconds(double seconds) {
    const auto target = now() + static_cast<platform::GameTime>(seconds * platform::pit_input_hz);
    while (now() < target) platform::bios_tick_count();
}

// The count is compared with its value at the start by an unsigned difference; with ticks 0 the
// function returns without waiting.
void advance_ticks(uint32_t ticks) {
    // Headless, time stands still between polls; a look at the clock that
    // finds nothing new costs nothing, and the next one waits for a tick.
    const uint32_t start = platform::bios_tick_count_now();
    while (platform::bios_tick_count_now() - start < ticks) platform::bios_tick_count();
}

void set_timer_divisor(int channel, uint16_t divisor) {
    constexpr uint8_t square_wave_low_then_high = 0x36;
    const auto data_port = static_cast<uint16_t>(0x40 + channel);
    // The channel goes into the top two bits of the control byte: channel 2 gives 0x80 | 0x36 =
    // 0xB6, and its divisor then goes to port 0x42. The two data writes must keep the order low,
    // high that this byte announces.
    platform::port_out(0x43, static_cast<uint8_t>(channel << 6 | square_wave_low_then_high));
    platform::port_out(data_port, static_cast<uint8_t>(divisor & 0xFF));
    platform::port_out(data_port, static_cast<uint8_t>(divisor >> 8));
}

int pixel(int x, int y) {
    // Even lines start at 0 and odd lines at 0x2000, with 80 bytes to a line and four pixels to a
    // byte. Pixel (10, 20) is in byte 10 * 80 + 2 = 802, and (10, 21) in byte 0x2000 + 802. The
    // caller keeps x within 0..319 and y within 0..199, as nothing is checked here.
    const uint8_t byte = platform::cga_memory()[(y & 1) * 0x2000 + (y / 2) * 80 + x / 4];
    // The leftmost pixel has the top two bits: x = 10 is the third in its byte, so the shift is 6
    // - 2 * 2 = 2.
    return (byte >> (6 - 2 * (x % 4))) & 3;
}

std::vector<uint32_t> screen_rgb() {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(platform::screen_width_px) *
                                 platform::screen_height_px);
    // Only a bare pointer is passed, so the vector must already have room for the whole screen.
    platform::screen_to_rgb(pixels.data());
    return pixels;
}

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern itself. If it fails, path_ stays
    // empty and the destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDirectory::~TempDirectory() {
    // Taking an error code keeps remove_all from throwing file system errors out of a destructor.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace zv_test
