/*
 * Reads art files on demand and writes finished data files, checking each one's length against the
 * data_files table first.
 */
#include "art_build.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "data_files.h"

namespace zvart {

std::size_t data_file_bytes(const char* name) {
    for (const DataFile& f : data_files) {
        if (std::strcmp(f.name, name) == 0) return f.bytes;
    }
    // An unknown name must not come back as 0, which write() takes to mean that no size is set.
    fail(std::string("no data file named ") + name);
}

ArtBuild::ArtBuild(std::string art_dir, std::string out_dir)
    : art_dir_(std::move(art_dir)), out_dir_(std::move(out_dir)) {}

const ArtFile& ArtBuild::art(const std::string& relative_path) {
    auto it = files_.find(relative_path);
    // Each path is read on its first request only; later calls get the stored copy.
    if (it == files_.end()) {
        it = files_.emplace(relative_path, read_art_file(art_dir_ + "/" + relative_path)).first;
    }
    return it->second;
}

void ArtBuild::write(const char* name, const Bytes& bytes) {
    std::size_t want = data_file_bytes(name);
    if (want != 0 && bytes.size() != want) {
        fail(std::string(name) + " came out " + std::to_string(bytes.size()) + " bytes, not " +
             std::to_string(want));
    }
    // With no output directory the size check above has still run, but nothing reaches the disk.
    if (out_dir_.empty()) return;
    // Written beside the target and renamed, so a reader never sees half a file.
    std::string path = out_dir_ + "/" + name;
    std::string temporary = path + ".tmp";
    {
        // The inner block closes the stream, flushing its buffer, before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) fail(temporary + ": cannot be written");
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) fail(path + ": cannot be written");
}

}  // namespace zvart
