// The picture and font files the build makes, read through the game's own
// loaders: their sizes, where each lands in the picture store and on the
// screen, the layouts the drawing code relies on, and what a missing or
// short file does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "graphics/font_files.h"
#include "graphics/image_blocks.h"
#include "graphics/video.h"
#include "pictures/character_frames.h"
#include "pictures/game_fonts.h"
#include "pictures/picture_store.h"
#include "sound/speaker_driver.h"
#include "support/headless_session.h"

namespace {

// The macro must expand to a string, set when the tests are compiled. The directory it names is
// read from here and never written to; the damaged copies go to a temporary directory.
const std::string game_dir = ZOLTRIVA_GAME_DIR;

std::string game_file(const char* name) {
    return zv_test::read_file(game_dir + "/" + name);
}

// Compares the first n bytes, so `expected` may be longer, as when a caller passes the tail of a
// file. An `expected` shorter than n gives false instead of a read past its end; `at` has no such
// check and must have n readable bytes.
bool bytes_equal(const uint8_t* at, const std::string& expected, std::size_t n) {
    return expected.size() >= n && std::memcmp(at, expected.data(), n) == 0;
}

// A raw picture of the screen (y a line, x a byte column).
std::string screen_picture(int y, int x, int h, int w) {
    // The result keeps the raw picture layout, even lines first and then odd ones, so it can be
    // compared directly with a picture file's contents. The string is sized up front because black
    // pixels are zero bytes and would end a C string.
    std::string out(static_cast<std::size_t>(h * w), '\0');
    get_picture(y, x, h, w, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

zv_test::SessionOptions in_dir(const std::string& dir) {
    zv_test::SessionOptions o;
    o.game_directory = dir;
    return o;
}

// The session is a member, so it is up before the constructor's body touches the video code. The
// body then sets the globals afresh, because tests here leave them changed: one ends with
// mono_display at 1, another with sound_on at 0.
class PictureFiles : public ::testing::Test {
 protected:
    PictureFiles() : session(in_dir(game_dir)) {
        graphics_init();
        set_video_mode(4, 0, 16);
        mono_display = 0;
        sound_on = 1;
    }
    zv_test::HeadlessSession session;
};

TEST(PictureFileSizes, EveryFileHasItsExactSize) {
    // Several sizes follow from the layouts checked below: mono.dat is 96 glyphs of 16 bytes,
    // small.dat 94 blocks of 18, and dj.dat 104 lines of 56 bytes. zlogo.dat is 48 * 54 = 2592
    // less the two bytes its file leaves out.
    const struct {
        const char* name;
        std::size_t bytes;
    } files[] = {
        {"mono.dat", 1536},
        {"micprint.dat", 1152},
        {"small.dat", 1692},
        {"champ.dat", 4480},
        {"zlogo.dat", 2590},
        {"dj.dat", 5824},
        {"dd.dat", 4368},
        {"final.dat", 5616},
        {"bd1.dat", 9200},
        {"bd2.dat", 9200},
        {"mon1.dat", 480},
        {"mon2.dat", 480},
        {"num1.dat", 6272},
        {"num2.dat", 6272},
        {"zg1.dat", 7392},
        {"zol1.dat", 3456},
        {"zol2.dat", 2216},
        {"zol3.dat", 2924},
        {"zol4.dat", 2924},
        {"zol5.dat", 3456},
        {"zol6.dat", 3006},
        {"zol7.dat", 3560},
        {"zol8.dat", 3532},
        // The library fonts: the 109-byte header, then 96 glyphs of 8 and of 6 rows.
        {"mono.esi", 109 + 96 * 8},
        {"micprint.esi", 109 + 96 * 6},
    };
    // EXPECT rather than ASSERT, so one wrong size doesn't hide the others.
    for (const auto& f : files) EXPECT_EQ(game_file(f.name).size(), f.bytes) << f.name;
}

TEST_F(PictureFiles, CommonPicturesFillTheirRegions) {
    load_common_pictures();
    EXPECT_TRUE(bytes_equal(picture_store + store_game_font0, game_file("mono.dat"), 1536));
    EXPECT_TRUE(bytes_equal(picture_store + store_game_font1, game_file("micprint.dat"), 1152));
    EXPECT_TRUE(bytes_equal(picture_store + store_champions_header, game_file("champ.dat"), 4480));
    EXPECT_TRUE(bytes_equal(category_font, game_file("small.dat"), 1692));
}

TEST_F(PictureFiles, FirstRoundPicturesAndTheMonochromeLabels) {
    // The second pass loads over the first, so the label bytes must really change from those of
    // bd1.dat to those of mon1.dat.
    for (int mono : {0, 1}) {
        mono_display = mono;
        load_first_round_pictures();
        const std::string bd1 = game_file("bd1.dat");
        // zg1.dat ends up in two places: whole in the character area, and its first podium_bytes
        // also in the picture store.
        EXPECT_TRUE(bytes_equal(character_area, game_file("zg1.dat"), zg1_bytes));
        EXPECT_TRUE(bytes_equal(picture_store + store_podium, game_file("zg1.dat"), podium_bytes));
        EXPECT_TRUE(bytes_equal(picture_store + store_big_figures, game_file("num1.dat"), 6272));
        const uint8_t* parts = picture_store + store_board_parts;
        // In the colour case the substring runs to the end of bd1.dat, which is harmless because
        // the comparison takes 480 bytes. The two checks after it show that the monochrome labels
        // leave the board parts before them, and those from the category menu on, as bd1.dat has
        // them.
        const std::string labels =
            mono ? game_file("mon1.dat") : bd1.substr(board_part::value_labels);
        EXPECT_TRUE(bytes_equal(parts + board_part::value_labels, labels, 480)) << mono;
        EXPECT_TRUE(bytes_equal(parts, bd1, board_part::value_labels)) << mono;
        EXPECT_TRUE(bytes_equal(parts + board_part::category_menu,
                                bd1.substr(board_part::category_menu),
                                board_parts_bytes - board_part::category_menu))
            << mono;
    }
}

TEST_F(PictureFiles, DoubleRoundShowsItsTitleAndReplacesTheRoundsPictures) {
    // The first round has to be loaded beforehand: the double round's loader doesn't bring a
    // podium of its own, and the check below needs one to find still in place.
    load_first_round_pictures();
    load_double_round_pictures();
    EXPECT_EQ(screen_picture(48, 12, 104, 56), game_file("dj.dat"));
    EXPECT_TRUE(bytes_equal(picture_store + store_big_figures, game_file("num2.dat"), 6272));
    EXPECT_TRUE(bytes_equal(picture_store + store_board_parts, game_file("bd2.dat"), 9200));
    // The podium stays from the first round's file.
    EXPECT_TRUE(bytes_equal(picture_store + store_podium, game_file("zg1.dat"), podium_bytes));
    EXPECT_EQ(session.lines("mode").back(), "mode 4 0 16");
}

TEST_F(PictureFiles, FullPicturesStandWhereTheyBelong) {
    // The logo's file leaves out the picture's last two bytes: they are black
    // whatever the page held.
    std::memset(offscreen_page, 0xFF, sizeof offscreen_page);
    show_logo();
    // The screen gives 48 * 54 = 2592 bytes and the file has 2590, so two zero bytes complete the
    // expected picture. With the page filled with 0xFF beforehand, they can't be black by chance.
    EXPECT_EQ(screen_picture(48, 13, 48, 54), game_file("zlogo.dat") + std::string(2, '\0'));
    show_final_picture();
    EXPECT_EQ(screen_picture(48, 13, 104, 54), game_file("final.dat"));
    EXPECT_EQ(session.lines("mode").back(), "mode 4 0 16");
}

TEST_F(PictureFiles, BonusPictureSoundsItsFanfareTwiceWithSoundOn) {
    sound_install();
    for (int on : {1, 0}) {
        sound_on = on;
        // The session's log keeps growing through both passes, so the fanfares are counted as a
        // difference. With sound off the picture must still appear, with no new tune line.
        const std::size_t tunes_before = session.lines("tune").size();
        show_bonus_picture();
        EXPECT_EQ(screen_picture(48, 18, 104, 42), game_file("dd.dat"));
        const std::vector<std::string> tunes = session.lines("tune");
        // An ASSERT, because the check of the last tune below needs the log to hold one.
        ASSERT_EQ(tunes.size() - tunes_before, on ? 2u : 0u);
        if (on) {
            EXPECT_EQ(tunes.back(), "tune ring_in 90");
        }
    }
}

TEST_F(PictureFiles, CharacterFramesFollowEachOtherInTheCharacterArea) {
    load_first_round_pictures();
    // Pictures out of order, with one that has no x shift (4) beside two shifted by 8 pixels, so a
    // mix-up of seat and picture numbers shows.
    const int pictures[3] = {1, 6, 4};
    for (int s = 0; s < 3; ++s) {
        seat_picture[s] = pictures[s];
        // The thumbnails must be drawn before load_character_frames, which puts the animation
        // files over the area they are read from. Byte columns 8, 34 and 60 are pixels 32, 136 and
        // 240, the left edges of the three seats.
        put_picture(24, 26 * s + 8, 48, 14,
                    character_area + thumbnails_offset + thumbnail_bytes * pictures[s]);
    }
    load_character_frames();
    // Running end of the files loaded so far. With pictures 1, 6 and 4 the bases are 0, then 2216
    // (the size of zol2.dat), then 2216 + 3560 = 5776.
    std::size_t at = 0;
    for (int s = 0; s < 3; ++s) {
        const std::string name = "zol" + std::to_string(pictures[s] + 1) + ".dat";
        EXPECT_EQ(frame_base[s], character_area + at) << s;
        EXPECT_TRUE(
            bytes_equal(frame_base[s], game_file(name.c_str()), character_file_bytes[pictures[s]]))
            << s;
        EXPECT_EQ(x_shift[s], pictures[s] == 4 ? 0 : 8) << s;
        // The portraits have to match the thumbnails of the seated pictures, in seat order.
        // zg1.dat is read again from disk for this, since the character area no longer holds it.
        EXPECT_TRUE(bytes_equal(
            picture_store + store_portraits + portrait_bytes * s,
            game_file("zg1.dat").substr(thumbnails_offset + thumbnail_bytes * pictures[s]),
            portrait_bytes))
            << s;
        at += character_file_bytes[pictures[s]];
    }
}

// Every frame a picture can show is a whole image block inside its file,
// inside the character's place once drawn, and frame 0 is the picture at
// rest from its corner.
TEST(CharacterFiles, EveryFrameIsAnImageBlockInsideItsFile) {
    for (int p = 0; p < character_pictures; ++p) {
        // Picture numbers start at 0 and file names at 1: picture 6 is in zol7.dat.
        const std::string file = game_file(("zol" + std::to_string(p + 1) + ".dat").c_str());
        ASSERT_EQ(file.size(), character_file_bytes[p]);
        const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
        EXPECT_EQ(character_frames[p][0].offset, 0);
        EXPECT_EQ(character_frames[p][0].x, 0);
        EXPECT_EQ(character_frames[p][0].y, 0);
        // End of the last block checked. Each frame must start exactly there, so the blocks fill
        // the file in table order without gaps or overlaps. For picture 0, frame 1 starts at 676,
        // so frame 0 must be 676 bytes long.
        std::size_t covered = 0;
        for (int f = 0; f < frames_per_picture; ++f) {
            const CharacterFrame& frame = character_frames[p][f];
            if (f > 0 && frame.offset == 0) break;  // the unused entries
            const std::size_t at = static_cast<std::size_t>(frame.offset);
            // Must stay an ASSERT ahead of the reads below, which take the four size bytes at this
            // offset.
            ASSERT_LE(at + image_block_header_bytes, file.size()) << p << " " << f;
            // Both sizes are stored low byte first. The first is a row's length in bits at two
            // bits a pixel, hence the halving: 64 bits are 32 pixels.
            const int width_px = (bytes[at] | bytes[at + 1] << 8) / 2;
            const int rows = bytes[at + 2] | bytes[at + 3] << 8;
            const std::size_t size = image_block_bytes(width_px, rows);
            EXPECT_EQ(at, covered) << "picture " << p << " frame " << f << " follows the last";
            EXPECT_LE(at + size, file.size()) << p << " " << f;
            // A character's place is 56 by 48 pixels, the 14 bytes by 48 lines of a thumbnail. The
            // picture's own shift counts toward the width, so a picture shifted by 8 has 48 pixels
            // left for x and width together.
            EXPECT_LE(character_x_shift(p) + frame.x + width_px, 56) << p << " " << f;
            EXPECT_LE(frame.y + rows, 48) << p << " " << f;
            covered = at + size;
        }
        // Catches a table that stops early: bytes after the last listed frame would leave
        // `covered` short of the file's size.
        EXPECT_EQ(covered, file.size()) << "picture " << p;
    }
}

TEST_F(PictureFiles, CategoryFontBlocksAreSixBySevenPixels) {
    load_common_pictures();
    for (int g = 0; g < 94; ++g) {
        const uint8_t* block = category_font + category_glyph_bytes * static_cast<std::size_t>(g);
        // Twelve bits a row at two bits a pixel make the six pixels, and the second word is the
        // seven rows.
        EXPECT_EQ(block[0] | block[1] << 8, 12) << g;
        EXPECT_EQ(block[2] | block[3] << 8, 7) << g;
    }
}

TEST_F(PictureFiles, GameFontGlyphAtXTwoIsTheStoredGlyphShiftedFourBits) {
    load_common_pictures();
    // Drawing ORs into the page, so leftovers would spoil the exact byte comparison below.
    clear_page();
    draw_char(0, 'W', 2, 8, 3);
    const uint8_t* glyph = picture_store + store_game_font0 + ('W' - 32) * 16;
    for (int r = 0; r < 8; ++r) {
        // A 16-bit glyph row moved four bits left spans 24 bits: a solid 0xFFFF becomes 0x0FFFF0,
        // drawn as the bytes 0F FF F0.
        const unsigned bits = (glyph[2 * r] << 8 | glyph[2 * r + 1]) << 4;
        const std::size_t line = (r < 4 ? 0 : 0x2000) + static_cast<std::size_t>(80 * (r % 4));
        EXPECT_EQ(offscreen_page[line], (bits >> 16) & 0xFF) << r;
        EXPECT_EQ(offscreen_page[line + 1], (bits >> 8) & 0xFF) << r;
        EXPECT_EQ(offscreen_page[line + 2], bits & 0xFF) << r;
    }
}

TEST_F(PictureFiles, LibraryFontsLoadWithLowerCaseAndEvenFigures) {
    reset_font_slots();
    ASSERT_EQ(load_font(0, "mono.esi"), 0);
    ASSERT_EQ(load_font(1, "micprint.esi"), 0);
    for (int slot : {0, 1}) {
        const FontSlot& f = font_slots[slot];
        EXPECT_EQ(f.glyph_count, 96) << slot;
        // Every letter, small ones included, has ink.
        for (int c = 'A'; c <= 'z'; ++c) {
            // Skips the six punctuation characters that stand between 'Z' and 'a' in ASCII.
            if (c > 'Z' && c < 'a') continue;
            const uint8_t* g = f.glyphs.get() + (c - 32 - f.first_glyph) * f.glyph_bytes;
            bool inked = false;
            for (int r = 0; r < f.height; ++r) inked = inked || g[r] != 0;
            EXPECT_TRUE(inked) << slot << " " << static_cast<char>(c);
        }
        // Scores are right-aligned by counting characters: all figures and the
        // minus sign advance alike in the score font.
        for (int c = '0'; c <= '9'; ++c) {
            EXPECT_EQ(f.widths[c - 32], f.widths['0' - 32]) << slot << static_cast<char>(c);
        }
    }
    // The stored width leaves out the one-pixel gap after a figure, so it must be 5 here.
    EXPECT_EQ(font_slots[1].widths['0' - 32] + 1, 6);  // score figures stand 6 pixels apart
    reset_font_slots();
}

// ---- Files that are missing or short ----------------------------------------------------

// A copy of the game directory without one file, or with one file cut short.
class DamagedFiles : public ::testing::Test {
 protected:
    zv_test::TempDirectory dir;
    // `keep` has three uses: npos leaves the file out altogether, 0 leaves it empty, and another
    // value cuts it to that many bytes. The other listed files are written in full on each call,
    // which repairs whatever an earlier call damaged in the same directory.
    void copy_all_but(const std::string& left_out, std::size_t keep = std::string::npos) {
        for (const char* name :
             {"mono.dat", "micprint.dat", "small.dat", "champ.dat", "zlogo.dat", "dj.dat",
              "dd.dat",   "final.dat",    "bd1.dat",   "bd2.dat",   "mon1.dat",  "mon2.dat",
              "num1.dat", "num2.dat",     "zg1.dat",   "zol1.dat",  "zol2.dat",  "zol3.dat",
              "zol4.dat", "zol5.dat",     "zol6.dat",  "zol7.dat",  "zol8.dat"}) {
            std::string bytes = game_file(name);
            if (left_out == name) bytes.resize(keep == std::string::npos ? 0 : keep);
            zv_test::write_file(dir.file(name), bytes);
            // The file was just written empty, so it has to be deleted to be missing; this also
            // clears away a copy left by an earlier call.
            if (left_out == name && keep == std::string::npos) std::remove(dir.file(name).c_str());
        }
    }
};

// Missing, empty or cut in half: each ends the program the same way (the
// logo alone may be short, see below).
TEST_F(DamagedFiles, MissingOrShortFileEndsTheProgramInTextModeWithItsMessage) {
    struct Case {
        const char* file;
        void (*load)();
        // Value for mono_display; mon1.dat and mon2.dat are tested with it at 1, so that their
        // loaders ask for the monochrome labels.
        int mono;
        const char* message;
    };
    // The wording differs from file to file, "Error opening" or "Could not open", and is compared
    // exactly.
    const Case cases[] = {
        {"mono.dat", load_common_pictures, 0, "Error opening file mono.dat"},
        {"micprint.dat", load_common_pictures, 0, "Error opening file micprint.dat"},
        {"champ.dat", load_common_pictures, 0, "Error opening file champ.dat"},
        {"small.dat", load_common_pictures, 0, "Error opening file small.dat"},
        {"zg1.dat", load_first_round_pictures, 0, "Error opening file zg1.dat"},
        {"num1.dat", load_first_round_pictures, 0, "Error opening file num1.dat"},
        {"bd1.dat", load_first_round_pictures, 0, "Error opening file bd1.dat"},
        {"mon1.dat", load_first_round_pictures, 1, "Error opening file mon1.dat"},
        {"dj.dat", load_double_round_pictures, 0, "Could not open file dj.dat"},
        {"bd2.dat", load_double_round_pictures, 0, "Could not open file bd2.dat"},
        {"mon2.dat", load_double_round_pictures, 1, "Could not open file mon2.dat"},
        {"num2.dat", load_double_round_pictures, 0, "Error opening file num2.dat"},
        {"zlogo.dat", show_logo, 0, "Could not open file zlogo.dat"},
        {"dd.dat", show_bonus_picture, 0, "Could not open file dd.dat"},
        {"final.dat", show_final_picture, 0, "Error opening file final.dat"},
    };
    for (const Case& c : cases) {
        // Taken from the undamaged game directory, so the copy cut in the previous pass doesn't
        // affect it.
        const std::size_t half = game_file(c.file).size() / 2;
        for (const std::size_t keep : {std::string::npos, std::size_t{0}, half}) {
            if (keep != std::string::npos && std::string(c.file) == "zlogo.dat") continue;
            copy_all_but(c.file, keep);
            // A new session for each pass, made after the files are in place, so that the last
            // mode and fatal lines belong to this load.
            zv_test::HeadlessSession session(in_dir(dir.path()));
            graphics_init();
            mono_display = c.mono;
            // ends_with gives the exit status of a program that ended; a loader that simply
            // returns gives -1, as the short logo test shows.
            EXPECT_EQ(session.ends_with(c.load), 1) << c.file << " keeping " << keep;
            EXPECT_EQ(session.lines("mode").back(), "mode 3 0 0") << c.file;
            EXPECT_EQ(session.lines("fatal").back(), std::string("fatal ") + c.message) << c.file;
        }
    }
}

TEST_F(DamagedFiles, MissingOrShortAnimationFileEndsTheProgramInGraphicsMode) {
    for (const std::size_t keep : {std::string::npos, std::size_t{1000}}) {
        copy_all_but("zol7.dat", keep);
        zv_test::HeadlessSession session(in_dir(dir.path()));
        graphics_init();
        set_video_mode(4, 0, 16);
        // Picture 6 sits in the middle seat, so the first file loads normally before zol7.dat
        // fails.
        seat_picture[0] = 0;
        seat_picture[1] = 6;
        seat_picture[2] = 4;
        EXPECT_EQ(session.ends_with(load_character_frames), 1) << keep;
        // Graphics mode was set above and must still be the last mode logged, unlike the failures
        // above, which go back to text mode.
        EXPECT_EQ(session.lines("mode").back(), "mode 4 0 16");
        EXPECT_EQ(session.lines("fatal").back(), "fatal Could not open file zol7.dat");
    }
}

// The logo's file is two bytes short of the picture its loader reads, so a
// short logo is shown as far as it goes, the rest black.
TEST_F(DamagedFiles, AShortLogoLeavesTheRestOfItsPictureBlack) {
    copy_all_but("zlogo.dat", 100);
    zv_test::HeadlessSession session(in_dir(dir.path()));
    graphics_init();
    // With the page all ones, the zeros checked below must come from the loader.
    std::memset(offscreen_page, 0xFF, sizeof offscreen_page);
    EXPECT_EQ(session.ends_with(show_logo), -1);
    EXPECT_TRUE(bytes_equal(offscreen_page, game_file("zlogo.dat"), 100));
    // The picture is 48 * 54 = 2592 bytes; the 100 kept ones stand at the start of the page and
    // the other 2492 must be zero.
    const std::vector<uint8_t> zeros(2592 - 100, 0);
    EXPECT_EQ(std::memcmp(offscreen_page + 100, zeros.data(), zeros.size()), 0);
}

// ---- The copy primitives -------------------------------------------------------------------

class Copies : public ::testing::Test {
 protected:
    zv_test::HeadlessSession session;
    // A picture of w bytes by h lines whose every byte tells where it is.
    static std::vector<uint8_t> numbered(int h, int w) {
        std::vector<uint8_t> p(static_cast<std::size_t>(h * w));
        // Counting from 1 keeps a written byte apart from cleared memory. Values would repeat
        // beyond 255 bytes; the largest picture used here has 8 * 12 = 96.
        for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(i + 1);
        return p;
    }
};

TEST_F(Copies, EvenRowsComeFirstAndGoToTheFirstBank) {
    const std::vector<uint8_t> p = numbered(4, 2);
    put_picture(10, 3, 4, 2, p.data());
    const uint8_t* screen = platform::cga_memory();
    // Lines 10 and 12 (the even bank) take rows 0 and 1, lines 11 and 13 rows 2 and 3.
    EXPECT_EQ(screen[80 * 5 + 3], 1);
    EXPECT_EQ(screen[80 * 6 + 4], 4);
    EXPECT_EQ(screen[0x2000 + 80 * 5 + 3], 5);
    EXPECT_EQ(screen[0x2000 + 80 * 6 + 4], 8);
    EXPECT_EQ(screen_picture(10, 3, 4, 2), std::string(p.begin(), p.end()));
}

TEST_F(Copies, RectangleAtAnOddLineActsAsAtTheLineBefore) {
    const std::vector<uint8_t> p = numbered(6, 5);
    put_picture(21, 7, 6, 5, p.data());
    // Ten full lines are taken, more than the six drawn, so a picture placed a line or a column
    // off would show up.
    const std::string at_odd = screen_picture(20, 0, 10, 80);
    // Without clearing, the first drawing would still be there and the second could pass without
    // writing a byte.
    std::memset(platform::cga_memory(), 0, platform::cga_memory_bytes);
    put_picture(20, 7, 6, 5, p.data());
    EXPECT_EQ(screen_picture(20, 0, 10, 80), at_odd);
    // Reading rounds an odd line down just as drawing does.
    EXPECT_EQ(screen_picture(21, 7, 6, 5), screen_picture(20, 7, 6, 5));
}

TEST_F(Copies, PageAndStoreCopiesKeepTheirLayout) {
    const std::vector<uint8_t> p = numbered(8, 12);
    to_store(p.data(), store_podium, p.size());
    std::vector<uint8_t> back(p.size());
    from_store(store_podium, back.data(), back.size());
    EXPECT_EQ(back, p);
    clear_page();
    put_store_picture(40, 10, 8, 12, store_podium);
    // Six bytes more than the 0x4000 of the two banks, so the comparison also covers the bytes
    // just after them.
    std::vector<uint8_t> direct(16390, 0);
    std::memcpy(direct.data(), offscreen_page, direct.size());
    clear_page();
    put_picture_page(40, 10, 8, 12, p.data());
    EXPECT_EQ(std::memcmp(direct.data(), offscreen_page, direct.size()), 0);
}

TEST_F(Copies, NothingIsWrittenOutsideTheScreenOrTheStore) {
    const std::vector<uint8_t> p = numbered(8, 8);
    std::memset(platform::cga_memory(), 0, platform::cga_memory_bytes);
    put_picture(196, 76, 8, 8, p.data());  // runs off the right edge and the bottom
    const uint8_t* screen = platform::cga_memory();
    EXPECT_EQ(screen[80 * 98 + 79], p[3]);
    EXPECT_EQ(screen[80 * 99 + 0], 0) << "a row never wraps onto the next line";
    // The picture store is shared by all the tests in the program, so the byte overwritten here is
    // put back below.
    const uint8_t last = picture_store[picture_store_bytes - 1];
    std::vector<uint8_t> big(64, 0xEE);
    // One byte of room for 64: the first is stored and the rest must be dropped.
    to_store(big.data(), picture_store_bytes - 1, big.size());
    EXPECT_EQ(picture_store[picture_store_bytes - 1], 0xEE);
    // Starts past the end of the store, so the buffer must keep what it held.
    from_store(picture_store_bytes + 10, big.data(), big.size());
    EXPECT_EQ(big[0], 0xEE);
    picture_store[picture_store_bytes - 1] = last;
    clear_page();
    // The picture needs 2 * 80 = 160 bytes and 40 are left. The page's first byte must stay black
    // although its own source byte is still inside the store.
    put_store_picture(0, 0, 2, 80, picture_store_bytes - 40);  // would read past the store
    EXPECT_EQ(offscreen_page[0], 0);
}

}  // namespace
