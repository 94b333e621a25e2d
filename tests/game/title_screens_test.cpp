// The title page's lines stand where they belong; the farewell page selects
// mode 4 and stays up for 45 delay units.
#include "game/title_screens.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_session.h"
#include "sound/speaker_driver.h"

namespace {

using TitleScreens = GameSession;

// One game-font text event: "text gameF COLOUR X Y TEXT".
struct TextEvent {
    int font = 0;
    int colour = 0;
    int x = 0;
    int y = 0;
    std::string text;
};

// Keeps only the lines whose font word starts with "game", so text drawn in another font never
// counts towards the sizes the tests check.
std::vector<TextEvent> game_text(const std::vector<std::string>& lines) {
    std::vector<TextEvent> events;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string word, font;
        TextEvent event;
        in >> word >> font >> event.colour >> event.x >> event.y;
        if (font.rfind("game", 0) != 0) continue;
        event.font = font[4] - '0';
        // getline takes the rest of the line because a title holds spaces, and ws first drops the
        // blank left after the y value.
        std::getline(in >> std::ws, event.text);
        events.push_back(event);
    }
    return events;
}

// The width of a font-0 line: 9 pixels a character, 4 a space.
int width_of(const std::string& text) {
    int width = 0;
    for (char c : text) width += c == ' ' ? 4 : 9;
    return width;
}

TEST_F(TitleScreens, TheTitlePageHasItsHeadingAndTwelveCentredLines) {
    start("");
    title_screen();
    const std::vector<TextEvent> events = game_text(session->lines("text"));
    ASSERT_EQ(events.size(), 4u + 12u);
    EXPECT_EQ(events[0].text, "THE ZOLTRIVA! PROJECT");
    // The heading has 19 characters and two spaces, 19 * 9 + 2 * 4 = 179 pixels. Half of that,
    // rounded down, is 89, so x is 71.
    EXPECT_EQ(events[0].x, 160 - width_of(events[0].text) / 2);
    EXPECT_EQ(events[0].y, 30);
    EXPECT_EQ(events[1].text, "presents");
    EXPECT_EQ(events[2].text, "ZOLTRIVA!");
    EXPECT_EQ(events[2].x, 112);
    EXPECT_EQ(events[3].text, "tm");
    EXPECT_EQ(events[3].font, 1);
    const int colours[12] = {3, 3, 3, 3, 3, 3, 1, 1, 1, 2, 2, 2};
    // Events 0 to 3 are the heading, so the centred lines start at index 4. Their rows run from y
    // 85 to 195 in steps of 10.
    for (int i = 0; i < 12; ++i) {
        const TextEvent& line = events[4 + static_cast<std::size_t>(i)];
        SCOPED_TRACE(line.text);
        EXPECT_EQ(line.font, 0);
        EXPECT_EQ(line.y, 85 + 10 * i);
        EXPECT_EQ(line.colour, colours[i]);
        EXPECT_EQ(line.x, 160 - width_of(line.text) / 2);
        EXPECT_GE(line.x, 0);
        EXPECT_LE(line.x + width_of(line.text), 320);
    }
}

TEST_F(TitleScreens, TheFarewellPageSelectsModeFourAndWaits) {
    start("");
    sound_install();
    // Taken after start and sound_install, so that only the farewell page itself is timed.
    const double start_s = zv_test::seconds_now();
    farewell_screen();
    // One delay unit is a sixteenth of a second, so 45 units come to 2.8125 seconds.
    EXPECT_NEAR(zv_test::seconds_now() - start_s, 45 / 16.0, 0.0001);
    // Only the last mode event counts, because start may have logged modes of its own.
    EXPECT_EQ(session->lines("mode").back(), "mode 4 0 16");
    const std::vector<TextEvent> events = game_text(session->lines("text"));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].text, "THANK YOU FOR PLAYING");
    EXPECT_EQ(events[1].text, "ZOLTRIVA!");
    EXPECT_EQ(events[2].text, "HAVE A GOOD DAY!");
}

}  // namespace
