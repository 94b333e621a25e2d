// A headless game session inside a unit test.
//
// HeadlessSession puts the whole platform back as at start-up and installs
// the headless backend with a key script given as a string, so a test can
// run game code exactly as `zoltriva --headless` would: virtual time that
// moves only while the code waits, keys delivered when the code is ready for
// them (after 0.2 s of keyboard polling, see docs in the README), the event
// log captured into a string, every speaker change recorded. When the code
// ends the program (program_exit, fatal_error, the end of the script), a
// zv_test::ProgramEnded exception carries the exit status out instead of
// the process ending; ends_with() catches it for you.
//
//     zv_test::HeadlessSession session("key 5\nwait 1\nkey ENTER\n");
//     EXPECT_EQ(session.ends_with([] { run_my_prompt(); }), 0);
//     EXPECT_NE(session.log().find("key 0x35 5"), std::string::npos);
//
//     zv_test::HeadlessSession quiet;           // no keys at all
//     zv_test::advance_seconds(2.0);            // 2 s pass, ticks run the hook
//     EXPECT_EQ(zv_test::pixel(10, 20), 3);     // screen memory as pixels
//
// One session at a time; the destructor resets the platform again. Options
// choose a game directory (files the code opens are looked up there), a
// screenshot directory and a WAV file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/setup.h"

namespace zv_test {

// What ended the program, carried out of the code under test.
struct ProgramEnded {
    int status;
};

struct SessionOptions {
    std::string script;           // the key script's text
    std::string game_directory;   // empty: the current directory
    std::string shots_directory;  // where `shot` commands write, empty for none
    std::string wav_path;         // the speaker's WAV file, empty for none
};

class HeadlessSession {
 public:
    explicit HeadlessSession(const std::string& script = "");
    explicit HeadlessSession(const SessionOptions& options);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // Runs `body`; returns the exit status if it ended the program, or -1
    // if it returned.
    int ends_with(const std::function<void()>& body);

    // The event log so far, and its lines of one kind (without the time):
    // lines("key") gives {"key 0x35 5", ...}.
    const std::string& log() const { return log_; }
    std::vector<std::string> lines(const std::string& word) const;
    // Every change of the speaker so far, stamped with game time.
    const std::vector<platform::SpeakerChange>& speaker() const { return speaker_; }

 private:
    std::string log_;
    std::vector<platform::SpeakerChange> speaker_;
    std::unique_ptr<platform::Backend> backend_;
};

// Game time now, in timer cycles and in seconds.
platform::GameTime now();
double seconds_now();
// Lets game time pass by polling the clock, as a waiting game would: every
// tick on the way is delivered and runs the tick hook. In a headless
// session time moves only while the code waits: a poll that finds nothing
// new costs nothing, and looking at the same thing again with nothing new
// since lets exactly one tick pass. advance_ticks(n) reads the count until
// n ticks have passed; advance_seconds stops at the first tick at or after
// the time asked for.
void advance_seconds(double seconds);
void advance_ticks(uint32_t ticks);
// A host clock that a test moves by hand, standing for the real time that
// passes while the game computes: a stalled host, or a tick that fell due
// before the game next looked. Waiting moves it to the deadline. Install it
// over a session's backend with platform::install_backend, and put it back
// (install_backend(nullptr)) before it goes.
class HandClock final : public platform::Backend {
 public:
    platform::GameTime now() override { return time; }
    void idle_until(platform::GameTime deadline) override {
        if (deadline > time) time = deadline;
    }
    void keyboard_polled(bool) override {}
    void speaker_changed(platform::GameTime, uint16_t, bool) override {}
    void shutting_down(int) override {}
    platform::GameTime time = 0;  // the host's time now
};

// Programs timer channel 0 (the clock tick) or 2 (the speaker tone) with
// `divisor` in square-wave mode, low byte then high, as the game does.
void set_timer_divisor(int channel, uint16_t divisor);
// The pixel value (0..3) at (x, y) of the mode 4 screen memory.
int pixel(int x, int y);
// The screen as 320 x 200 RGB pixels through the colours in force.
std::vector<uint32_t> screen_rgb();

// A fresh empty directory, removed with everything in it at the end.
class TempDirectory {
 public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::string& path() const { return path_; }
    // `path()/name`.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
    std::string path_;
};

// The whole content of a file ("" when it cannot be read).
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& content);

}  // namespace zv_test
