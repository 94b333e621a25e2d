// A save survives a power cut: the new file is flushed before its rename
// and the directory after it. The test binary puts its own fsync in front
// of the C library's, noting what each call flushed.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/setup.h"
#include "support/headless_session.h"

namespace {

// The paths flushed while a test listens, in order.
std::vector<std::string> flushed;
bool listening = false;

std::string path_of(int descriptor) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[PATH_MAX];
    const ssize_t n = readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "?";
}

}  // namespace

extern "C" int fsync(int descriptor) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (listening) flushed.push_back(path_of(descriptor));
    return real(descriptor);
}

namespace {

TEST(Durability, AReplaceFlushesTheFileThenItsDirectory) {
    zv_test::TempDirectory directory;
    zv_test::HeadlessSession session;
    platform::set_game_directory(directory.path());
    flushed.clear();
    listening = true;
    const int result = platform::file_replace("champs.zv", "new", 3);
    listening = false;
    ASSERT_EQ(result, 0);
    const std::string where = std::filesystem::canonical(directory.path()).string();
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_EQ(flushed[0].rfind(where + "/champs.zv.", 0), 0u) << flushed[0];
    EXPECT_EQ(flushed[1], where);
}

}  // namespace
