// The champions table in memory and its end-of-game changes.
#include <cstdio>
#include <cstring>

#include "champions/champions.h"
#include "game/game_state.h"

// The list from slot 0 to the first empty name; slot 10 always ends it.
ChampionEntry champions[champion_slots];

namespace {

// A slot counts as empty by its name alone, so leftover winnings or picture fields behind an empty
// name mean nothing.
bool empty_slot(int k) {
    return champions[k].name[0] == '\0';
}

// The position of the entry with this name and winnings, or -1.
int find_champion(const char* name, int32_t winnings, int count) {
    for (int k = 0; k < count; ++k) {
        if (champions[k].winnings == winnings && std::strcmp(champions[k].name, name) == 0) {
            return k;
        }
    }
    return no_champion;
}

// The name comes from the caller, the picture from the seat. snprintf cuts a long name to fit and
// still terminates it, as the strcmp searches need.
ChampionEntry entry_for(const char* name, int32_t winnings, int seat) {
    ChampionEntry entry{};
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.winnings = winnings;
    entry.character = contestants[seat].character;
    entry.gender = contestants[seat].gender;
    return entry;
}

// True when entry k is the returning champion of `seat`, as registered.
bool registered_as(int k, int seat) {
    return champions[k].winnings == prior_winnings[seat] &&
           std::strcmp(champions[k].name, contestants[seat].name) == 0;
}

}  // namespace

// A seat keeps its index while that entry still matches its name and prior winnings; otherwise it
// gets the first entry that does, or no_champion.
void find_returning_champions_again() {
    const int count = champion_count();
    for (int seat = 0; seat < seat_count; ++seat) {
        int& index = champion_index[seat];
        if (index == no_champion || (index < count && registered_as(index, seat))) continue;
        index = no_champion;
        for (int k = 0; k < count && index == no_champion; ++k) {
            if (registered_as(k, seat)) index = k;
        }
    }
}

// Emptying the first name is enough, because champion_count stops there; the entries behind it
// keep their old bytes.
void clear_champions_table() {
    champions[0].name[0] = '\0';
}

int champion_count() {
    int count = 0;
    while (count < most_champions && !empty_slot(count)) ++count;
    return count;
}

// seat_a and seat_b are the other two seats; the index of the removed entry's own seat is not
// touched. With index 2 removed, a seat at 5 moves to 4 and one at 1 stays.
void remove_champion(int index, int seat_a, int seat_b) {
    if (index < 0 || index >= most_champions) return;
    // Entries move down up to and including the empty one that ends the list.
    for (int k = index; k + 1 < champion_slots; ++k) {
        champions[k] = champions[k + 1];
        if (empty_slot(k)) break;
    }
    champions[champion_slots - 1].name[0] = '\0';
    if (champion_index[seat_a] > index) --champion_index[seat_a];
    if (champion_index[seat_b] > index) --champion_index[seat_b];
}

// A computer-played winner adds nothing to the table, but the file is still written, so removals
// made beforehand are included.
void record_champion(const char* name, int32_t score, int seat) {
    if (!contestants[seat].computer_played) {
        int count = champion_count();
        const int returning = champion_index[seat];
        if (returning != no_champion) {
            champions[returning].winnings = score;
            champions[returning].gender = contestants[seat].gender;
            champions[returning].character = contestants[seat].character;
        } else if (count == most_champions) {
            champions[most_champions - 1] = entry_for(name, score, seat);
        } else {
            // The new end is marked before the present one, slot count, is overwritten, so the
            // list stays terminated.
            champions[count + 1].name[0] = '\0';
            champions[count] = entry_for(name, score, seat);
            ++count;
        }
        sort_champions(count);
        // Sorting may have moved the entry, so its index is looked up afresh.
        champion_index[seat] = find_champion(name, score, count);
    }
    write_champions_file();
}

// Highest winnings come first. Equal entries are never swapped, so a newly appended one ranks
// below older ones. One pass turns 500, 900, 700 into 900, 700, 500.
void sort_champions(int count) {
    for (int pass = 0; pass + 1 < count; ++pass) {
        for (int j = 0; j + 1 < count; ++j) {
            if (champions[j].winnings < champions[j + 1].winnings) {
                const ChampionEntry lower = champions[j];
                champions[j] = champions[j + 1];
                champions[j + 1] = lower;
            }
        }
    }
}
