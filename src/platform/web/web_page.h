// What the web backend asks of the page around it (www/saves.js and
// www/page.js): sleeping while the browser runs, the keys pressed, whether
// the tab is hidden, the canvas, the sound, lasting storage and the end of
// the game.
#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace platform::web_page {

// Gives the browser control for up to `ms` milliseconds from game time
// `from` (kept on the page for tests); a key or the tab being hidden or
// shown ends the wait early.
void sleep_ms(int ms, GameTime from);
// The next key the page took, or -1: bit 16 set for a typed character (in
// the low byte), else the PC keystroke (scan code << 8 | character).
int take_key();
// The game read the keyboard (counted on the page, so that tests press a
// key only once the game waits for one).
void keyboard_read();
// True while the tab is hidden.
bool hidden();
// Draws 320 x 200 RGBA pixels onto the canvas.
void draw(const uint8_t* rgba);
// True once the page plays sound (after the player's first key or click).
bool sound_playing();
// Queues `count` samples of the speaker (48 kHz) for the page's audio node.
void play_samples(const int16_t* samples, int count);
// Suspends the page's audio output (the speaker has long been silent and
// no samples come until `wake_sound`), and starts it again with an empty
// queue, so the next samples play at once.
void sleep_sound();
void wake_sound();
// Copies the game's own files to the browser's lasting storage.
void save_files();
// What the game takes from the keyboard now, for the page's touch
// controls: the wait's name ("none", "any_key", "choice", "category",
// "row", "text", "number", "champions", "quit"), its answer characters and
// each seat's ring-in key (0: none).
void keys_wanted(const char* wait, const char* answers, const int (&ring_in_keys)[3]);
// The game has ended with `status` (1: on the error it printed last).
void game_ended(int status);

}  // namespace platform::web_page
