// The keys a wait takes, for front ends that show keys on the screen. The
// platform keeps the waits in progress (a small stack: a prompt, the quit
// box inside it) and tells the backend whenever what the game takes
// changes, with the ring-in window's seat keys beside them.
#include <cstring>

#include "platform/platform_internal.h"

namespace platform {
namespace {

// Deeper nesting than the game has is counted but not remembered.
constexpr int deepest_wait = 8;
constexpr std::size_t answers_bytes = 16;

struct OpenWait {
    KeyWait wait;
    char answers[answers_bytes];
};

OpenWait waits[deepest_wait];
int open_waits = 0;

}  // namespace

KeysWanted keys_wanted() {
    KeysWanted wanted;
    const int top = open_waits < deepest_wait ? open_waits : deepest_wait;
    if (top > 0) {
        wanted.wait = waits[top - 1].wait;
        wanted.answers = waits[top - 1].answers;
    }
    copy_ring_in_keys(wanted.ring_in_keys);
    return wanted;
}

const char* key_wait_name(KeyWait wait) {
    switch (wait) {
        case KeyWait::none:
            return "none";
        case KeyWait::any_key:
            return "any_key";
        case KeyWait::choice:
            return "choice";
        case KeyWait::category:
            return "category";
        case KeyWait::row:
            return "row";
        case KeyWait::text:
            return "text";
        case KeyWait::number:
            return "number";
        case KeyWait::champions:
            return "champions";
        case KeyWait::quit:
            return "quit";
    }
    return "none";
}

void tell_keys_wanted() {
    backend().keys_wanted_changed(keys_wanted());
}

namespace {

// The log has each wait as it opens and the one in force when it ends;
// the backend hears of it too.
void wait_changed() {
    const KeysWanted wanted = keys_wanted();
    log_event("wait", "%s%s%s", key_wait_name(wanted.wait), *wanted.answers ? " " : "",
              wanted.answers);
    backend().keys_wanted_changed(wanted);
}

}  // namespace

void key_wait_open(KeyWait wait, const char* answers) {
    if (open_waits < deepest_wait) {
        OpenWait& entry = waits[open_waits];
        entry.wait = wait;
        std::strncpy(entry.answers, answers != nullptr ? answers : "", answers_bytes - 1);
        entry.answers[answers_bytes - 1] = '\0';
    }
    ++open_waits;
    wait_changed();
}

void key_wait_closed() {
    if (open_waits == 0) return;
    --open_waits;
    wait_changed();
}

void reset_key_waits() {
    open_waits = 0;
}

}  // namespace platform
