// The game's tune tables. The three melodies are this game's own; they are
// written as note names and lengths so that they read as music:
// note("E5", 4) is E in the fifth octave for 4 units of the tune's tempo.
#include "sound/tunes.h"

#include <cstdint>

#include "platform/platform.h"

namespace {

// Equal-tempered pitches of octave 4 (A4 = 440 Hz), from C.
constexpr double octave4_hz[12] = {261.6256, 277.1826, 293.6648, 311.1270, 329.6276, 349.2282,
                                   369.9944, 391.9954, 415.3047, 440.0000, 466.1638, 493.8833};

// The semitone of a note letter above C.
constexpr int semitone_of(char letter) {
    constexpr int from_a[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    return from_a[letter - 'A'];
}

// The frequency of a name like "C5", "F#4" or "Bb5".
constexpr double frequency_of(const char* name) {
    int semitone = semitone_of(name[0]);
    int i = 1;
    if (name[i] == '#') ++semitone, ++i;
    if (name[i] == 'b') --semitone, ++i;
    int octave = name[i] - '0';
    if (semitone < 0) semitone += 12, --octave;
    if (semitone > 11) semitone -= 12, ++octave;
    double hz = octave4_hz[semitone];
    for (; octave > 4; --octave) hz *= 2;
    for (; octave < 4; ++octave) hz /= 2;
    return hz;
}

// A note lasting `units` of the tempo; the table stores units - 1, since the
// player sounds an entry for its duration + 1 units.
constexpr TuneEntry note(const char* name, int units) {
    const double divisor = platform::pit_input_hz / frequency_of(name) + 0.5;
    return TuneEntry{static_cast<uint16_t>(divisor), static_cast<uint16_t>(units - 1)};
}

constexpr TuneEntry rest(int units) {
    return TuneEntry{0, static_cast<uint16_t>(units - 1)};
}

// A tone given by its divisor, with the duration value as the table holds it.
constexpr TuneEntry tone(uint16_t divisor, uint16_t duration) {
    return TuneEntry{divisor, duration};
}

constexpr TuneEntry end_of_tune{0, tune_end_mark};
constexpr TuneEntry repeat_tune{0, tune_repeat_mark};

// Note lengths of the opening theme at tempo 23 (a quarter note of 8 units
// is about a third of a second): eighth, quarter, dotted quarter, half.
constexpr int e = 4, q = 8, dq = 12, h = 16;

// Note lengths of the champion tune at tempo 40: triplet eighth, eighth,
// quarter, dotted quarter, half.
constexpr int wt = 4, we = 6, wq = 12, wdq = 18, wh = 24;

}  // namespace

// A bright march in C: a rising call, its answer, a turn to F and a last
// call that lands on C, then a short tag back to the start. One bar of
// 4/4 (32 units) a line.
// clang-format off
constinit const TuneEntry tune_theme[tune_theme_entries] = {
    // The call.
    note("G4", e), note("C5", e), note("E5", e), note("G5", q), note("E5", e), note("G5", q),
    note("A5", dq), note("G5", e), note("F5", e), note("E5", e), note("D5", q),
    note("E5", e), note("F5", e), note("G5", e), note("E5", e), note("C5", q), note("A4", q),
    note("D5", dq), rest(e), note("B4", h),
    // The answer, climbing higher.
    note("G4", e), note("C5", e), note("E5", e), note("G5", q), note("E5", e), note("G5", q),
    note("A5", dq), note("B5", e), note("C6", e), note("B5", e), note("A5", q),
    note("G5", e), note("E5", e), note("C5", e), note("E5", e), note("D5", q), note("G4", q),
    note("C5", h), rest(e), note("C5", e), note("D5", e), note("E5", e),
    // The turn to F.
    note("F5", dq), note("A5", e), note("C6", q), note("A5", q),
    note("G5", dq), note("E5", e), note("C5", q), note("E5", q),
    note("D5", e), note("E5", e), note("F5", e), note("G5", e),
        note("A5", e), note("G5", e), note("F5", e), note("D5", e),
    note("E5", q), note("C5", e), note("E5", e), note("D5", h),
    note("F5", dq), note("A5", e), note("C6", q), note("D6", q),
    note("C6", e), note("B5", e), note("A5", e), note("G5", e),
        note("F5", e), note("E5", e), note("D5", e), note("B4", e),
    // The last call, home to C.
    note("G4", e), note("C5", e), note("E5", e), note("G5", q), note("E5", e), note("G5", q),
    note("A5", dq), note("G5", e), note("A5", e), note("B5", e), note("C6", q),
    note("D6", e), note("C6", e), note("B5", e), note("G5", e), note("A5", e), note("B5", e),
        note("G5", q),
    note("C6", q), note("G5", e), note("E5", e), note("C5", h),
    // The tag.
    rest(e), note("G4", e), note("C5", e), note("G4", e), note("C5", q), rest(q),
    repeat_tune};

// A fanfare in F with triplet pick-ups, for the day's champion. One bar of
// 4/4 (48 units) a line.
constinit const TuneEntry tune_winner[tune_winner_entries] = {
    note("C5", wt), note("F5", wt), note("A5", wt), note("C6", wq), note("A5", we), note("C6", we),
        note("D6", wq),
    note("C6", wdq), note("A5", we), note("F5", wq), note("A5", wq),
    note("G5", wt), note("A5", wt), note("Bb5", wt), note("C6", wq), note("Bb5", we),
        note("A5", we), note("G5", wq),
    note("A5", we), note("F5", we), note("G5", we), note("E5", we), note("F5", wh),
    note("C5", wt), note("F5", wt), note("A5", wt), note("C6", wq), rest(we), note("C6", we),
        note("F6", wq),
    note("C6", we), note("D6", we), note("E6", we), note("F6", wh), rest(we),
    repeat_tune};

// The theme's rising call in brief, for a correct question.
constinit const TuneEntry tune_correct[tune_correct_entries] = {
    note("G4", 3), note("C5", 3), note("E5", 3), note("G5", 6), note("E5", 3), note("G5", 12),
    end_of_tune};
// clang-format on

constinit const TuneEntry tune_ring_in[tune_ring_in_entries] = {
    tone(1140, 4), tone(0, 2), tone(1140, 4), tone(0, 2), tone(1140, 4), tone(0, 2),
    tone(1140, 4), tone(0, 2), tone(1140, 4), tone(0, 2), tone(1140, 4), tone(0, 2),
    tone(1140, 4), tone(0, 2), tone(1140, 4), tone(0, 2), end_of_tune};

constinit const TuneEntry tune_score[tune_score_entries] = {tone(1000, 4), tone(700, 3),
                                                            end_of_tune};

constinit const TuneEntry tune_select[tune_select_entries] = {tone(1810, 1), end_of_tune};

// A trill, a breath, the trill again.
constinit const TuneEntry tune_prompt[tune_prompt_entries] = {
    tone(1140, 2), tone(1016, 2), tone(1140, 2), tone(1016, 2), tone(1140, 2), tone(0, 3),
    tone(1140, 2), tone(1016, 2), tone(1140, 2), tone(1016, 2), tone(1140, 2), end_of_tune};

constinit const TuneEntry tune_wrong[tune_wrong_entries] = {tone(24000, 16), tone(0, 2),
                                                            tone(24000, 16), end_of_tune};

constinit const TuneEntry tune_tick[tune_tick_entries] = {tone(40000, 1), end_of_tune};

constinit const TuneEntry tune_error[tune_error_entries] = {tone(26000, 8), end_of_tune};
