/*
 * Replaces a file by writing a temporary one in the same directory and renaming it over the
 * target, so a reader finds the old contents or the new. The path goes through replace_target
 * first, and its result to open_temporary_beside. Once written, the stream goes to finish_replace
 * with both names.
 */
#include "platform/replaced_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

std::string replace_target(const std::string& path, std::string* problem) {
    struct stat info {};
    // lstat looks at the link itself; stat would follow it and take a link to nothing for a free
    // path.
    if (lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return path;
        *problem = std::strerror(errno);
        return {};
    }
    if (S_ISREG(info.st_mode)) return path;
    if (!S_ISLNK(info.st_mode)) {
        *problem = "not a regular file";
        return {};
    }
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        *problem = errno == ENOENT ? "a symbolic link to nothing" : std::strerror(errno);
        return {};
    }
    const std::string target = resolved;
    std::free(resolved);
    if (stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = "not a regular file";
        return {};
    }
    return target;
}

int create_temporary_beside(const std::string& target, std::string* temporary) {
    *temporary = target + ".XXXXXX";
    return mkstemp(temporary->data());
}

std::FILE* open_temporary_beside(const std::string& target, std::string* temporary,
                                 std::string* problem) {
    const int descriptor = create_temporary_beside(target, temporary);
    if (descriptor < 0) {
        *problem = std::strerror(errno);
        return nullptr;
    }
    std::FILE* file = fdopen(descriptor, "wb");
    if (file == nullptr) {
        *problem = std::strerror(errno);
        close(descriptor);
        std::remove(temporary->c_str());
    }
    return file;
}

std::string finish_replace(std::FILE* file, const std::string& temporary,
                           const std::string& target, std::string problem) {
    // mkstemp creates the file for its owner alone, hence the fchmod, which needs the descriptor
    // still open.
    if (problem.empty() && (std::fflush(file) != 0 || fchmod(fileno(file), 0644) != 0))
        problem = std::strerror(errno);
    // Closed even after a failure, and before the rename, since a write error may show only here;
    // the first cause is kept.
    if (std::fclose(file) != 0 && problem.empty()) problem = std::strerror(errno);
    if (problem.empty() && std::rename(temporary.c_str(), target.c_str()) != 0)
        problem = std::strerror(errno);
    if (!problem.empty()) std::remove(temporary.c_str());
    return problem;
}

}  // namespace platform
