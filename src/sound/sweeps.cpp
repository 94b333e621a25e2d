// The pitch sweeps built at run time, and the names the event log gives the
// tunes.
#include <array>
#include <cstdint>

#include "sound/tunes.h"

namespace {

// The storage each kind of sweep was last built into; a storage reused for
// another kind names only the kind built last.
enum Sweep { wrong_sweep, rising_sweep, turn_sweep, sweep_kinds };
std::array<const TuneEntry*, sweep_kinds> sweep_storage{};

// `count` tones of one tick each from `first`, `step` apart, then the end.
void build_sweep(TuneEntry* storage, int count, int first, int step, Sweep kind) {
    for (int i = 0; i < count; ++i)
        storage[i] = TuneEntry{static_cast<uint16_t>(first + step * i), 1};
    storage[count] = TuneEntry{0, tune_end_mark};
    for (auto& built : sweep_storage)
        if (built == storage) built = nullptr;
    sweep_storage[kind] = storage;
}

struct NamedTune {
    const TuneEntry* table;
    const char* name;
};
// The fixed tables by name, as the event log writes them.
const NamedTune named_tunes[] = {{tune_theme, "theme"},     {tune_winner, "winner"},
                                 {tune_correct, "correct"}, {tune_ring_in, "ring_in"},
                                 {tune_score, "score"},     {tune_select, "select"},
                                 {tune_prompt, "prompt"},   {tune_wrong, "wrong"},
                                 {tune_tick, "tick"},       {tune_error, "error"}};

}  // namespace

void build_wrong_sweep(TuneEntry (&storage)[wrong_sweep_entries]) {
    build_sweep(storage, wrong_sweep_entries - 1, 1000, 50, wrong_sweep);
}

void build_rising_sweep(TuneEntry (&storage)[rising_sweep_entries]) {
    build_sweep(storage, rising_sweep_entries - 1, 3500, -50, rising_sweep);
}

void build_turn_sweep(TuneEntry (&storage)[turn_sweep_entries]) {
    build_sweep(storage, turn_sweep_entries - 1, 4500, 200, turn_sweep);
}

const char* tune_name(const TuneEntry* tune) {
    for (const NamedTune& named : named_tunes)
        if (named.table == tune) return named.name;
    if (tune == sweep_storage[wrong_sweep]) return "wrong_sweep";
    if (tune == sweep_storage[rising_sweep]) return "rising_sweep";
    if (tune == sweep_storage[turn_sweep]) return "turn_sweep";
    return "unnamed";
}
