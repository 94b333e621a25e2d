// libFuzzer target: any bytes in place of one of the game's picture or font
// files, shown by one of the screen previews (in colour or monochrome),
// either draw or stop the game with its message, never read or write
// outside a buffer. The first byte picks the file, the second the preview
// and the colour setting; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/preview.h"

namespace {

// Every file the previews read that is not a question set. scripts/fuzz.sh
// makes its seeds by the places in this list and in preview_names: a name
// added or moved here is added or moved there too.
constexpr const char* damaged_files[] = {
    "bd1.dat",  "bd2.dat",  "champ.dat", "dd.dat",   "dj.dat",       "final.dat",    "mon1.dat",
    "mon2.dat", "mono.dat", "num1.dat",  "num2.dat", "small.dat",    "zg1.dat",      "zlogo.dat",
    "zol1.dat", "zol2.dat", "zol3.dat",  "zol4.dat", "zol5.dat",     "zol6.dat",     "zol7.dat",
    "zol8.dat", "mono.esi", "micprint.esi", "micprint.dat",
};

constexpr const char* preview_names[] = {"title",   "board", "played",    "highlight",
                                         "values",  "clue",  "podiums",   "flash",
                                         "reactions", "turn", "bonus",   "final"};

// Enough keys to walk every stage of a preview; the run ends with them.
std::string preview_keys() {
    std::string script;
    for (int i = 0; i < 40; ++i) script += "key ENTER\n";
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const char* file = damaged_files[data[0] % std::size(damaged_files)];
    const char* preview = preview_names[data[1] % std::size(preview_names)];
    const char* mono[] = {"MONO"};
    const int words = (data[1] / std::size(preview_names)) % 2;
    zv_fuzz::DamagedFile damaged(file, data + 2, size - 2);
    static const std::string keys = preview_keys();
    zv_fuzz::run_headless(keys, [&] { run_preview(preview, words, mono); });
    return 0;
}
