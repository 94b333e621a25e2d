// libFuzzer target: any bytes in "flags.zv" give a question set that was
// not played yet (or a new cycle), and the record written back marks it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "questions/question_set.h"

namespace {

void load_and_check() {
    load_question_set();
    const int set = loaded_question_set();
    if (set < 1 || set > question_set_count) zv_fuzz::fail("no set was chosen");
    if (played_sets[set - 1] != 1) zv_fuzz::fail("the chosen set is not marked as played");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zv_fuzz::DamagedFile file(played_sets_file, data, size);
    if (zv_fuzz::run_headless("", load_and_check) != -1) zv_fuzz::fail("the game ended");
    return 0;
}
