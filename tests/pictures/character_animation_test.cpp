// The characters' frames: where a frame is drawn, who turns toward whom,
// and which frames the ring-in flash and the reactions show while they
// wait, with the plate flashing at the animation's pace.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "graphics/image_blocks.h"
#include "pictures/character_frames.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "pictures/screens_fixture.h"
#include "platform/platform.h"

namespace {

using Screen = std::vector<uint8_t>;

Screen screen() {
    return Screen(platform::cga_memory(), platform::cga_memory() + platform::cga_memory_bytes);
}

void restore_screen(const Screen& s) {
    std::memcpy(platform::cga_memory(), s.data(), s.size());
}

// Adds the screen unless it is the one added last: a change is seen once.
void add_distinct(std::vector<Screen>& screens, Screen s) {
    if (screens.empty() || screens.back() != s) screens.push_back(std::move(s));
}

// The screens seen while the code waits, each change once: the tick hook
// looks at the screen on every clock tick.
std::vector<Screen> seen;
void look_at_screen() {
    add_distinct(seen, screen());
}

class Animation : public ScreensTest {
 protected:
    // Seats 0 to 2 get pictures p0, p1, p2, each with an animation file of
    // noise in which every frame's block is 32 x 16 pixels.
    void seat(int p0, int p1, int p2) {
        const int pictures[3] = {p0, p1, p2};
        std::mt19937 noise(7);
        std::size_t base = 0;
        for (int s = 0; s < 3; ++s) {
            const int p = pictures[s];
            seat_picture[s] = p;
            x_shift[s] = character_x_shift(p);
            frame_base[s] = character_area + base;
            uint8_t* file = character_area + base;
            for (std::size_t i = 0; i < character_file_bytes[p]; ++i) {
                file[i] = static_cast<uint8_t>(noise());
            }
            for (const CharacterFrame& f : character_frames[p]) {
                file[f.offset] = 64;  // bits a row
                file[f.offset + 1] = 0;
                file[f.offset + 2] = 16;  // rows
                file[f.offset + 3] = 0;
            }
            base += character_file_bytes[p];
        }
        show_podium_screen(0);
    }

    // Frame f of seat s drawn where the frame table and the seat put it.
    static void put_frame(int s, int f) {
        const CharacterFrame& frame = character_frames[seat_picture[s]][f];
        restore_block(
            32 + 104 * s + x_shift[s] + frame.x, 24 + frame.y, frame_base[s] + frame.offset,
            character_file_bytes[seat_picture[s]] - static_cast<std::size_t>(frame.offset),
            block_op_copy);
    }

    // Runs `body`, noting each screen seen while it waits.
    template <typename Body>
    std::vector<Screen> watch(Body body) {
        seen.clear();
        platform::set_user_tick_hook(look_at_screen);
        body();
        platform::set_user_tick_hook(nullptr);
        return seen;
    }
};

TEST_F(Animation, FrameStandsAtItsOffsetFromTheCharactersCorner) {
    seat(0, 1, 6);  // pictures 1 and 6 stand 8 pixels further right
    const Screen start = screen();
    for (int s = 0; s < 3; ++s) {
        for (int list : {reaction_pleased, reaction_disappointed}) {
            const CharacterReactions& r = character_reactions[seat_picture[s]];
            const uint8_t* frames =
                list == reaction_pleased ? r.pleased_frames : r.disappointed_frames;
            for (int k = 0; k < reaction_steps && frames[k] != reaction_end; ++k) {
                restore_screen(start);
                put_frame(s, frames[k]);
                const Screen expected = screen();
                restore_screen(start);
                draw_frame(s, list, k);
                ASSERT_EQ(screen(), expected) << "seat " << s << " list " << list << " entry " << k;
            }
        }
    }
}

TEST_F(Animation, TheOthersTurnTowardTheSeatThatRangIn) {
    struct Case {
        int seat;
        int frames[3];  // -1: left as it was
    };
    const Case cases[] = {{0, {-1, 2, 2}}, {1, {1, -1, 2}}, {2, {1, 1, -1}}};
    seat(2, 5, 7);
    const Screen start = screen();
    for (const Case& k : cases) {
        for (int s = 0; s < 3; ++s) {
            if (k.frames[s] >= 0) put_frame(s, k.frames[s]);
        }
        const Screen expected = screen();
        restore_screen(start);
        look_at(k.seat);
        EXPECT_EQ(screen(), expected) << "seat " << k.seat;
        restore_screen(start);
    }
}

TEST(PictureZero, FramesAndReactionsAreTheGameFirstCharacters) {
    const int16_t expected[9][3] = {{0, 0, 0},     {676, 8, 0},   {1000, 8, 0},
                                    {1324, 16, 0}, {1520, 0, 16}, {1972, 0, 16},
                                    {2424, 8, 0},  {2768, 8, 0},  {3112, 8, 0}};
    for (int f = 0; f < 9; ++f) {
        EXPECT_EQ(character_frames[0][f].offset, expected[f][0]) << f;
        EXPECT_EQ(character_frames[0][f].x, expected[f][1]) << f;
        EXPECT_EQ(character_frames[0][f].y, expected[f][2]) << f;
    }
    const uint8_t pleased[7] = {3, 4, 5, 4, 5, 0, reaction_end};
    EXPECT_EQ(std::memcmp(character_reactions[0].pleased_frames, pleased, 7), 0);
}

TEST(Reactions, EveryFramePlayedIsInItsAnimationFile) {
    for (int p = 0; p < character_pictures; ++p) {
        const CharacterReactions& r = character_reactions[p];
        for (const uint8_t* list : {r.pleased_frames, r.disappointed_frames}) {
            for (int k = 0; k < reaction_steps && list[k] != reaction_end; ++k) {
                ASSERT_LT(list[k], frames_per_picture);
                const CharacterFrame& f = character_frames[p][list[k]];
                EXPECT_LT(static_cast<std::size_t>(f.offset) + image_block_header_bytes,
                          character_file_bytes[p])
                    << "picture " << p << " frame " << int{list[k]};
            }
        }
        // Only picture 4 has frames drawn without a wait.
        for (int k = 0; k < reaction_steps; ++k) {
            EXPECT_EQ(r.pleased_delays[k], p == 4 && (k == 2 || k == 4) ? 0 : 5) << p;
            EXPECT_EQ(r.disappointed_delays[k], 5) << p;
        }
    }
}

// The screens a reaction should show while it waits: entry groups of the
// list drawn together (a frame without a delay shows with the next one).
struct Sequence {
    int picture;
    std::vector<std::vector<int>> groups;  // list entries
};

TEST_F(Animation, RingInFlashPlaysThePleasedFramesWhileThePlateFlashes) {
    const Sequence cases[] = {
        {4, {{0}, {1}, {2, 3}, {4, 5}}},  // 3, 4, 5 + 6, 3 + 4, end
        {0, {{0}, {1}, {2}, {3}, {4}, {5}}},
        {1, {{0}, {1}, {2}, {3}, {4}, {5}, {6}}},  // no end mark: all seven
    };
    for (const Sequence& k : cases) {
        for (int wait : {0, 1}) {
            seat(k.picture, (k.picture + 1) % 8, (k.picture + 2) % 8);
            const Screen start = screen();
            uint8_t inverse[name_plate_bytes];
            for (std::size_t i = 0; i < name_plate_bytes; ++i)
                inverse[i] = name_plates[0][i] ^ 0xAA;

            std::vector<Screen> expected = {start};
            look_at(0);
            for (std::size_t g = 0; g < k.groups.size(); ++g) {
                for (int entry : k.groups[g]) draw_frame(0, reaction_pleased, entry);
                // While pass n waits, the plate of pass n - 1 is up.
                put_picture(88, 6, 24, 16, g % 2 == 0 ? inverse : name_plates[0]);
                add_distinct(expected, screen());
            }
            put_picture(88, 6, 24, 16, name_plates[0]);
            const Screen end = screen();
            if (wait) add_distinct(expected, end);

            restore_screen(start);
            const auto got = watch([&] { ring_in_flash(0, wait); });
            EXPECT_EQ(got.size(), expected.size()) << "picture " << k.picture;
            EXPECT_TRUE(got == expected) << "picture " << k.picture << " wait " << wait;
            EXPECT_TRUE(screen() == end);
            EXPECT_EQ(std::memcmp(name_plates[0], start.data() + 44 * 80 + 6, 16), 0);
        }
    }
}

TEST_F(Animation, ReactionsPlayTheirListAndKeepTheLastFrame) {
    struct Case {
        int kind;
        Sequence sequence;
    };
    const Case cases[] = {
        {reaction_pleased, {4, {{0}, {1}, {2, 3}, {4, 5}}}},
        {reaction_disappointed, {0, {{0}, {1}, {2}, {3}, {4}}}},
        {reaction_disappointed, {1, {{0}, {1}, {2}, {3}, {4}, {5}, {6}}}},
        {reaction_disappointed, {7, {{0}, {1}, {2}, {3}, {4}, {5}, {6}}}},
        {reaction_pleased, {6, {{0}, {1}, {2}, {3}, {4}}}},
    };
    for (const Case& k : cases) {
        const int p = k.sequence.picture;
        seat((p + 7) % 8, p, (p + 1) % 8);
        const Screen start = screen();
        look_at(1);
        std::vector<Screen> expected = {screen()};
        for (const auto& group : k.sequence.groups) {
            for (int entry : group) draw_frame(1, k.kind, entry);
            add_distinct(expected, screen());
        }
        restore_screen(start);
        const auto got = watch([&] { react(1, k.kind); });
        EXPECT_TRUE(got == expected) << "picture " << p << " kind " << k.kind << ": " << got.size()
                                     << " screens, " << expected.size() << " expected";
    }
}

}  // namespace
