// Files in the game directory, through small handles as DOS gives them.
// The game's own files are written to the save directory (the game
// directory unless that is read-only) and read from there first; names are
// matched without regard to case, as DOS does.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

// As many files as DOS would let the game keep open.
constexpr int max_open_files = 16;

// The directory of the game's data files.
std::string data_directory = ".";
// Where the game's own files are written; empty means data_directory.
std::string save_directory;
// The host descriptor behind each handle, -1 when the handle is free.
int descriptors[max_open_files] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

const std::string& writable_directory() {
    return save_directory.empty() ? data_directory : save_directory;
}

std::string join(const std::string& directory, const std::string& name) {
    return directory.empty() || directory.back() == '/' ? directory + name : directory + "/" + name;
}

// The path of `name` in `directory`, matching its case-insensitively when
// it is not there as written.
std::string find_in(const std::string& directory, const char* name) {
    std::string exact = join(directory, name);
    struct stat info {};
    if (stat(exact.c_str(), &info) == 0) return exact;
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) return exact;
    std::string found = exact;
    while (const dirent* entry = readdir(listing)) {
        if (strcasecmp(entry->d_name, name) == 0) {
            found = join(directory, entry->d_name);
            break;
        }
    }
    closedir(listing);
    return found;
}

// Where an existing file `name` is: the save directory, else the game's.
std::string existing_path(const char* name) {
    if (!save_directory.empty()) {
        std::string saved = find_in(save_directory, name);
        if (access(saved.c_str(), F_OK) == 0) return saved;
    }
    return find_in(data_directory, name);
}

std::string path_for_writing(const char* name) {
    return find_in(writable_directory(), name);
}

int new_handle(int descriptor) {
    if (descriptor < 0) return -1;
    for (int handle = 0; handle < max_open_files; ++handle) {
        if (descriptors[handle] < 0) {
            descriptors[handle] = descriptor;
            return handle;
        }
    }
    close(descriptor);
    return -1;
}

int descriptor_of(int handle) {
    return handle >= 0 && handle < max_open_files ? descriptors[handle] : -1;
}

bool write_all(int descriptor, const void* data, std::size_t count) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written <= 0) return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

void set_game_directory(const std::string& directory) {
    data_directory = directory;
}
void set_save_directory(const std::string& directory) {
    save_directory = directory;
}
const std::string& game_directory() {
    return data_directory;
}

bool directory_writable(const std::string& directory) {
    return access(directory.c_str(), W_OK | X_OK) == 0;
}

int file_open_read(const char* name) {
    return new_handle(open(existing_path(name).c_str(), O_RDONLY | O_CLOEXEC));
}

int file_open_write(const char* name) {
    return new_handle(open(path_for_writing(name).c_str(), O_RDWR | O_CLOEXEC));
}

int file_create(const char* name) {
    return new_handle(
        open(path_for_writing(name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

long file_read(int handle, void* buffer, std::size_t count) {
    const int descriptor = descriptor_of(handle);
    if (descriptor < 0) return -1;
    std::size_t total = 0;
    while (total < count) {
        const ssize_t got = read(descriptor, static_cast<uint8_t*>(buffer) + total, count - total);
        if (got < 0) return -1;
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    return static_cast<long>(total);
}

long file_write(int handle, const void* buffer, std::size_t count) {
    const int descriptor = descriptor_of(handle);
    if (descriptor < 0 || !write_all(descriptor, buffer, count)) return -1;
    return static_cast<long>(count);
}

int file_seek(int handle, long offset) {
    const int descriptor = descriptor_of(handle);
    if (descriptor < 0 || offset < 0) return -1;
    return lseek(descriptor, offset, SEEK_SET) < 0 ? -1 : 0;
}

void file_close(int handle) {
    const int descriptor = descriptor_of(handle);
    if (descriptor < 0) return;
    close(descriptor);
    descriptors[handle] = -1;
}

int file_delete(const char* name) {
    if (unlink(path_for_writing(name).c_str()) != 0) return -1;
    backend().game_file_changed();
    return 0;
}

long file_size(const char* name) {
    struct stat info {};
    if (stat(existing_path(name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long>(info.st_size);
}

int file_replace(const char* name, const void* data, std::size_t count) {
    const std::string target = path_for_writing(name);
    std::string temporary = target + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) return -1;
    const bool written = write_all(descriptor, data, count) && fchmod(descriptor, 0644) == 0 &&
                         fsync(descriptor) == 0;
    const bool closed = close(descriptor) == 0;
    if (!written || !closed || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return -1;
    }
    backend().game_file_changed();
    return 0;
}

void reset_files() {
    for (int handle = 0; handle < max_open_files; ++handle) file_close(handle);
    data_directory.assign(1, '.');
    save_directory.clear();
}

}  // namespace platform
