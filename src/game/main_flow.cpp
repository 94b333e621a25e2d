// The start of the program: the command-line words, the screen, the title,
// the fonts and the tune player, then the key wait where F9 switches the
// sound and END twice quits. The game's rounds come in here later.
#include "game/main_flow.h"

#include <cstring>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/title_screens.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "pictures/picture_store.h"
#include "platform/platform.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

namespace {

// The longest command-line word that can be one of the game's own.
constexpr std::size_t longest_word = 8;
// The picture files load_common_pictures reads; without them the title
// page cannot be drawn.
constexpr const char* common_picture_files[] = {"mono.dat", "micprint.dat", "champ.dat",
                                                "small.dat"};

// `word` upper-cased character by character equals `expected`.
bool word_is(const char* word, const char* expected) {
    if (std::strlen(word) > longest_word) return false;
    char upper[longest_word + 1] = {};
    for (std::size_t i = 0; word[i] != '\0'; ++i)
        upper[i] =
            word[i] >= 'a' && word[i] <= 'z' ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    return std::strcmp(upper, expected) == 0;
}

void read_words(int word_count, const char* const* words) {
    mono_display = 0;
    sound_on = 1;
    for (int i = 0; i < word_count; ++i) {
        if (word_is(words[i], "OFF")) sound_on = 0;
        if (word_is(words[i], "MONO")) mono_display = 1;
    }
}

bool common_pictures_present() {
    for (const char* name : common_picture_files)
        if (platform::file_size(name) < 0) return false;
    return true;
}

// In place of the title page when the pictures are missing: a framed band.
void plain_title() {
    fill_rect(40, 60, 279, 139, 1);
    fill_rect(48, 68, 271, 131, 0);
    fill_rect(56, 96, 263, 103, 2);
}

void start_theme() {
    play_tune(tune_theme, tune_theme_tempo);
    if (!sound_on) sound_mute();
}

}  // namespace

void run_game(int word_count, const char* const* words) {
    read_words(word_count, words);
    graphics_init();
    set_video_mode(4, 0, 16);
    if (common_pictures_present()) {
        load_common_pictures();
        title_screen();
    } else {
        plain_title();
    }
    load_game_fonts();
    sound_install();
    start_theme();
    for (;;) {
        if (get_key() == key_f9) toggle_sound();
    }
}
