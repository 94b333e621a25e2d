// Every file the game reads from the game directory that this tool makes,
// with its exact size. The game reads them without headers, so the size is
// part of the layout. The logo file holds two bytes fewer than its picture.
#pragma once

#include <cstddef>

namespace zvart {

struct DataFile {
    const char* name;
    std::size_t bytes;  // 0: the size follows from the content (the ESI fonts)
};

inline constexpr DataFile data_files[] = {
    {"mono.dat", 1536},  {"micprint.dat", 1152}, {"small.dat", 1692}, {"champ.dat", 4480},
    {"zlogo.dat", 2590}, {"dj.dat", 5824},       {"dd.dat", 4368},    {"final.dat", 5616},
    {"bd1.dat", 9200},   {"bd2.dat", 9200},      {"mon1.dat", 480},   {"mon2.dat", 480},
    {"num1.dat", 6272},  {"num2.dat", 6272},     {"zg1.dat", 7392},   {"zol1.dat", 3456},
    {"zol2.dat", 2216},  {"zol3.dat", 2924},     {"zol4.dat", 2924},  {"zol5.dat", 3456},
    {"zol6.dat", 3006},  {"zol7.dat", 3560},     {"zol8.dat", 3532},  {"mono.esi", 0},
    {"micprint.esi", 0},
};

// The size a file must have, or 0 for a file of this table without a fixed
// size; stops the tool for a name not in the table.
std::size_t data_file_bytes(const char* name);

}  // namespace zvart
