// The speaker's sound as a mono 16-bit PCM WAV file, written as it comes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

class WavFile {
 public:
    // Starts the file (under a temporary name until finish); false on failure.
    bool open(const std::string& path, uint32_t sample_rate_hz);
    void append(const int16_t* samples, std::size_t count);
    // Completes the header and puts the file in place; false on failure.
    bool finish();
    // Why open or finish failed ("not a regular file", "No space left on
    // device").
    const std::string& problem() const { return problem_; }
    ~WavFile();

 private:
    void write_header();
    void note_failure();

    std::string path_;       // the file's final name
    std::string temporary_;  // the name it is written under
    FILE* file_ = nullptr;   // the open file, or none
    uint32_t rate_ = 0;      // samples a second
    uint64_t samples_ = 0;   // samples written so far
    bool failed_ = false;    // a write went wrong
    std::string problem_;    // why the file could not be made, or ""
};

}  // namespace platform
