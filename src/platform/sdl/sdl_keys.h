// The SDL keyboard as PC keystrokes: the keys SDL reports as key presses
// (Enter, Backspace, Esc, Tab, function and cursor keys) through a table of
// PC scan codes; typed characters come from SDL's text input instead, so
// that they follow the user's keyboard layout.
#pragma once

#include <SDL.h>

#include "platform/key_names.h"

namespace platform {

// The keystroke a key press gives the game, if it is one of the keys that
// do not type a character (or Ctrl with a letter); false otherwise.
bool keystroke_for_key_press(const SDL_Keysym& key, Keystroke* out);

}  // namespace platform
