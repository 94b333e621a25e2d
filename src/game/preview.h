// Developer previews: `zoltriva --preview NAME` shows one of the game's
// screens from a loaded question set, without playing up to it, and waits
// for a key after each stage (so a key script can take a shot of it). The
// bare words OFF and MONO act as in the game.
#pragma once

// The previews' names, one per line with what each shows, for --help.
extern const char* const preview_help;

// Runs preview `name`; ends the program (status 0) after its last stage,
// or with a fatal error for a name that is not a preview.
[[noreturn]] void run_preview(const char* name, int word_count, const char* const* words);
