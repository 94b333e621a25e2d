// The 15-bit linear congruential generator.
#include "game/random.h"

namespace {

// The generator's last value (or its seed).
uint32_t random_state = 1;

}  // namespace

void seed_random(uint16_t seed) {
    random_state = seed;
}

int next_random() {
    random_state = (3677 * random_state + 3) % 32768;
    return static_cast<int>(random_state);
}

int random_mod(int n) {
    return next_random() % n;
}
