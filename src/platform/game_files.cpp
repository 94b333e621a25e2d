// Files in the game directory, through small handles as DOS gives them.
// The game's own files are written to the save directory (the game
// directory unless that is read-only) and read from there first; names are
// matched without regard to case, as DOS does.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include "platform/platform_internal.h"
#include "platform/replaced_files.h"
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
// Why the last file operation that failed did so.
std::string failure_cause = "no error";

// Notes the cause of a failure (the host's error, or `text`); returns -1.
int failed(const char* text = nullptr) {
    failure_cause = text != nullptr ? text : std::strerror(errno);
    return -1;
}

constexpr const char* not_regular = "not a regular file";
// The file two games in one directory lock while one of them changes the
// game's files; it is never removed (removing it would let a third game
// lock a new one while the first still holds the old).
constexpr const char* lock_file = "lock.zv";
// How long a game waits for another's change of the files (a read, a
// write, two flushes: milliseconds) before it calls the lock stuck.
constexpr auto lock_wait_longest = std::chrono::seconds(10);
constexpr auto lock_retry_after = std::chrono::milliseconds(1);
// The locked lock file's descriptor, -1 when the lock is not held.
int lock_descriptor = -1;
// A replace's temporary file lives for a write and a flush; one this old
// was left by a replace that never finished.
constexpr std::time_t temporary_stale_after_s = 60;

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

// Opens `path` only when it is a regular file: a FIFO or a device in its
// place would block the open or the reads for ever, so it counts as a file
// that is not there (and cannot be written). O_NONBLOCK keeps the open
// itself from waiting on a FIFO; it is cleared once the file is known.
int open_regular(const std::string& path, int flags, mode_t mode = 0) {
    // A device is not even opened: opening some (a tape) does something.
    struct stat before {};
    if (stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) return failed(not_regular);
    const int descriptor = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode);
    if (descriptor < 0 && errno == ENOENT && lstat(path.c_str(), &before) == 0) {
        return failed("a symbolic link to nothing");
    }
    if (descriptor < 0) return failed();
    struct stat info {};
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(descriptor);
        return failed(not_regular);
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

// The directory part of a path made by join ("." when there is none).
std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// True for "NAME.XXXXXX", the temporary files mkstemp makes for NAME.
bool temporary_of(const char* entry, const std::string& name) {
    constexpr std::size_t suffix = 6;
    if (std::strlen(entry) != name.size() + 1 + suffix) return false;
    if (name.compare(0, name.size(), entry, name.size()) != 0 || entry[name.size()] != '.') {
        return false;
    }
    for (const char* c = entry + name.size() + 1; *c != '\0'; ++c) {
        const bool alphanumeric =
            (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
        if (!alphanumeric) return false;
    }
    return true;
}

// Removes the temporary files a replace of `target` that was cut short (the
// program killed before its rename) left beside it. A recent one may be
// another game's replace of the same save in progress, and stays.
void remove_stale_temporaries(const std::string& target) {
    const std::string directory = directory_of(target);
    const std::string name = target.substr(target.rfind('/') + 1);
    DIR* listing = opendir(directory.c_str());
    if (listing == nullptr) return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = readdir(listing)) {
        if (!temporary_of(entry->d_name, name)) continue;
        const std::string stale = join(directory, entry->d_name);
        struct stat info {};
        if (lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            now - info.st_mtime >= temporary_stale_after_s) {
            unlink(stale.c_str());
        }
    }
    closedir(listing);
}

// Flushes a directory, so that a rename in it survives a power cut.
bool sync_directory(const std::string& directory) {
    // A directory that cannot be read cannot be flushed either; nor can
    // some file systems flush one. Their renames are as durable as they get.
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return true;
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    if (!synced) failed();
    close(descriptor);
    return synced;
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

// Writes `data` to a new temporary file beside `target`, flushed; its
// descriptor is closed. False (the file removed) on failure.
bool write_temporary(const std::string& target, std::string* temporary, const void* data,
                     std::size_t count) {
    const int descriptor = create_temporary_beside(target, temporary);
    if (descriptor < 0) {
        failed();
        return false;
    }
    const bool written = write_all(descriptor, data, count) && fchmod(descriptor, 0644) == 0 &&
                         fsync(descriptor) == 0;
    if (!written) failed();
    const bool closed = close(descriptor) == 0;
    if (written && !closed) failed();
    if (written && closed) return true;
    unlink(temporary->c_str());
    return false;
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

std::string directory_problem(const std::string& directory) {
    struct stat info {};
    if (stat(directory.c_str(), &info) != 0) return std::strerror(errno);
    if (!S_ISDIR(info.st_mode)) return "not a directory";
    return "";
}

int file_open_read(const char* name) {
    return new_handle(open_regular(existing_path(name), O_RDONLY));
}

int file_open_write(const char* name) {
    return new_handle(open_regular(path_for_writing(name), O_RDWR));
}

int file_create(const char* name) {
    const std::string path = path_for_writing(name);
    // Truncate only once the file is known to be a regular one.
    const int handle = new_handle(open_regular(path, O_RDWR | O_CREAT, 0644));
    if (handle >= 0 && ftruncate(descriptors[handle], 0) != 0) {
        failed();
        file_close(handle);
        return -1;
    }
    return handle;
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
    // Only a regular file goes: a FIFO or a device in its place is not the
    // game's, and a symbolic link stays as it was made.
    const std::string path = path_for_writing(name);
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return failed();
    if (!S_ISREG(info.st_mode)) return failed(not_regular);
    if (unlink(path.c_str()) != 0) return failed();
    backend().game_file_changed();
    return 0;
}

long file_size(const char* name) {
    struct stat info {};
    if (stat(existing_path(name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long>(info.st_size);
}

bool save_file_exists(const char* name) {
    struct stat info {};
    return lstat(path_for_writing(name).c_str(), &info) == 0;
}

int file_replace(const char* name, const void* data, std::size_t count) {
    std::string problem;
    const std::string target = replace_target(path_for_writing(name), &problem);
    if (target.empty()) return failed(problem.c_str());
    remove_stale_temporaries(target);
    std::string temporary;
    if (!write_temporary(target, &temporary, data, count)) return -1;
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        failed();
        unlink(temporary.c_str());
        return -1;
    }
    const bool synced = sync_directory(directory_of(target));
    backend().game_file_changed();
    return synced ? 0 : -1;
}

int lock_game_files() {
    if (lock_descriptor >= 0) return 0;
    const std::string path = join(writable_directory(), lock_file);
    const std::string cause = std::string(lock_file) + ": ";
    // Read-only is enough for flock, so one user's lock file serves all.
    const int descriptor = open_regular(path, O_RDONLY | O_CREAT, 0644);
    if (descriptor < 0) return failed((cause + failure_cause).c_str());
    const auto give_up = std::chrono::steady_clock::now() + lock_wait_longest;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // A file system without locks (some network ones) cannot keep two
        // games apart; a lone game there still plays.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            failed((cause + std::strerror(errno)).c_str());
            close(descriptor);
            return -1;
        }
        if (std::chrono::steady_clock::now() >= give_up) {
            close(descriptor);
            const std::string seconds = std::to_string(lock_wait_longest.count());
            return failed(
                (cause + "another game has held the lock for " + seconds + " seconds").c_str());
        }
        std::this_thread::sleep_for(lock_retry_after);
    }
    lock_descriptor = descriptor;
    return 0;
}

void unlock_game_files() {
    if (lock_descriptor < 0) return;
    close(lock_descriptor);  // which releases the lock
    lock_descriptor = -1;
}

const char* file_error() {
    return failure_cause.c_str();
}

void reset_files() {
    for (int handle = 0; handle < max_open_files; ++handle) file_close(handle);
    unlock_game_files();
    data_directory.assign(1, '.');
    save_directory.clear();
}

}  // namespace platform
