// Fingerprints of the game's own files, for recordings and their replays.
#include "platform/start_files.h"

#include <cstdint>
#include <cstdio>

#include "platform/platform.h"

namespace platform {
namespace {

// The order is part of the recorded text: files_fingerprint() writes the names in this order and
// files_fingerprint_valid() accepts no other, so adding or moving a name makes it refuse text
// written before.
constexpr const char* fingerprinted[] = {"flags.zv", "champs.zv"};
constexpr std::size_t hash_digits = 16;

bool replay_from_other_files = false;

// 64-bit FNV-1a of the file's bytes, as 16 hexadecimal digits; "none" when
// the game would find no such file.
std::string file_fingerprint(const char* name) {
    const int handle = file_open_read(name);
    if (handle < 0) return "none";
    // An empty file keeps this starting value as its hash, so it still differs from a missing one.
    uint64_t hash = 0xcbf29ce484222325ULL;
    unsigned char buffer[4096];
    long got = 0;
    while ((got = file_read(handle, buffer, sizeof buffer)) > 0) {
        for (long i = 0; i < got; ++i) {
            // The bytes are unsigned, so one above 0x7F changes only the low eight bits here; the
            // multiplication then spreads it upwards.
            hash ^= buffer[i];
            hash *= 0x100000001b3ULL;
        }
    }
    file_close(handle);
    char text[hash_digits + 1];
    // Zero padding keeps a small hash at the full length fingerprint_word() insists on.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

bool fingerprint_word(const std::string& word) {
    if (word == "none") return true;
    if (word.size() != hash_digits) return false;
    for (char c : word) {
        // Lower case only, as %llx prints it: check_replay_files() compares the texts exactly, so
        // case would count.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace

std::string files_fingerprint() {
    std::string text;
    for (const char* name : fingerprinted) {
        if (!text.empty()) text += ' ';
        text += std::string(name) + "=" + file_fingerprint(name);
    }
    return text;
}

// Walks the text with `at`. For "flags.zv=none champs.zv=none" it goes 0, 9, 13, 24, 28, and 28 is
// the whole length.
bool files_fingerprint_valid(const std::string& text) {
    std::size_t at = 0;
    for (const char* name : fingerprinted) {
        std::string prefix = at == 0 ? "" : " ";
        prefix.append(name).append("=");
        if (text.compare(at, prefix.size(), prefix) != 0) return false;
        at += prefix.size();
        // No space found means the word runs to the end of the text.
        const std::size_t end = text.find(' ', at);
        const std::string word = text.substr(at, end == std::string::npos ? end : end - at);
        if (!fingerprint_word(word)) return false;
        at += word.size();
    }
    // Anything left after the last word, even a single space, makes the text invalid.
    return at == text.size();
}

void set_replay_from_other_files(bool allowed) {
    replay_from_other_files = allowed;
}

// A file missing both then and now counts as the same, since "none" equals "none".
void check_replay_files(const std::string& recorded) {
    const std::string here = files_fingerprint();
    if (here == recorded) return;
    const std::string message =
        "the recording started from another flags.zv or champs.zv than the game finds here "
        "(recorded: " + recorded + "; here: " + here + "), so it would replay another game";
    if (!replay_from_other_files) {
        fatal_error((message + "; --replay-anyway plays it all the same").c_str());
    }
    std::fprintf(stderr, "zoltriva: %s; playing it all the same (--replay-anyway)\n",
                 message.c_str());
}

}  // namespace platform
