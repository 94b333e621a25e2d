// The game's own files a game started from, for recordings: a game replays
// the same only from the same flags.zv (which question sets were played)
// and champs.zv (who is on the list). A recording carries their
// fingerprints (`files flags.zv=F champs.zv=C`, each 16 hexadecimal digits
// of a 64-bit FNV-1a hash of the file, or `none` for no file), and a replay
// that starts from other files says so and stops, unless asked to play on.
#pragma once

#include <string>

namespace platform {

// The fingerprints of the game's files as the game would read them now.
std::string files_fingerprint();
// True for text of the form files_fingerprint() gives.
bool files_fingerprint_valid(const std::string& text);
// Whether a replay from other files than recorded plays on (with a note)
// instead of stopping with a fatal error; off by default.
void set_replay_from_other_files(bool allowed);
// Compares a recording's fingerprints with the files here.
void check_replay_files(const std::string& recorded);

}  // namespace platform
