// The host's voice: every line the game says goes to the log and to the
// voice in use, if any; F2 and F3, which the game leaves alone, say the
// last line again and what is on request.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

// The voice in use, or none.
VoiceOutput* voice = nullptr;
// The game's sound switch, when it gave one, and what the voice was last told.
const int* sound_switch = nullptr;
bool audible = true;
// The last line said, and what F3 says.
std::string last_line;
std::string on_request;
// The voice reads a line the player asked for: the game's next line,
// which comes when the player has gone on, stops it.
bool reading_request = false;
// The game waits for the host to finish (it asked while the host read and
// has said nothing since): the keys it drops meanwhile stop nothing.
bool awaited = false;

// A mark the screen draws for show, not to be read: stars and arrows
// around a heading, a run of dollar signs, and ">", which breaks a clue's
// lines or stands for a space in a category name.
bool decoration(const char* c) {
    if (*c == '*' || *c == '<' || *c == '>') return true;
    return *c == '$' && (c[1] == '$' || c[1] == ' ' || c[1] == '\0');
}

// The text of a printf-style line, on one line: every run of white space
// and decoration becomes one space, none at either end.
std::string line_of(const char* format, va_list args) {
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    std::string line;
    bool space = false;
    for (const char* c = buffer; *c != '\0'; ++c) {
        const bool blank = *c == ' ' || *c == '\t' || *c == '\n' || *c == '\r' || decoration(c);
        if (blank) {
            space = !line.empty();
            continue;
        }
        if (space) line += ' ';
        space = false;
        line += *c;
    }
    return line;
}

// The line goes to the voice and the log. Without a voice the log has
// only the lines a player asked for, so that it stays as it was.
void speak(const std::string& line, bool asked_for) {
    if (voice != nullptr || asked_for) log_event("say", "%s", line.c_str());
    if (voice != nullptr && !line.empty()) {
        voice_poll();
        voice->speak(line);
    }
}

}  // namespace

void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    last_line = line_of(format, args);
    va_end(args);
    if (reading_request && voice != nullptr) voice->hush();
    reading_request = false;
    awaited = false;
    speak(last_line, false);
}

void say_on_request(const char* format, ...) {
    va_list args;
    va_start(args, format);
    on_request = line_of(format, args);
    va_end(args);
}

bool host_reading() {
    if (voice == nullptr) return false;
    voice_poll();
    awaited = voice->reading();
    return awaited;
}

// A player who answers before the host has finished has heard enough, as a
// screen reader falls silent at a key: the lines still being read or
// waiting are stale, and the next line is heard at once. A wait for the
// host's reading (the clue before its window) is not cut short so.
void voice_key_taken() {
    if (voice == nullptr || awaited || !voice->reading()) return;
    voice->hush();
    reading_request = false;
}

void follow_sound_switch(const int* sound_on) {
    sound_switch = sound_on;
    voice_poll();
}

void install_voice(VoiceOutput* new_voice) {
    voice = new_voice;
    audible = true;
    voice_poll();
}

const std::string& last_said() {
    return last_line;
}

const std::string& said_on_request() {
    return on_request;
}

bool take_voice_key(Keystroke key) {
    if (key.character != 0) return false;
    if (key.scan_code != say_again_scan_code && key.scan_code != say_on_request_scan_code)
        return false;
    log_key(key);
    if (voice != nullptr) voice->hush();
    // Said again, the line is not the last one anew: F2 after F3 repeats
    // the game's last line, not the request.
    speak(key.scan_code == say_again_scan_code ? last_line : on_request, true);
    reading_request = true;
    return true;
}

void voice_poll() {
    if (voice == nullptr) return;
    const bool now_audible = sound_switch == nullptr || *sound_switch != 0;
    if (now_audible == audible) return;
    audible = now_audible;
    voice->set_audible(audible);
}

void reset_voice() {
    voice = nullptr;
    sound_switch = nullptr;
    audible = true;
    last_line.clear();
    on_request.clear();
    reading_request = false;
    awaited = false;
}

}  // namespace platform
