#include "questions/question_set.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/keyboard.h"
#include "game/random.h"
#include "graphics/video.h"
#include "pictures/offscreen_page.h"
#include "platform/platform.h"
#include "questions/question_data.h"

int16_t played_sets[question_set_count];

namespace {

// The set number taken by the last load.
int last_loaded_set = 0;

constexpr std::size_t played_record_bytes = 2 * question_set_count;

[[noreturn]] void fail(const char* message) {
    set_video_mode(3, 0, 0);
    platform::fatal_error(message);
}

// The record's message, with the cause: a full disk is not a locked file.
[[noreturn]] void fail_to_write_record() {
    const std::string message =
        std::string("Error creating flags.zv file: ") + platform::file_error();
    fail(message.c_str());
}

// The flags from the record's bytes; sets the record does not cover (a
// short file) count as unplayed.
void decode_played_record(const uint8_t* bytes, std::size_t size) {
    std::memset(played_sets, 0, sizeof played_sets);
    if (size > played_record_bytes) size = played_record_bytes;
    for (std::size_t k = 0; k + 1 < size; k += 2) {
        played_sets[k / 2] = static_cast<int16_t>(bytes[k] | bytes[k + 1] << 8);
    }
}

void read_played_record() {
    std::memset(played_sets, 0, sizeof played_sets);
    const int handle = platform::file_open_read(played_sets_file);
    if (handle < 0) return;
    uint8_t bytes[played_record_bytes] = {};
    const long got = platform::file_read(handle, bytes, sizeof bytes);
    platform::file_close(handle);
    if (got < 0) {
        platform::file_delete(played_sets_file);
        return;
    }
    decode_played_record(bytes, static_cast<std::size_t>(got));
}

// The record must be writable before a set is taken. A missing one is
// not created here: the replace that writes it makes it whole, and an
// empty file in its place would be all a kill or a full disk left.
void check_record_writable() {
    if (!platform::save_file_exists(played_sets_file)) return;
    const int handle = platform::file_open_write(played_sets_file);
    if (handle < 0) fail_to_write_record();
    platform::file_close(handle);
}

void write_played_record() {
    uint8_t bytes[played_record_bytes];
    for (int n = 0; n < question_set_count; ++n) {
        bytes[2 * n] = static_cast<uint8_t>(played_sets[n] & 0xFF);
        bytes[2 * n + 1] = static_cast<uint8_t>((played_sets[n] >> 8) & 0xFF);
    }
    if (platform::file_replace(played_sets_file, bytes, sizeof bytes) != 0) fail_to_write_record();
}

bool played(int set) { return played_sets[set - 1] != 0; }
int next_set(int set) { return set % question_set_count + 1; }
void clear_played() { std::memset(played_sets, 0, sizeof played_sets); }

// The first unplayed set after `start`, start itself last; a new cycle when
// every set has been played.
int choose_unplayed(int start) {
    int n = next_set(start);
    while (played(n) && n != start) n = next_set(n);
    if (n == start && played(start)) {
        clear_played();
        n = start;
    }
    return n;
}

// Reads set n into the question tables; false when its file is missing or
// not a well-formed question file.
bool read_question_file(int set) {
    char name[16];
    std::snprintf(name, sizeof name, "z%d.zvq", set);
    const int handle = platform::file_open_read(name);
    if (handle < 0) return false;
    const long got = platform::file_read(handle, offscreen_page, question_file_max_bytes);
    platform::file_close(handle);
    if (got <= 0) return false;
    return decode_question_image(offscreen_page, static_cast<std::size_t>(got), question_rounds) ==
           0;
}

// Passes over unusable files: the next unplayed set, or a new cycle when all
// are marked; gives up after 38 failures in a row.
int take_usable_set(int n) {
    played_sets[n - 1] = 1;
    int failures = 0;
    while (!read_question_file(n)) {
        int steps = 0;
        while (played(n) && steps < question_set_count) {
            n = next_set(n);
            ++steps;
        }
        played_sets[n - 1] = 1;
        if (++failures == question_set_count) fail("Error: cannot access questions files.");
        if (steps == question_set_count) {
            clear_played();
            failures = 0;
            played_sets[n - 1] = 1;
        }
    }
    return n;
}

}  // namespace

void load_question_set() {
    seed_random(clock_ticks());
    load_question_set_from(next_random() % question_set_count + 1);
}

// The record is read and written back under the lock, so that a game
// started at the same moment in the same directory takes another set and
// neither game's mark is lost.
void load_question_set_from(int start) {
    if (platform::lock_game_files() != 0) fail_to_write_record();
    read_played_record();
    check_record_writable();
    last_loaded_set = take_usable_set(choose_unplayed(start));
    write_played_record();
    platform::unlock_game_files();
    platform::log_event("questions", "z%d.zvq", last_loaded_set);
}

int loaded_question_set() { return last_loaded_set; }
