// The champions: a list of up to ten human winners with their total
// winnings, kept sorted (highest first) in "champs.zv"; the registration of
// a human seat, which may bring a champion back; and the end-of-game
// update and display of the list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One champion, 16 bytes in the file: the name (NUL-terminated, at most 7
// characters), the winnings (32 bits), the character and the gender (16
// bits each), all little-endian.
struct ChampionEntry {
    char name[8];
    int32_t winnings;
    int16_t character;  // 0..3, as at the seat
    int16_t gender;     // 0 male, 1 female
};

// Slots of the table; the list is the run of entries up to the first empty
// name, so the last slot is always empty and a full list has ten.
inline constexpr int champion_slots = 11;
inline constexpr int most_champions = 10;
inline constexpr std::size_t champion_record_bytes = 16;
inline constexpr std::size_t champions_file_bytes = most_champions * champion_record_bytes;
inline constexpr const char* champions_file = "champs.zv";

extern ChampionEntry champions[champion_slots];

// Empties the list (its first entry's name becomes empty); the table is
// read again from the file when a human seat is registered.
void clear_champions_table();
// The number of entries in the list (0..10).
int champion_count();

// ---- The file --------------------------------------------------------------------------

// Reads the file's complete records into slots 0..9 (a missing file leaves
// the table as it is): one leading space of a name is dropped, names are cut
// to seven characters, a character or gender out of range becomes 0.
void read_champions_file();
// Writes slots 0..9, replacing the file at once; the program ends with a
// fatal error when it cannot be written.
void write_champions_file();

// Two games in one directory change the file in turn, under the platform's
// lock, each re-reading it first so that neither loses the other's change.
//
// A file that holds an empty list is deleted, unless another game has
// written a list to it since it was read; the table is then as the file
// holds it.
void delete_empty_champions_file();
// Before the end-of-game changes: takes the lock and reads the list again
// as the file holds it now; each seat's returning champion is found again
// by name and winnings (none when another game has removed or changed the
// entry). end_champions_update gives the lock back once the file is
// written. The program ends with a fatal error when the lock cannot be had.
void begin_champions_update();
void end_champions_update();
// Points each returning champion's champion_index at the entry with the
// seat's name and prior winnings, or none.
void find_returning_champions_again();

// ---- The registration of a human seat ----------------------------------------------------

// Fills human seat `seat` (labelled "CONTESTANT 1".."CONTESTANT 3"): a
// returning champion chosen from the list, or a typed name. Seats are
// registered in order, each checked against the earlier ones.
void register_contestant(int seat, const char* label);
// Waits for a key through the BIOS and returns its scan code.
int read_scan_code();

// ---- The end of a game -----------------------------------------------------------------

// Deletes entry `index` and lowers the champion_index of seats a and b that
// lay above it.
void remove_champion(int index, int seat_a, int seat_b);
// Enters or updates the winner of `seat` (unless computer-played) with
// `score` (the game's score plus prior winnings), sorts the list, points the
// seat's champion_index at the entry, and rewrites the file in any case.
void record_champion(const char* name, int32_t score, int seat);
// A bubble sort of the first `count` entries by winnings, highest first;
// equal winnings keep their order.
void sort_champions(int count);
// The list on a cleared screen under the champions picture, entry `index`
// highlighted (-1 none).
void show_champions(int index);
// An entry as the host says it, "ANNA 300"; and the whole list after
// `heading`, "CHAMPIONS. ANNA 300. BORIS 100.".
std::string spoken_champion(const ChampionEntry& entry);
std::string spoken_champions(const char* heading);
