// SDL scan codes to PC keystrokes.
#include "platform/sdl/sdl_keys.h"

#include <array>

namespace platform {
namespace {

// An SDL key and what the PC keyboard gives for it.
struct KeyEntry {
    SDL_Scancode sdl;
    Keystroke pc;
};

// Keys that give a keystroke whatever the modifiers.
constexpr std::array<KeyEntry, 26> key_table = {{
    {SDL_SCANCODE_RETURN, {13, 0x1C}},   {SDL_SCANCODE_KP_ENTER, {13, 0x1C}},
    {SDL_SCANCODE_BACKSPACE, {8, 0x0E}}, {SDL_SCANCODE_ESCAPE, {27, 0x01}},
    {SDL_SCANCODE_TAB, {9, 0x0F}},       {SDL_SCANCODE_F1, {0, 0x3B}},
    {SDL_SCANCODE_F2, {0, 0x3C}},        {SDL_SCANCODE_F3, {0, 0x3D}},
    {SDL_SCANCODE_F4, {0, 0x3E}},        {SDL_SCANCODE_F5, {0, 0x3F}},
    {SDL_SCANCODE_F6, {0, 0x40}},        {SDL_SCANCODE_F7, {0, 0x41}},
    {SDL_SCANCODE_F8, {0, 0x42}},        {SDL_SCANCODE_F9, {0, 0x43}},
    {SDL_SCANCODE_F10, {0, 0x44}},       {SDL_SCANCODE_F12, {0, 0x86}},
    {SDL_SCANCODE_HOME, {0, 0x47}},      {SDL_SCANCODE_UP, {0, 0x48}},
    {SDL_SCANCODE_PAGEUP, {0, 0x49}},    {SDL_SCANCODE_LEFT, {0, 0x4B}},
    {SDL_SCANCODE_RIGHT, {0, 0x4D}},     {SDL_SCANCODE_END, {0, 0x4F}},
    {SDL_SCANCODE_DOWN, {0, 0x50}},      {SDL_SCANCODE_PAGEDOWN, {0, 0x51}},
    {SDL_SCANCODE_INSERT, {0, 0x52}},    {SDL_SCANCODE_DELETE, {0, 0x53}},
}};

// The keypad's cursor keys, with Num Lock off.
constexpr std::array<KeyEntry, 10> keypad_table = {{
    {SDL_SCANCODE_KP_7, {0, 0x47}},
    {SDL_SCANCODE_KP_8, {0, 0x48}},
    {SDL_SCANCODE_KP_9, {0, 0x49}},
    {SDL_SCANCODE_KP_4, {0, 0x4B}},
    {SDL_SCANCODE_KP_6, {0, 0x4D}},
    {SDL_SCANCODE_KP_1, {0, 0x4F}},
    {SDL_SCANCODE_KP_2, {0, 0x50}},
    {SDL_SCANCODE_KP_3, {0, 0x51}},
    {SDL_SCANCODE_KP_0, {0, 0x52}},
    {SDL_SCANCODE_KP_PERIOD, {0, 0x53}},
}};

template <std::size_t n>
bool look_up(const std::array<KeyEntry, n>& table, SDL_Scancode code, Keystroke* out) {
    for (const KeyEntry& entry : table) {
        if (entry.sdl == code) {
            *out = entry.pc;
            return true;
        }
    }
    return false;
}

}  // namespace

bool keystroke_for_key_press(const SDL_Keysym& key, Keystroke* out) {
    if (look_up(key_table, key.scancode, out)) return true;
    if ((key.mod & KMOD_NUM) == 0 && look_up(keypad_table, key.scancode, out)) return true;
    // Ctrl with a letter types no text but gives the control character.
    const bool ctrl_only = (key.mod & KMOD_CTRL) != 0 && (key.mod & KMOD_ALT) == 0;
    if (ctrl_only && key.sym >= SDLK_a && key.sym <= SDLK_z) {
        *out = keystroke_for_character(static_cast<uint8_t>(key.sym - SDLK_a + 1));
        return true;
    }
    return false;
}

}  // namespace platform
