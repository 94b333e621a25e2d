// libFuzzer target: any bytes in "champs.zv" are read as a list of
// champions, never past the records the file holds; the list written back
// reads in again as the same list, and the list screen shows it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "champions/champions.h"
#include "fuzz/fuzz_support.h"
#include "graphics/font_files.h"
#include "pictures/picture_store.h"

namespace {

struct ListCopy {
    ChampionEntry entries[champion_slots];
    int count;
};

ListCopy copy_of_list() {
    ListCopy copy{};
    std::memcpy(copy.entries, champions, sizeof champions);
    copy.count = champion_count();
    return copy;
}

bool same_list(const ListCopy& a, const ListCopy& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i) {
        const ChampionEntry& x = a.entries[i];
        const ChampionEntry& y = b.entries[i];
        if (std::strncmp(x.name, y.name, sizeof x.name) != 0 || x.winnings != y.winnings ||
            x.character != y.character || x.gender != y.gender)
            return false;
    }
    return true;
}

void read_write_read_show() {
    clear_champions_table();
    read_champions_file();
    for (const ChampionEntry& entry : champions) {
        if (std::memchr(entry.name, '\0', sizeof entry.name) == nullptr)
            zv_fuzz::fail("a name without its end");
    }
    const ListCopy first = copy_of_list();
    write_champions_file();
    clear_champions_table();
    read_champions_file();
    if (!same_list(first, copy_of_list())) zv_fuzz::fail("the list read back is not the list written");
    load_game_fonts();
    load_common_pictures();
    show_champions(first.count > 0 ? 0 : -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zv_fuzz::DamagedFile file(champions_file, data, size);
    reset_font_slots();
    zv_fuzz::run_headless("", read_write_read_show);
    return 0;
}
