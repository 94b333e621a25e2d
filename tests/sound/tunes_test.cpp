// The tune tables and the sweeps: their shapes, the fixed effects' exact
// values, and the limits every entry must keep for the player.
#include "sound/tunes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TuneShape {
    const char* name;
    const TuneEntry* table;
    int table_entries;
    int tempo;
    // Counts notes and rests but not the closing mark, so the table itself must be one entry
    // longer.
    int entries_before_mark;
    // Either tune_end_mark or tune_repeat_mark, found in the duration field of the table's last
    // entry.
    uint16_t mark;
};

// Name, count before the mark and kind of mark are written out here as the expected values, while
// the table, its size and its tempo come from the code under test. A change to a tune's length
// therefore has to be made here too.
const TuneShape tunes[] = {
    {"theme", tune_theme, tune_theme_entries, tune_theme_tempo, 102, tune_repeat_mark},
    {"winner", tune_winner, tune_winner_entries, tune_winner_tempo, 35, tune_repeat_mark},
    {"correct", tune_correct, tune_correct_entries, tune_correct_tempo, 6, tune_end_mark},
    {"ring_in", tune_ring_in, tune_ring_in_entries, tune_ring_in_tempo, 16, tune_end_mark},
    {"score", tune_score, tune_score_entries, tune_score_tempo, 2, tune_end_mark},
    {"select", tune_select, tune_select_entries, tune_select_tempo, 1, tune_end_mark},
    {"prompt", tune_prompt, tune_prompt_entries, tune_prompt_tempo, 11, tune_end_mark},
    {"wrong", tune_wrong, tune_wrong_entries, tune_wrong_tempo, 3, tune_end_mark},
    {"tick", tune_tick, tune_tick_entries, tune_tick_tempo, 1, tune_end_mark},
    {"error", tune_error, tune_error_entries, tune_error_tempo, 1, tune_end_mark},
};

// A mark is known by its duration alone; the divisor is not looked at.
bool is_mark(const TuneEntry& entry) {
    return entry.duration == tune_end_mark || entry.duration == tune_repeat_mark;
}

// The player counts an entry's ticks in 8 bits.
bool fits_the_tick_count(const TuneEntry& entry, int tempo) {
    // This is the rounded quotient (duration + 1) * 64 / tempo kept below 256, written without the
    // division. For duration 16 the left side starts from 17 * 64 = 1088: tempo 8 gives 1092 <
    // 2048 and passes, tempo 4 gives 1090 < 1024 and fails. The % 256 steps keep only the low
    // byte, so a tempo that is a multiple of 256 never passes.
    return ((entry.duration + 1) % 256) * 64 + tempo / 2 < 256 * (tempo % 256);
}

TEST(Tunes, EachHasItsLengthItsEndAndFitsThePlayer) {
    for (const TuneShape& tune : tunes) {
        SCOPED_TRACE(tune.name);
        EXPECT_EQ(tune.table_entries, tune.entries_before_mark + 1);
        // The search stops at the table's size as well as at a mark, so a table that lost its mark
        // fails the checks below instead of being read past its end.
        int before_mark = 0;
        while (before_mark < tune.table_entries && !is_mark(tune.table[before_mark])) ++before_mark;
        EXPECT_EQ(before_mark, tune.entries_before_mark);
        EXPECT_EQ(tune.table[tune.table_entries - 1].duration, tune.mark);
        // Only the entries before the mark are notes or rests; the mark's own duration is a signal
        // and need not fit.
        for (int i = 0; i < before_mark; ++i)
            EXPECT_TRUE(fits_the_tick_count(tune.table[i], tune.tempo)) << "entry " << i;
        EXPECT_STREQ(tune_name(tune.table), tune.name);
    }
}

// Divisor and duration pairs of a table up to its mark.
std::vector<std::pair<int, int>> entries_of(const TuneEntry* table) {
    std::vector<std::pair<int, int>> found;
    // The walk has no length to stop at, so the table must hold a mark. The mark itself is left
    // out of the result.
    for (; !is_mark(*table); ++table) found.emplace_back(table->divisor, table->duration);
    return found;
}

TEST(Tunes, TheEffectsHaveTheirFixedTones) {
    using Entries = std::vector<std::pair<int, int>>;
    Entries ring_in;
    // Eight beeps, each a tone and a rest, give the 16 entries that the shape table lists for
    // ring_in.
    for (int beep = 0; beep < 8; ++beep) {
        ring_in.emplace_back(1140, 4);
        ring_in.emplace_back(0, 2);
    }
    EXPECT_EQ(entries_of(tune_ring_in), ring_in);
    EXPECT_EQ(entries_of(tune_score), (Entries{{1000, 4}, {700, 3}}));
    EXPECT_EQ(entries_of(tune_select), (Entries{{1810, 1}}));
    const Entries trill = {{1140, 2}, {1016, 2}, {1140, 2}, {1016, 2}, {1140, 2}};
    // The same five tones stand on both sides of one rest: 5 + 1 + 5 = 11 entries.
    Entries prompt = trill;
    prompt.emplace_back(0, 3);
    for (const auto& entry : trill) prompt.push_back(entry);
    EXPECT_EQ(entries_of(tune_prompt), prompt);
    EXPECT_EQ(entries_of(tune_wrong), (Entries{{24000, 16}, {0, 2}, {24000, 16}}));
    EXPECT_EQ(entries_of(tune_tick), (Entries{{40000, 1}}));
    EXPECT_EQ(entries_of(tune_error), (Entries{{26000, 8}}));
}

TEST(Tunes, TheMelodiesStayInASingableRange) {
    for (const TuneEntry* melody : {tune_theme, tune_winner, tune_correct}) {
        SCOPED_TRACE(tune_name(melody));
        bool any_note = false;
        for (const auto& [divisor, duration] : entries_of(melody)) {
            // Divisor 0 is a rest and has no pitch; dividing by it would give infinity and fail
            // the upper limit.
            if (divisor == 0) continue;
            any_note = true;
            // The limits let through divisors 796 (about 1499 Hz) to 4772 (just over 250 Hz); a
            // larger divisor is a lower note.
            const double hz = 1193182.0 / divisor;
            EXPECT_GT(hz, 250.0);
            EXPECT_LT(hz, 1500.0);
        }
        // Without this a melody made of rests alone would pass, since the loop skips them all.
        EXPECT_TRUE(any_note);
    }
    // Notes come from the equal-tempered scale: A5 is 880 Hz.
    EXPECT_EQ(tune_winner[2].divisor, 1356);  // 1,193,182 / 880, rounded
}

struct SweepShape {
    const char* name;
    int first;
    // Added to the divisor at each entry; a negative step lowers the divisor and so raises the
    // pitch.
    int step;
    int entries;
};

// N is deduced from the builder's parameter, so the storage has exactly the size that the builder
// asks for.
template <int N>
void expect_sweep(void (*build)(TuneEntry (&)[N]), const SweepShape& shape) {
    SCOPED_TRACE(shape.name);
    TuneEntry storage[N];
    build(storage);
    // Checked before the loop because the reads up to storage[shape.entries] stay inside the array
    // only if this holds.
    ASSERT_EQ(N, shape.entries + 1);
    for (int i = 0; i < shape.entries; ++i) {
        EXPECT_EQ(storage[i].divisor, shape.first + shape.step * i) << "entry " << i;
        EXPECT_EQ(storage[i].duration, 1);
        EXPECT_TRUE(fits_the_tick_count(storage[i], sweep_tempo));
    }
    EXPECT_EQ(storage[shape.entries].divisor, 0);
    EXPECT_EQ(storage[shape.entries].duration, tune_end_mark);
    EXPECT_EQ(tune_name(storage), std::string(shape.name));
}

TEST(Tunes, SweepsAreBuiltIntoTheCallersStorage) {
    // Each sweep ends at first + step * (entries - 1): 1000 + 50 * 49 = 3450 here, 3500 - 50 * 49
    // = 1050 for the rising one and 4500 + 200 * 12 = 6900 for the turn.
    expect_sweep(build_wrong_sweep, {"wrong_sweep", 1000, 50, 50});
    expect_sweep(build_rising_sweep, {"rising_sweep", 3500, -50, 50});
    expect_sweep(build_turn_sweep, {"turn_sweep", 4500, 200, 13});
}

TEST(Tunes, StorageReusedForAnotherSweepTakesTheNewName) {
    // The union puts both arrays at one address, so a name remembered for that address by the
    // first build has to give way to the second.
    union {
        TuneEntry wrong[wrong_sweep_entries];
        TuneEntry rising[rising_sweep_entries];
    } shared;
    build_wrong_sweep(shared.wrong);
    build_rising_sweep(shared.rising);
    EXPECT_STREQ(tune_name(shared.wrong), "rising_sweep");
}

}  // namespace
