// Loading the library fonts: the status codes, the three file formats and
// the built-in font, the spacing settings and the game's start-up step.
#include "graphics/font_files.h"

#include <algorithm>
#include <optional>
#include <set>

#include "graphics_fixture.h"

namespace {

using FontFilesTest = GraphicsTest;

// A small ESI font: `count` glyphs of 8 rows, one byte a row.
FontHeader small_header(int count = 3) {
    // Three glyphs of 8 bytes need 24 bytes of data, which is why many tests pass
    // counting_bytes(24). A test that changes the count or glyph_bytes has to change the data
    // length with it.
    FontHeader h;
    h.ascent = 6;
    h.glyph_count = static_cast<int8_t>(count);
    h.first_glyph = 1;
    h.proportional = 1;
    h.cell_width = 7;
    h.height = 8;
    h.row_bytes = 1;
    h.glyph_bytes = 8;
    h.space_width = 3;
    h.char_gap = 2;
    h.line_gap = -1;
    // The widths run from -2 to 4 and repeat every 7 entries. The negative ones show whether a
    // width byte keeps its sign when it is loaded.
    for (std::size_t g = 0; g < h.widths.size(); ++g) h.widths[g] = static_cast<int8_t>(g % 7 - 2);
    return h;
}

// The step 37 is odd, so the first 256 bytes all differ, and a glyph byte that is lost or moved
// shows up in a comparison. The sequence starts 1, 38, 75.
Bytes counting_bytes(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 37 + 1);
    return b;
}

// The index is not checked, so a caller must pass a slot number that exists. The tests that use
// slots 8 and -1 keep those numbers away from here.
const FontSlot& slot(int n) {
    return font_slots[static_cast<std::size_t>(n)];
}

TEST_F(FontFilesTest, StatusCodesOfLoadFont) {
    FontHeader h = small_header();
    Bytes good = esi_file(h, counting_bytes(24));
    Bytes short_data(good.begin(), good.end() - 1);
    FontHeader negative = h;
    negative.glyph_count = -2;
    FontHeader enormous = h;
    // 127 glyphs of 60000 bytes ask for 7,620,000 bytes, which the loader must refuse before it
    // looks for the data. The file written for this case holds a header only.
    enormous.glyph_count = 127;
    enormous.glyph_bytes = 60000;
    Bytes set_without_data(set_header_bytes, 0);
    struct Case {
        const char* what;
        int slot;
        const char* name;
        std::optional<Bytes> file;  // written as `name` when given
        int status;
        bool loaded_after;
    };
    // All cases share one set of slots. Slots 2 and 3 come up twice, which works only because
    // their first load fails and leaves them empty. The short glyph read is different: it reports
    // an error and still leaves its slot loaded.
    const Case cases[] = {
        {"slot 8", 8, "font.esi", good, font_bad_slot, false},
        {"slot -1", -1, "font.esi", good, font_bad_slot, false},
        {"no such file", 2, "missing.esi", std::nullopt, font_cannot_open, false},
        {"mixed-case IbmRom is a file name", 3, "IbmRom", std::nullopt, font_cannot_open, false},
        {"unknown ending", 4, "font.txt", good, font_unknown_format, false},
        {"short ESI header", 5, "short.esi", Bytes(108, 0), font_header_unreadable, false},
        {"negative glyph count", 6, "neg.esi", esi_file(negative, {}), font_no_glyph_memory, false},
        {"more glyph memory than a font may take", 7, "huge.esi", esi_file(enormous, {}),
         font_no_glyph_memory, false},
        {"short ESI glyph data", 0, "cut.esi", short_data, font_data_unreadable, true},
        {"short SET header", 1, "short.set", Bytes(343, 0), font_header_unreadable, false},
        {"SET without glyph data", 2, "empty.set", set_without_data, font_no_glyph_memory, false},
        {"empty FYI file", 3, "empty.fyi", Bytes{}, font_loaded, true},
    };
    for (const Case& c : cases) {
        if (c.file) write_game_file(c.name, *c.file);
        EXPECT_EQ(load_font(c.slot, c.name), c.status) << c.what;
        // Slots 8 and -1 have no entry in font_slots, so for them only the status can be checked.
        if (c.slot >= 0 && c.slot < font_slot_count) {
            EXPECT_EQ(slot(c.slot).loaded(), c.loaded_after) << c.what;
        }
    }
}

TEST_F(FontFilesTest, ALoadedSlotRefusesASecondFont) {
    ASSERT_EQ(load_font(0, "IBMROM"), font_loaded);
    write_game_file("mono.esi", esi_file(small_header(), counting_bytes(24)));
    EXPECT_EQ(load_font(0, "mono.esi"), font_slot_in_use);
    // 95 is the glyph count of the built-in font, while mono.esi has 3, so the refused load has
    // changed nothing in the slot.
    EXPECT_EQ(slot(0).glyph_count, 95);
    // A slot left loaded by a short read refuses too.
    write_game_file("cut.esi", esi_file(small_header(), counting_bytes(5)));
    ASSERT_EQ(load_font(1, "cut.esi"), font_data_unreadable);
    EXPECT_EQ(load_font(1, "mono.esi"), font_slot_in_use);
}

TEST_F(FontFilesTest, FailedLoadsCloseTheirFiles) {
    write_game_file("font.txt", Bytes(10, 1));
    write_game_file("short.esi", Bytes(10, 1));
    // Far more attempts than the platform has handles for.
    for (int i = 0; i < 1100; ++i) {
        // Both names fail on the same slot, and it must stay empty each time, or the next call
        // would return font_slot_in_use instead. A handle left open by each failure would in the
        // end turn the status into font_cannot_open.
        ASSERT_EQ(load_font(2, "font.txt"), font_unknown_format) << i;
        ASSERT_EQ(load_font(2, "short.esi"), font_header_unreadable) << i;
    }
}

TEST_F(FontFilesTest, AnEsiFontTakesItsHeaderAndUnscramblesItsGlyphs) {
    FontHeader h = small_header();
    // The two bytes differ, so a swapped read would give 0x0201. The value also disagrees with
    // glyph_bytes, and the load still succeeds: the glyph memory is 3 glyphs of 10 bytes, 30 in
    // all, whatever row_bytes says.
    h.row_bytes = 0x0102;  // little-endian fields, whatever they claim
    h.glyph_bytes = 10;
    Bytes plain = counting_bytes(30);
    write_game_file("Font.Esi", esi_file(h, plain));
    ASSERT_EQ(load_font(3, "Font.Esi"), font_loaded);
    const FontSlot& f = slot(3);
    EXPECT_EQ(f.ascent, 6);
    EXPECT_EQ(f.glyph_count, 3);
    EXPECT_EQ(f.row_bytes, 0x0102);
    EXPECT_EQ(f.glyph_bytes, 10);
    EXPECT_EQ(f.line_gap, -1);
    EXPECT_EQ(f.widths[0], -2);
    EXPECT_EQ(f.widths[95], 95 % 7 - 2);
    ASSERT_EQ(f.glyph_memory_bytes, 30u);
    EXPECT_EQ(Bytes(f.glyphs.get(), f.glyphs.get() + 30), plain);
}

TEST_F(FontFilesTest, TheScrambleKeyRepeatsEveryFourteenBytes) {
    FontHeader h = small_header(4);
    Bytes file(font_header_bytes);
    font_header_to_bytes(h, file.data());
    file.resize(font_header_bytes + 32, 0xA5);  // the same byte all along the data
    write_game_file("same.esi", file);
    ASSERT_EQ(load_font(0, "same.esi"), font_loaded);
    const uint8_t* g = slot(0).glyphs.get();
    // Each data byte in the file is 0xA5, so a decoded byte depends on its key position alone.
    // Byte 14 uses key byte 0 again, as do bytes 0 and 28.
    for (std::size_t k = 0; k < 32; ++k) {
        EXPECT_EQ(g[k], 0xA5 ^ font_scramble_key[k % 14]) << k;
    }
    EXPECT_EQ(g[14], g[0]);
    EXPECT_EQ(g[28], g[0]);
    // A key of one repeated value would pass the two checks above as well, so the first period
    // must hold at least two different bytes.
    std::set<uint8_t> first_period(g, g + 14);
    EXPECT_GT(first_period.size(), 1u);
}

// The letters may be in either case and need no dot before them, as plainesi shows. They must
// stand at the very end, so e.esi.bak is refused.
TEST_F(FontFilesTest, NameEndingsChooseTheFormat) {
    Bytes esi = esi_file(small_header(), counting_bytes(24));
    struct Case {
        const char* name;
        int status;
    };
    // An ESI file under each name: names that end in ESI load it as ESI,
    // others read it as another format or refuse it.
    const Case cases[] = {
        {"a.esi", font_loaded}, {"B.ESI", font_loaded},        {"plainesi", font_loaded},
        {"c.eSi", font_loaded}, {"d.es", font_unknown_format}, {"e.esi.bak", font_unknown_format},
    };
    for (const Case& c : cases) {
        // Slot 0 refuses a second font while it is loaded, so it has to be emptied before each
        // name is tried.
        reset_font_slots();
        write_game_file(c.name, esi);
        EXPECT_EQ(load_font(0, c.name), c.status) << c.name;
        if (c.status == font_loaded) {
            EXPECT_EQ(slot(0).glyph_bytes, 8) << c.name;
        }
    }
}

// A SET file: the metrics at 15.., widths by character code at 249..
Bytes set_file(const Bytes& data) {
    Bytes file(set_header_bytes, 0);
    file[15] = 7;  // ascent 6
    file[16] = 4;  // glyph count
    file[17] = 2;  // first glyph: code 34
    file[18] = 1;
    file[19] = 9;
    file[20] = 5;  // height
    file[21] = 2;  // row bytes
    file[22] = 4;
    file[23] = 1;
    file[24] = 3;
    // The width of code c stands at 217 + c, so codes 32 to 126 fill bytes 249 to 343. Code 34 has
    // its width at byte 251, with the value 4.
    for (int c = 32; c <= 126; ++c)
        file[static_cast<std::size_t>(217 + c)] = static_cast<uint8_t>(c - 30);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

TEST_F(FontFilesTest, ASetFontTakesItsMetricsAndUnscrambledData) {
    // 4 glyphs of 10 bytes would take 40 bytes. Unlike an ESI font cut short, a SET font with too
    // little data loads without an error and keeps the size it has. Its data is stored as it
    // stands, with no key applied.
    Bytes data = counting_bytes(17);  // fewer than 4 glyphs of 10 bytes: all of it is kept
    write_game_file("font.set", set_file(data));
    ASSERT_EQ(load_font(2, "font.set"), font_loaded);
    const FontSlot& f = slot(2);
    // The file holds 7 here, one more than the ascent the slot receives.
    EXPECT_EQ(f.ascent, 6);
    EXPECT_EQ(f.glyph_count, 4);
    EXPECT_EQ(f.first_glyph, 2);
    EXPECT_EQ(f.proportional, 1);
    EXPECT_EQ(f.cell_width, 9);
    EXPECT_EQ(f.height, 5);
    EXPECT_EQ(f.row_bytes, 2);
    // The glyph size is worked out from the metrics: 5 rows of 2 bytes each.
    EXPECT_EQ(f.glyph_bytes, 10);
    EXPECT_EQ(f.space_width, 4);
    EXPECT_EQ(f.char_gap, 1);
    EXPECT_EQ(f.line_gap, 3);
    // Glyph 0 is code 34, whose width byte holds 34 - 30.
    EXPECT_EQ(f.widths[0], 4);
    // Glyph 3 is code 37, so its width is 37 - 30 = 7. Glyph 4 lies past the count of 4, and its
    // width stays 0 although the file has a width byte for code 38.
    EXPECT_EQ(f.widths[3], 7);
    EXPECT_EQ(f.widths[4], 0);
    ASSERT_EQ(f.glyph_memory_bytes, 17u);
    EXPECT_EQ(Bytes(f.glyphs.get(), f.glyphs.get() + 17), data);
}

// An FYI stream as it is decoded; the file holds it scrambled.
Bytes fyi_file(const Bytes& decoded) {
    // XOR with the same key undoes itself, so the function that scrambles a stream is also the one
    // that would decode it.
    return scrambled(decoded);
}

TEST_F(FontFilesTest, AnFyiFontDecodesRunsAndTurnsColumnsIntoRows) {
    // Header: S = 3 column bytes per glyph, width 3, one band, 2 glyphs,
    // char gap 1. Glyph 0: columns 01 80 FF. Glyph 1: a run of three 41s.
    // Widths 2, 3, then two runs that stand for nothing, then 4.
    const Bytes decoded = {3, 0,    3, 1, 2,    0, 1,    0,    0x01, 0x80, 0xFF, 0x55,
                           3, 0x41, 2, 3, 0x55, 0, 0x99, 0x55, 0xFF, 0x99, 4};
    // In the decoded stream 0x55 starts a run and is followed by a count and a value, so 55 03 41
    // stands for 41 41 41. The counts 0 and FF give no bytes at all, and so the third width is 4
    // and not 99.
    write_game_file("font.fyi", fyi_file(decoded));
    ASSERT_EQ(load_font(4, "font.fyi"), font_loaded);
    const FontSlot& f = slot(4);
    EXPECT_EQ(f.cell_width, 3);
    EXPECT_EQ(f.row_bytes, 1);
    EXPECT_EQ(f.space_width, 1);
    EXPECT_EQ(f.glyph_bytes, 8);
    EXPECT_EQ(f.glyph_count, 2);
    EXPECT_EQ(f.char_gap, 1);
    EXPECT_EQ(f.first_glyph, 1);
    EXPECT_EQ(f.proportional, 1);
    EXPECT_EQ(f.line_gap, 0);
    // The height comes from the ink: both glyphs reach row 7, which makes 8 rows. The ascent is
    // one less than the height.
    EXPECT_EQ(f.height, 8);
    EXPECT_EQ(f.ascent, 7);
    EXPECT_EQ(f.widths[0], 2);
    EXPECT_EQ(f.widths[1], 3);
    EXPECT_EQ(f.widths[2], 4);
    EXPECT_EQ(f.widths[3], 0);
    // A width of 3 pixels fits in one byte a row, so each of the two glyphs takes 8 bytes.
    ASSERT_EQ(f.glyph_memory_bytes, 16u);
    // Bit 7 of a column byte is the band's top row; column 0 is bit 7 of a row.
    const Bytes glyph0 = {0x60, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0xA0};
    const Bytes glyph1 = {0x00, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0};
    // Row 0 takes bit 7 of the columns 01, 80 and FF, which is 0, 1, 1 and gives 0x60. Row 7 takes
    // bit 0, which is 1, 0, 1 and gives 0xA0. In the rows between only the third column has ink,
    // hence 0x20.
    EXPECT_EQ(Bytes(f.glyphs.get(), f.glyphs.get() + 8), glyph0);
    EXPECT_EQ(Bytes(f.glyphs.get() + 8, f.glyphs.get() + 16), glyph1);
}

TEST_F(FontFilesTest, AnFyiHeaderRunMayReachPastPositionSeven) {
    // h[6] and h[7] come from a run at positions 6 to 8; the body starts at
    // 9. One glyph of width 2 whose lowest ink is row 4: height 5.
    const Bytes decoded = {2, 0, 2, 1, 1, 0, 0x55, 2, 3, 0x08, 0x10, 6};
    // 55 02 03 gives a 3 for both h[6] and h[7], and h[6] is the char gap. The column bytes 08 and
    // 10 follow, then the width 6. The ending fy is enough for the file to be read as FYI.
    write_game_file("run.fy", fyi_file(decoded));
    ASSERT_EQ(load_font(0, "run.fy"), font_loaded);
    const FontSlot& f = slot(0);
    EXPECT_EQ(f.char_gap, 3);
    EXPECT_EQ(f.height, 5);
    EXPECT_EQ(f.ascent, 4);
    EXPECT_EQ(f.widths[0], 6);
    EXPECT_EQ(f.glyphs[3], 0x40);  // column 1, bit 4: row 3
    EXPECT_EQ(f.glyphs[4], 0x80);  // column 0, bit 3: row 4
}

TEST_F(FontFilesTest, FontMemoryRunsOutAtEachStepOfAnFyiLoad) {
    // An 8-byte file whose glyphs are 8 pixels by 10 bands: an 80-byte
    // column buffer and two glyphs of 80 bytes.
    write_game_file("tall.fyi", fyi_file({0, 0, 8, 10, 2, 0, 0, 0}));
    struct Case {
        std::size_t limit;
        int status;
    };
    // Each limit lets one more request through: 7 is too small for the 8-byte file, 50 for the
    // 80-byte column buffer and 100 for the 160 bytes of glyphs. The sizes are not added up, since
    // 160 is enough for the whole load.
    const Case cases[] = {{7, font_no_file_memory},
                          {50, font_no_column_memory},
                          {100, font_no_glyph_memory},
                          {160, font_loaded}};
    for (const Case& c : cases) {
        std::size_t old = set_font_memory_limit(c.limit);
        // These checks are EXPECT and not ASSERT on purpose of the limit: an ASSERT that failed
        // would leave the test before the old limit is put back, and later loads would run short
        // of memory.
        EXPECT_EQ(load_font(1, "tall.fyi"), c.status) << "limit " << c.limit;
        EXPECT_EQ(slot(1).loaded(), c.status == font_loaded) << "limit " << c.limit;
        set_font_memory_limit(old);
    }
}

// A font file's bytes in memory load as the file does, whatever they hold.
TEST_F(FontFilesTest, BytesInMemoryLoadAsTheFileDoes) {
    const Bytes esi = esi_file(small_header(), counting_bytes(24));
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"good.esi", esi},
        {"cut.esi", Bytes(esi.begin(), esi.end() - 5)},
        {"ff.esi", Bytes(400, 0xFF)},
        {"good.set", set_file(counting_bytes(17))},
        {"ff.set", Bytes(400, 0xFF)},
        {"good.fyi", fyi_file({3, 0, 3, 1, 2, 0, 1, 0, 0x01, 0x80, 0xFF, 0x41, 0x41, 0x41})},
        {"ff.fyi", Bytes(400, 0xFF)},
        {"empty.fyi", Bytes{}},
    };
    for (const auto& c : cases) {
        write_game_file(c.name, c.bytes);
        // Each pass loads slots 0 and 1, and both must be empty or the loads would be refused.
        reset_font_slots();
        const int from_file = load_font(0, c.name);
        const int from_bytes = load_font_from_bytes(1, c.name, c.bytes.data(), c.bytes.size());
        EXPECT_EQ(from_bytes, from_file) << c.name;
        ASSERT_EQ(slot(1).loaded(), slot(0).loaded()) << c.name;
        EXPECT_EQ(slot(1).glyph_count, slot(0).glyph_count) << c.name;
        EXPECT_EQ(slot(1).height, slot(0).height) << c.name;
        // The comparison below reads as many bytes from slot 1 as slot 0 holds, so the test has to
        // stop here when the sizes differ.
        ASSERT_EQ(slot(1).glyph_memory_bytes, slot(0).glyph_memory_bytes) << c.name;
        if (slot(0).loaded()) {
            EXPECT_TRUE(std::equal(slot(0).glyphs.get(),
                                   slot(0).glyphs.get() + slot(0).glyph_memory_bytes,
                                   slot(1).glyphs.get()))
                << c.name;
        }
    }
    reset_font_slots();
}

TEST_F(FontFilesTest, TheBuiltInFontHasNinetyFiveLegibleGlyphs) {
    // The built-in font answers to its name in all capitals and in all small letters. A mixed
    // spelling such as IbmRom is looked up as a file.
    ASSERT_EQ(load_font(5, "IBMROM"), font_loaded);
    ASSERT_EQ(load_font(6, "ibmrom"), font_loaded);
    const FontSlot& f = slot(5);
    EXPECT_EQ(f.ascent, 6);
    EXPECT_EQ(f.glyph_count, 95);
    EXPECT_EQ(f.first_glyph, 1);
    EXPECT_EQ(f.proportional, 0);
    EXPECT_EQ(f.cell_width, 8);
    EXPECT_EQ(f.height, 8);
    EXPECT_EQ(f.row_bytes, 1);
    EXPECT_EQ(f.glyph_bytes, 8);
    EXPECT_EQ(f.space_width, 8);
    EXPECT_EQ(f.char_gap, 0);
    EXPECT_EQ(f.line_gap, 8);
    ASSERT_EQ(f.glyph_memory_bytes, 760u);
    std::set<Bytes> distinct;
    // Glyph g draws code g + 33, so the 95 glyphs cover codes 33 to 127. The space, code 32, has
    // no glyph and gets its advance from space_width.
    for (int g = 0; g < 95; ++g) {
        Bytes glyph(f.glyphs.get() + 8 * g, f.glyphs.get() + 8 * g + 8);
        EXPECT_TRUE(std::any_of(glyph.begin(), glyph.end(), [](uint8_t b) { return b != 0; }))
            << "code " << g + 33;
        distinct.insert(glyph);
    }
    // The set drops repeated glyphs, so a size of 95 means that no two are alike.
    EXPECT_EQ(distinct.size(), 95u);
    // The letter A: a point on top, a bar across, two legs.
    const Bytes a(f.glyphs.get() + 8 * ('A' - 33), f.glyphs.get() + 8 * ('A' - 33) + 8);
    // A is code 65, so it is glyph 32 and starts at byte 256. The top row 0x30 is 00110000, two
    // pixels in the middle, and the bar 0xFC is six pixels wide.
    EXPECT_EQ(a, (Bytes{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}));
}

TEST_F(FontFilesTest, SpacingSettings) {
    // An argument of -1 leaves that setting as it is. It therefore cannot be used to set a line
    // gap of -1, although a font file may carry that value.
    struct Case {
        int slot, proportional, space_width, char_gap, line_gap;
        int status;
        int want_proportional, want_space, want_gap, want_line;
    };
    // The font starts fixed pitch with spaces of 8, no gap and line gap 8.
    const Case cases[] = {
        {0, -1, 4, -1, -1, spacing_set, 0, 4, 0, 8},
        {0, 2, 4, 1, 1, spacing_bad_pitch, 0, 8, 0, 8},
        {0, 1, 4, 1, 1, spacing_set, 1, 4, 1, 1},
        {0, 0, -1, 3, -1, spacing_set, 0, 8, 3, 8},
        {8, 1, 4, 1, 1, spacing_bad_slot, 0, 8, 0, 8},
        {-1, 1, 4, 1, 1, spacing_bad_slot, 0, 8, 0, 8},
        {1, 1, 4, 1, 1, spacing_slot_empty, 0, 8, 0, 8},
    };
    for (const Case& c : cases) {
        reset_font_slots();
        // The font is loaded afresh for each case, so the wanted values always start from the
        // built-in spacing. A rejected call must leave all four at that spacing, even when only
        // the pitch was wrong.
        ASSERT_EQ(load_font(0, "IBMROM"), font_loaded);
        EXPECT_EQ(set_font_spacing(c.slot, c.proportional, c.space_width, c.char_gap, c.line_gap),
                  c.status);
        // Slot 0 is checked even when the call names another slot, to show that a bad or empty
        // slot number does not reach it.
        EXPECT_EQ(slot(0).proportional, c.want_proportional);
        EXPECT_EQ(slot(0).space_width, c.want_space);
        EXPECT_EQ(slot(0).char_gap, c.want_gap);
        EXPECT_EQ(slot(0).line_gap, c.want_line);
    }
}

TEST_F(FontFilesTest, TheGameFontsLoadWithTheGamesSpacing) {
    // The header asks for spaces of 3, a gap of 2 and a line gap of -1, so the 4, 1 and 1 below
    // can only come from load_game_fonts.
    write_game_file("mono.esi", esi_file(small_header(), counting_bytes(24)));
    write_game_file("micprint.esi", esi_file(small_header(2), counting_bytes(16)));
    load_game_fonts();
    for (int n : {0, 1}) {
        ASSERT_TRUE(slot(n).loaded());
        EXPECT_EQ(slot(n).proportional, 1);
        EXPECT_EQ(slot(n).space_width, 4);
        EXPECT_EQ(slot(n).char_gap, 1);
        EXPECT_EQ(slot(n).line_gap, 1);
    }
    // mono.esi has 3 glyphs and micprint.esi has 2, which shows that the second font went into
    // slot 1.
    EXPECT_EQ(slot(1).glyph_count, 2);
}

TEST_F(FontFilesTest, AMissingGameFontEndsTheProgramInTextMode) {
    struct Case {
        bool mono_present;
        const char* message;
    };
    const Case cases[] = {{false, "Font Loading Error mono.esi"},
                          {true, "Font Loading Error micprint.esi"}};
    for (const Case& c : cases) {
        restart_session();
        // The game directory outlives restart_session, so a file from an earlier case has to be
        // removed by hand. micprint.esi is never written here, so the second case fails on it
        // after mono.esi has loaded.
        remove_game_file("mono.esi");
        if (c.mono_present)
            write_game_file("mono.esi", esi_file(small_header(), counting_bytes(24)));
        // A graphics mode is set first so that the return to text mode 3 is a change the log can
        // show.
        set_video_mode(4, 0, 16);
        testing::internal::CaptureStderr();
        int status = session->ends_with(load_game_fonts);
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(errors, std::string(c.message) + "\n");
        EXPECT_EQ(events("mode").back(), "3 0 0");
        EXPECT_EQ(events("fatal"), (std::vector<std::string>{c.message}));
        EXPECT_EQ(current_video_mode, 3);
    }
}

}  // namespace
