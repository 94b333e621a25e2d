// libFuzzer target: any words (the input split at NUL bytes) as the command
// line are either read as options or refused with a usage message naming
// the problem (one short line of printable characters); options read never
// hold a combination the launcher refuses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "command_line.h"
#include "fuzz/fuzz_support.h"

namespace {

// The most words one input gives, past the program's name.
constexpr std::size_t most_words = 64;
// The longest problem a usage message may name.
constexpr std::size_t most_problem_bytes = 120;

std::vector<std::string> words_of(const uint8_t* data, size_t size) {
    std::vector<std::string> words;
    std::string word;
    for (size_t k = 0; k < size && words.size() < most_words; ++k) {
        if (data[k] == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[k]);
        }
    }
    if (!word.empty() && words.size() < most_words) words.push_back(word);
    return words;
}

void check(const CommandLine& read) {
    if (read.end == CommandLineEnd::usage_error && read.problem.empty())
        zv_fuzz::fail("a usage error without a problem");
    // The problem is printed as one short line, whatever the words held.
    if (read.problem.size() > most_problem_bytes) zv_fuzz::fail("a usage problem too long to read");
    for (const char c : read.problem) {
        if (c < ' ' || c > '~') zv_fuzz::fail("a usage problem with a byte a terminal cannot show");
    }
    if (read.end != CommandLineEnd::run) return;
    const Options& o = read.options;
    if (o.headless_only_given && !o.headless) zv_fuzz::fail("headless options without --headless");
    if (!o.replay_path.empty() && o.headless) zv_fuzz::fail("--replay with --headless");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = words_of(data, size);
    std::vector<char*> argv;
    std::string program = "zoltriva";
    argv.push_back(program.data());
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    check(read_command_line(static_cast<int>(argv.size() - 1), argv.data()));
    return 0;
}
