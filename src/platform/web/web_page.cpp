// The bridge to the page: small JavaScript functions compiled into the
// program. The page keeps its state on `Module` (see www/page.js).
#include "platform/web/web_page.h"

#include <emscripten.h>

namespace {

// The JavaScript is left as written (clang-format would split its operators).
// clang-format off

// Asyncify unwinds the game's stack here and rewinds it when the timer or
// the page's `zvWake` ends the wait. `Module.zvSleep` tells tests when the
// last sleep began, on the page's clock and in game milliseconds.
EM_JS(void, zv_sleep_ms, (int ms, double from_ms), {
    Module.zvSleep = {ms: ms, gameMs: from_ms, startMs: performance.now()};
    Asyncify.handleSleep(function(wakeUp) {
        var timer = 0;
        var wake = function() {
            if (Module.zvWake !== wake) return;
            Module.zvWake = null;
            clearTimeout(timer);
            try {
                wakeUp();
            } catch (error) {
                // The game's end unwinds the stack with ExitStatus.
                if (!(error instanceof ExitStatus)) throw error;
            }
        };
        Module.zvWake = wake;
        timer = setTimeout(wake, ms);
    });
});

EM_JS(int, zv_take_key, (), {
    var key = Module.zvKeys.shift();
    return key === undefined ? -1 : key;
});

EM_JS(void, zv_keyboard_read, (), { Module.zvKeyboardReads = (Module.zvKeyboardReads || 0) + 1; });

EM_JS(int, zv_hidden, (), { return document.hidden ? 1 : 0; });

EM_JS(void, zv_draw, (const uint8_t* rgba), {
    var context = Module.zvContext;
    if (!context) {
        context = Module.zvContext = Module.canvas.getContext("2d");
        Module.zvImage = context.createImageData(320, 200);
    }
    Module.zvImage.data.set(HEAPU8.subarray(rgba, rgba + 320 * 200 * 4));
    context.putImageData(Module.zvImage, 0, 0);
    if (!Module.zvFrames) Module.zvFirstFrameMs = performance.now();
    Module.zvFrames = (Module.zvFrames || 0) + 1;
});

EM_JS(int, zv_sound_playing, (), { return Module.zvSoundPlaying ? 1 : 0; });

EM_JS(void, zv_play_samples, (const int16_t* samples, int count), {
    Module.zvPlaySamples(HEAP16.subarray(samples >> 1, (samples >> 1) + count));
});

EM_JS(void, zv_sleep_sound, (), { Module.zvSleepSound(); });

EM_JS(void, zv_wake_sound, (), { Module.zvWakeSound(); });

EM_JS(void, zv_save_files, (), { Module.zvSaveFiles(); });

EM_JS(void, zv_keys_wanted, (const char* wait, const char* answers, int seat0, int seat1,
                             int seat2), {
    if (Module.zvKeysWanted) {
        Module.zvKeysWanted({wait: UTF8ToString(wait), answers: UTF8ToString(answers),
                             ringIn: [seat0, seat1, seat2]});
    }
});

EM_JS(void, zv_game_ended, (int status), { Module.zvGameEnded(status); });

// clang-format on

}  // namespace

namespace platform::web_page {

void sleep_ms(int ms, GameTime from) {
    zv_sleep_ms(ms, static_cast<double>(from) * 1000.0 / pit_input_hz);
}
int take_key() {
    return zv_take_key();
}
void keyboard_read() {
    zv_keyboard_read();
}
bool hidden() {
    return zv_hidden() != 0;
}
void draw(const uint8_t* rgba) {
    zv_draw(rgba);
}
bool sound_playing() {
    return zv_sound_playing() != 0;
}
void play_samples(const int16_t* samples, int count) {
    zv_play_samples(samples, count);
}
void sleep_sound() {
    zv_sleep_sound();
}
void wake_sound() {
    zv_wake_sound();
}
void save_files() {
    zv_save_files();
}
void keys_wanted(const char* wait, const char* answers, const int (&ring_in_keys)[3]) {
    zv_keys_wanted(wait, answers, ring_in_keys[0], ring_in_keys[1], ring_in_keys[2]);
}
void game_ended(int status) {
    zv_game_ended(status);
}

}  // namespace platform::web_page
