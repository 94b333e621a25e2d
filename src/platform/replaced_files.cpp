#include "platform/replaced_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace platform {

std::string replace_target(const std::string& path, std::string* problem) {
    struct stat info {};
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

}  // namespace platform
