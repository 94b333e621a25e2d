// The champions list as the host says it: in the returning champion's
// selection (F3 the whole list, each entry under the marker) and at the end
// of a game, in the order and form the screen shows it.
#include <gtest/gtest.h>

#include "champions_fixture.h"
#include "game/game_state.h"
#include "platform/setup.h"

namespace {

using SpokenList = ChampionsTest;

TEST_F(SpokenList, TheHostSaysEachEntryAsTheListShowsIt) {
    struct Case {
        std::vector<std::string> records;
        const char* second_entry;  // said under the marker after one Down
        const char* list;          // what follows the heading
    };
    const Case cases[] = {
        {{champion_record("ZED", 9000, 2, 1), champion_record("MAX", 3000, 1, 0)},
         "MAX 3000",
         "ZED 9000. MAX 3000."},
        {{champion_record("ABCDEFG", 2147483647, 0, 0),
          champion_record("JO ANN", -2147483647 - 1, 0, 1), champion_record("BO", 0, 3, 0)},
         "JO ANN -2147483648",
         "ABCDEFG 2147483647. JO ANN -2147483648. BO 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        put_champs_file(champions_file_image(c.records));
        start("key Y\nkey F3\nkey DOWN\nkey F2\nkey ESC\ntype NEWT\nkey ENTER\n");
        reset_game();
        EXPECT_EQ(session->ends_with([] { register_contestant(0, "CONTESTANT 1"); }), -1);
        EXPECT_EQ(session->lines("say"),
                  (std::vector<std::string>{std::string("say CHAMPIONS LIST. ") + c.list,
                                            std::string("say ") + c.second_entry}));
        show_champions(-1);
        EXPECT_EQ(platform::last_said(), std::string("CHAMPIONS. ") + c.list);
        EXPECT_EQ(platform::said_on_request(), platform::last_said());
    }
}

}  // namespace
