// Key names and the scan codes of the PC keyboard.
#include "platform/key_names.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace platform {
namespace {

// A named key of the PC keyboard.
struct NamedKey {
    const char* name;
    Keystroke key;
};

// The keys scripts and logs name, ordinary ones (with their character)
// first, then the extended ones (character 0).
constexpr std::array<NamedKey, 25> named_keys = {{
    {"SPACE", {' ', 0x39}}, {"ENTER", {13, 0x1C}}, {"ESC", {27, 0x01}}, {"BACKSPACE", {8, 0x0E}},
    {"TAB", {9, 0x0F}},     {"F1", {0, 0x3B}},     {"F2", {0, 0x3C}},   {"F3", {0, 0x3D}},
    {"F4", {0, 0x3E}},      {"F5", {0, 0x3F}},     {"F6", {0, 0x40}},   {"F7", {0, 0x41}},
    {"F8", {0, 0x42}},      {"F9", {0, 0x43}},     {"F10", {0, 0x44}},  {"F11", {0, 0x85}},
    {"F12", {0, 0x86}},     {"HOME", {0, 0x47}},   {"UP", {0, 0x48}},   {"PGUP", {0, 0x49}},
    {"LEFT", {0, 0x4B}},    {"RIGHT", {0, 0x4D}},  {"END", {0, 0x4F}},  {"DOWN", {0, 0x50}},
    {"PGDN", {0, 0x51}},
}};
// Two more extended keys, named only when read.
constexpr std::array<NamedKey, 2> more_keys = {{{"INS", {0, 0x52}}, {"DEL", {0, 0x53}}}};

// The US keyboard's rows: each character's scan code is its row's first
// code plus its place in the row; the second string is the shifted row.
struct KeyRow {
    uint8_t first_scan;
    const char* plain;
    const char* shifted;
};
constexpr std::array<KeyRow, 4> key_rows = {{
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2C, "zxcvbnm,./", "ZXCVBNM<>?"},
}};
// The backslash key stands apart from the rows, above Enter.
constexpr uint8_t backslash_scan = 0x2B;

bool equal_ignoring_case(std::string_view a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return i == a.size() && b[i] == '\0';
}

uint8_t scan_in_rows(uint8_t character) {
    for (const KeyRow& row : key_rows) {
        for (const char* keys : {row.plain, row.shifted}) {
            for (int i = 0; keys[i] != '\0'; ++i) {
                if (static_cast<uint8_t>(keys[i]) == character) {
                    return static_cast<uint8_t>(row.first_scan + i);
                }
            }
        }
    }
    return 0;
}

// Two hex digits at the start of `text`.
bool hex_byte(std::string_view text, uint8_t* out) {
    if (text.size() < 2) return false;
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        const int c = std::tolower(static_cast<unsigned char>(text[i]));
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        value = value * 16 + digit;
    }
    *out = static_cast<uint8_t>(value);
    return true;
}

// A keystroke given by its bytes: `0xCC:0xSS` (character, scan code), as a
// recording writes a key no name gives exactly.
bool keystroke_for_bytes(std::string_view name, Keystroke* out) {
    if (name.size() != 9 || name.substr(0, 2) != "0x" || name.substr(4, 3) != ":0x") return false;
    return hex_byte(name.substr(2), &out->character) && hex_byte(name.substr(7), &out->scan_code);
}

}  // namespace

Keystroke keystroke_for_character(uint8_t character) {
    for (const NamedKey& named : named_keys) {
        if (named.key.character != 0 && named.key.character == character) return named.key;
    }
    if (character == '\\' || character == '|') return {character, backslash_scan};
    uint8_t scan = scan_in_rows(character);
    // Ctrl with a letter types 1..26 on the letter's key.
    if (scan == 0 && character >= 1 && character <= 26) {
        scan = scan_in_rows(static_cast<uint8_t>('a' + character - 1));
    }
    return {character, scan};
}

bool keystroke_for_name(std::string_view name, Keystroke* out) {
    if (name.size() == 1) {
        *out = keystroke_for_character(static_cast<uint8_t>(name[0]));
        return true;
    }
    auto find_in = [&](const auto& table) {
        for (const NamedKey& named : table) {
            if (equal_ignoring_case(name, named.name)) {
                *out = named.key;
                return true;
            }
        }
        return false;
    };
    return find_in(named_keys) || find_in(more_keys) || keystroke_for_bytes(name, out);
}

std::string keystroke_script_name(Keystroke key) {
    const std::string name = keystroke_name(key);
    Keystroke named;
    if (keystroke_for_name(name, &named) && named.character == key.character &&
        named.scan_code == key.scan_code)
        return name;
    char bytes[16];
    std::snprintf(bytes, sizeof bytes, "0x%02x:0x%02x", key.character, key.scan_code);
    return bytes;
}

std::string keystroke_name(Keystroke key) {
    if (key.character > ' ' && key.character < 0x7F)
        return std::string(1, static_cast<char>(key.character));
    for (const NamedKey& named : named_keys) {
        const bool same = key.character == 0
                              ? named.key.character == 0 && named.key.scan_code == key.scan_code
                              : named.key.character == key.character;
        if (same) return named.name;
    }
    for (const NamedKey& named : more_keys) {
        if (key.character == 0 && named.key.scan_code == key.scan_code) return named.name;
    }
    char text[16];
    if (key.character == 0) {
        std::snprintf(text, sizeof text, "SCAN_%02X", key.scan_code);
    } else {
        std::snprintf(text, sizeof text, "CHAR_%02X", key.character);
    }
    return text;
}

}  // namespace platform
