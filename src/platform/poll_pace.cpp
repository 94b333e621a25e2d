// How the game's polls spend game time.
//
// On the PC a pass of a polling loop took a few microseconds: a loop saw
// every clock tick at the tick and every key the moment it came, and a
// single look at the keyboard or the clock cost nothing. Here game time
// moves only while the game waits, so a poll that finds nothing must not
// wait by itself, or every look would cost a tick. It waits only when the
// game looks at the same thing again (the keyboard, or the clock) and
// nothing new has come since it last found nothing there: the game is then
// in a loop, and every further pass at this moment would find the same.
// Something new is a clock tick (the tick hook may have changed anything
// the game watches) or input; and a wait ends on news, so the look that
// waited does not count as one that found nothing: the game may look at
// everything once more before the next wait, as on the PC it would have
// seen a key the moment it came, whatever it looked at when it came.
//
// The pace also keeps whether the game read the clock since the last news,
// whatever it found: a backend that can sleep over several ticks at a
// prompt that only polls the keyboard keeps such a wait to one tick, as
// the game counts the ticks.
#include "platform/platform_internal.h"

namespace platform {
namespace {

constexpr int poll_kinds = 2;
// For each kind: a look found nothing since the last news.
bool found_nothing[poll_kinds] = {false, false};
// The game read the clock since the last news.
bool clock_read = false;

int index_of(Poll kind) {
    return kind == Poll::keyboard ? 0 : 1;
}

}  // namespace

void note_news() {
    for (bool& nothing : found_nothing) nothing = false;
    clock_read = false;
}

void note_clock_read() {
    clock_read = true;
}

bool clock_read_since_news() {
    return clock_read;
}

bool wait_if_looked_in_vain(Poll kind) {
    bool& nothing = found_nothing[index_of(kind)];
    if (!nothing) {
        nothing = true;
        return false;
    }
    idle_one_tick();
    return true;
}

void reset_poll_pace() {
    note_news();
}

}  // namespace platform
