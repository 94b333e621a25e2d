// zvq: the question-set tool.
//
//   zvq check [--strict] SET.zq...  check sets (also against each other)
//                                   with every editor's rule, those that
//                                   try Debian's word list too;
//                                   --strict fails on undecided warnings too
//   zvq compile SET.zq OUT.zvq   compile one set
//   zvq decompile IN.zvq [OUT]   write a question file back as source
//   zvq build DIR SET.zq...      check all, then compile setNN.zq to DIR/zN.zvq
//   zvq import FILE.csv [OUT.zq] turn a spreadsheet into a set's source
//                                (checked; problems name the CSV's rows)
//   zvq sheet [--dir GAME_DIR] SET.zq OUT.png
//                                draw both boards and every clue screen on
//                                one contact sheet (the game's pictures and
//                                fonts from GAME_DIR, by default the build's)
//
// Problems are printed as FILE:LINE: message (FILE:LINE: warning: message for
// an editor's warning); an error exits with 1, and so does a warning under
// --strict. The build fails on errors only.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "checks.h"
#include "contact_sheet.h"
#include "csv_import.h"
#include "decompile.h"
#include "encoder.h"
#include "set_source.h"
#include "word_list.h"

namespace {

// The whole of a file, or false with `*problem` saying why not: a
// directory reads as nothing on some systems and must not pass for an
// empty set.
bool read_file(const std::string& path, std::string& text, std::string* problem = nullptr) {
    std::string cause;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) cause = "is a directory";
    std::ifstream in;
    if (cause.empty()) in.open(path, std::ios::binary);
    if (cause.empty() && !in) cause = std::strerror(errno);
    if (cause.empty()) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in.bad()) cause = std::strerror(errno);
        text = buffer.str();
    }
    if (problem != nullptr) *problem = cause;
    return cause.empty();
}

// "PATH: cannot be read: CAUSE" on standard error; the exit status.
int cannot_read(const std::string& path, const std::string& cause) {
    std::cerr << path << ": cannot be read: " << cause << "\n";
    return 1;
}

// Writes `bytes` to `path`, written through (a FIFO or a terminal takes them
// as they come); false, with "PATH: cannot be written: CAUSE" on standard
// error, when they did not all reach it (a directory, a full disk).
bool write_file(const std::string& path, const std::string& bytes) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out) out.flush();
    if (out) out.close();
    if (!out.fail()) return true;
    std::cerr << path << ": cannot be written: " << (errno != 0 ? std::strerror(errno) : "failed")
              << "\n";
    return false;
}

// Prints every problem; true when none of them fails the run.
bool report(const std::vector<SourceError>& errors, bool strict) {
    bool passed = true;
    for (const auto& e : errors) {
        std::cerr << e.path << ":" << e.line << ": " << (e.warning ? "warning: " : "") << e.message
                  << "\n";
        if (!e.warning || strict) passed = false;
    }
    return passed;
}

// Parses and checks every set; false when any has an error (or, when
// strict, a warning).
bool check_all(const std::vector<std::string>& paths, std::vector<QuestionSetSource>& sets,
               bool strict = false, const WordList* words = nullptr) {
    std::vector<SourceError> errors;
    CrossSetIndex index;
    for (const auto& path : paths) {
        std::string text;
        std::string cause;
        if (!read_file(path, text, &cause)) {
            errors.push_back({path, 0, "cannot be read: " + cause});
            continue;
        }
        sets.push_back(parse_question_set(path, text, errors));
        check_question_set(sets.back(), index, errors, words);
    }
    return report(errors, strict);
}

std::string compiled(const QuestionSetSource& set) {
    const auto bytes = encode_strings(file_order_strings(set));
    return std::string(bytes.begin(), bytes.end());
}

// set07.zq -> 7; 0 when the name does not say.
int set_number(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    int number = 0;
    if (std::sscanf(name.c_str(), "set%d.zq", &number) != 1) return 0;
    return number;
}

int build(const std::string& dir, const std::vector<std::string>& paths) {
    std::vector<QuestionSetSource> sets;
    if (!check_all(paths, sets)) return 1;
    for (const auto& set : sets) {
        const int number = set_number(set.path);
        if (number < 1 || number > 38) {
            std::cerr << set.path << ":0: name it set01.zq .. set38.zq\n";
            return 1;
        }
        const std::string out = dir + "/z" + std::to_string(number) + ".zvq";
        if (!write_file(out, compiled(set))) return 1;
    }
    return 0;
}

int decompile(const std::string& in, const std::string& out) {
    std::string bytes;
    std::string cause;
    if (!read_file(in, bytes, &cause)) return cannot_read(in, cause);
    static QuestionRound rounds[2];
    if (decode_question_image(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                              rounds) != 0) {
        std::cerr << in << ": not a well-formed question file\n";
        return 1;
    }
    const std::string text = decompile_question_set(rounds);
    if (out.empty()) {
        std::cout << text;
        return 0;
    }
    return write_file(out, text) ? 0 : 1;
}

int import(const std::string& csv, const std::string& out) {
    std::string text;
    std::string cause;
    if (!read_file(csv, text, &cause)) return cannot_read(csv, cause);
    std::vector<SourceError> problems;
    const auto imported = import_csv(csv, text, problems);
    if (imported.refused) return report(problems, false) ? 0 : 1;
    std::vector<SourceError> found;
    CrossSetIndex index;
    check_question_set(parse_question_set(csv, imported.source, found), index, found);
    point_at_rows(imported, csv, found);
    problems.insert(problems.end(), found.begin(), found.end());
    if (!report(problems, false)) return 1;
    if (out.empty()) {
        std::cout << imported.source;
        return 0;
    }
    return write_file(out, imported.source) ? 0 : 1;
}

int sheet(std::vector<std::string> rest) {
    std::string game_dir = ZOLTRIVA_GAME_DIR;
    if (rest.size() == 4 && rest[0] == "--dir") {
        game_dir = rest[1];
        rest.erase(rest.begin(), rest.begin() + 2);
    }
    if (rest.size() != 2) return 2;
    std::vector<QuestionSetSource> sets;
    if (!check_all({rest[0]}, sets)) return 1;
    if (!write_contact_sheet(sets[0], game_dir, rest[1])) {
        std::cerr << rest[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}

int usage() {
    std::cerr << "usage: zvq check [--strict] SET.zq... | compile SET.zq OUT.zvq | "
                 "decompile IN.zvq [OUT.zq] | build DIR SET.zq... | import FILE.csv [OUT.zq] | "
                 "sheet [--dir GAME_DIR] SET.zq OUT.png\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string command = argv[1];
    std::vector<std::string> rest(argv + 2, argv + argc);
    if (command == "check") {
        const bool strict = rest[0] == "--strict";
        if (strict) rest.erase(rest.begin());
        if (rest.empty()) return usage();
        // All the editor's rules, those that try common words too.
        std::string problem;
        const WordList words = load_word_list(problem);
        if (!problem.empty()) {
            std::cerr << "zvq: " << problem << "\n";
            return 1;
        }
        std::vector<QuestionSetSource> sets;
        return check_all(rest, sets, strict, &words) ? 0 : 1;
    }
    if (command == "compile" && rest.size() == 2) {
        std::vector<QuestionSetSource> sets;
        if (!check_all({rest[0]}, sets)) return 1;
        return write_file(rest[1], compiled(sets[0])) ? 0 : 1;
    }
    if (command == "decompile" && rest.size() <= 2) {
        return decompile(rest[0], rest.size() == 2 ? rest[1] : "");
    }
    if (command == "sheet") {
        const int status = sheet(rest);
        return status == 2 ? usage() : status;
    }
    if (command == "import" && rest.size() <= 2) {
        return import(rest[0], rest.size() == 2 ? rest[1] : "");
    }
    if (command == "build" && rest.size() >= 1) {
        const std::string dir = rest[0];
        rest.erase(rest.begin());
        return build(dir, rest);
    }
    return usage();
}
