// What the picture builders share: the art directory they read, the files
// they have read, and the game directory they write into.
#pragma once

#include <map>
#include <string>

#include "art_file.h"
#include "formats.h"

namespace zvart {

class ArtBuild {
 public:
    // `out_dir` empty: nothing is written (the builders still run and check).
    ArtBuild(std::string art_dir, std::string out_dir);
    // A file of the art directory, by its path inside it ("fonts/mono.art").
    const ArtFile& art(const std::string& relative_path);
    // Writes a data file of the table in data_files.h, checking its size.
    void write(const char* name, const Bytes& bytes);
    // The zvart command's own name for messages about the art.
    const std::string& art_dir() const { return art_dir_; }

 private:
    std::string art_dir_;
    std::string out_dir_;
    std::map<std::string, ArtFile> files_;  // read once each
};

}  // namespace zvart
