// What the fuzz targets share: a copy of the built game directory that a
// target may damage one file of at a time, and a headless session to run
// game code in, whose end (program_exit, fatal_error) comes back as a
// status instead of ending the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zv_fuzz {

// The fuzzers' own game directory: every file of the build's game
// directory, copied once into a fresh temporary directory.
const std::string& game_directory();

// Puts `size` bytes in place of file `name` of that directory (creating it
// if the game has no such file) for the lifetime of the object; the real
// content comes back after.
class DamagedFile {
 public:
    DamagedFile(const std::string& name, const uint8_t* data, std::size_t size);
    ~DamagedFile();
    DamagedFile(const DamagedFile&) = delete;
    DamagedFile& operator=(const DamagedFile&) = delete;

 private:
    std::string path_;
    std::string original_;
    bool existed_ = false;
};

// Runs `body` in a fresh headless session on the fuzzers' game directory
// with key script `script`; the exit status (0 or 1) if the body ended the
// program, -1 if it returned. A status of anything else is a fault and
// stops the fuzzer.
int run_headless(const std::string& script, const std::function<void()>& body);

// Stops the fuzzer with a message: a property the target checks is broken.
[[noreturn]] void fail(const char* what);

}  // namespace zv_fuzz
