// The backend in use, chosen once at start-up (or by a test), and the one in
// place before any is chosen.
#include "platform/platform_internal.h"

namespace platform {
namespace {

// A virtual clock that only moves when the game idles; it has no keys,
// screen or sound. It stands in until a real backend is installed, so that
// clock arithmetic works (and tests of it run) without one.
class VirtualClock final : public Backend {
 public:
    GameTime now() override { return now_; }
    void idle_until(GameTime deadline) override {
        if (deadline > now_) now_ = deadline;
    }
    void keyboard_polled(bool) override {}
    void speaker_changed(GameTime, uint16_t, bool) override {}
    void shutting_down(int) override {}
    void reset() { now_ = 0; }

 private:
    GameTime now_ = 0;  // virtual game time
};

// The stand-in backend.
VirtualClock virtual_clock;
// The backend in use: the stand-in until install_backend.
Backend* current = &virtual_clock;

}  // namespace

void install_backend(Backend* new_backend) {
    current = new_backend != nullptr ? new_backend : &virtual_clock;
    restart_tick_schedule(current->now());
}

Backend& backend() {
    return *current;
}

void reset_backend() {
    virtual_clock.reset();
    current = &virtual_clock;
}

}  // namespace platform
