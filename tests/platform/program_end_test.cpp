// How the program ends: a fatal message is one line, however it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/headless_session.h"

namespace {

TEST(ProgramEnd, AFatalMessageIsOneLine) {
    zv_test::HeadlessSession session;
    EXPECT_EQ(session.ends_with([] { platform::fatal_error("cannot read a\nb.txt\n\n"); }), 1);
    EXPECT_EQ(session.lines("fatal"), (std::vector<std::string>{"fatal cannot read a b.txt"}));
    EXPECT_EQ(session.log().find("\n\n"), std::string::npos) << session.log();
}

}  // namespace
