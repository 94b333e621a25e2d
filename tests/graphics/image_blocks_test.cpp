// Image blocks: their sizes, saving with masked edges, drawing back at any
// alignment, and the ways of combining a block with the screen.
#include "graphics/image_blocks.h"

#include <vector>

#include "graphics_fixture.h"

namespace {

class ImageBlockTest : public GraphicsTest {
 protected:
    // The mode comes after the base set-up, which resets the video state and would undo it.
    void SetUp() override {
        GraphicsTest::SetUp();
        set_video_mode(4, 0, 16);
    }
    // A pattern in which neighbouring pixels differ, over the whole screen.
    static void paint_pattern() {
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) plot_pixel(x, y, (x * 7 + y * 3 + x / 5) % 4);
        }
    }
    static std::vector<uint8_t> screen_copy() {
        return {platform::cga_memory(), platform::cga_memory() + platform::cga_memory_bytes};
    }
};

int width_bits(const Bytes& block) {
    return block[0] | (block[1] << 8);
}
int height_rows(const Bytes& block) {
    return block[2] | (block[3] << 8);
}

TEST_F(ImageBlockTest, BlockSizes) {
    struct Case {
        int w, h, mode;
        std::size_t bytes;
    };
    // A block is a 4-byte header plus rows of whole bytes. In mode 4 a pixel takes 2 bits, so 211
    // pixels are 422 bits or 53 bytes, and 53 * 71 + 4 = 3767. In mode 6 a pixel is one bit, so 9
    // pixels take 2 bytes a row.
    const Case cases[] = {{211, 71, 4, 3767}, {8, 7, 4, 18}, {1, 1, 4, 5},
                          {5, 2, 5, 8},       {8, 1, 6, 5},  {9, 2, 6, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(image_block_bytes(c.w, c.h, c.mode), c.bytes) << c.w << "x" << c.h;
    }
}

TEST_F(ImageBlockTest, TheQuitBoxBlockWritesItsHeaderAndNoMore) {
    paint_pattern();
    Bytes block(3767 + 16, 0xEE);
    // Both corners belong to the block, so 50 to 260 is 211 pixels wide. The 16 bytes of 0xEE
    // behind it show any write past the computed size.
    save_block(50, 60, 50 + 210, 60 + 70, block.data());
    EXPECT_EQ(width_bits(block), 422);
    EXPECT_EQ(height_rows(block), 71);
    for (std::size_t i = 3767; i < block.size(); ++i) ASSERT_EQ(block[i], 0xEE) << i;
}

TEST_F(ImageBlockTest, ANarrowBlockKeepsTheLowBitsOfItsBytesZero) {
    // The pixels on both sides of column 5 are inked too, so the saved bytes are 0xC0 only if the
    // save masks them out. Column 5 is also not the first pixel of its screen byte, so its bits
    // have to be shifted.
    fill_rect(0, 0, 15, 3, 3);
    Bytes block(image_block_bytes(1, 3));
    save_block(5, 0, 5, 2, block.data());
    EXPECT_EQ(width_bits(block), 2);
    EXPECT_EQ(height_rows(block), 3);
    EXPECT_EQ(block, (Bytes{2, 0, 3, 0, 0xC0, 0xC0, 0xC0}));
}

TEST_F(ImageBlockTest, SavedRowsFollowTheScreenBitsAcrossTheBanks) {
    plot_pixel(2, 0, 1);
    plot_pixel(3, 0, 2);
    plot_pixel(4, 0, 3);
    plot_pixel(2, 1, 3);
    Bytes block(image_block_bytes(3, 2));
    save_block(2, 0, 4, 1, block.data());
    // Row 0: pixels 1 2 3 -> 01 10 11 00; row 1 (odd bank): 3 0 0.
    EXPECT_EQ(block, (Bytes{6, 0, 2, 0, 0x6C, 0xC0}));
}

TEST_F(ImageBlockTest, ABlockDrawnAtAnotherAlignmentShowsTheSamePicture) {
    paint_pattern();
    const std::vector<uint8_t> painted = screen_copy();
    struct Case {
        int from_x, to_x, width;
    };
    const Case cases[] = {{1, 2, 7}, {0, 3, 1}, {3, 0, 13}, {2, 2, 4}, {1, 6, 9}, {0, 1, 16}};
    for (const Case& c : cases) {
        // Each case starts from the painted screen, because the block drawn by the case before may
        // overlap this one's area.
        std::copy(painted.begin(), painted.end(), platform::cga_memory());
        Bytes block(image_block_bytes(c.width, 5));
        save_block(c.from_x, 10, c.from_x + c.width - 1, 14, block.data());
        std::vector<int> source;
        for (int y = 10; y < 15; ++y) {
            for (int x = 0; x < c.width; ++x) source.push_back(pixel(c.from_x + x, y));
        }
        // 100 is a multiple of 4, so adding it keeps the alignment of to_x within a screen byte.
        restore_block(c.to_x + 100, 31, block.data(), block.size(), block_op_copy);
        // The area checked is wider than the block, by 8 pixels on each side and a row above and
        // below, so that stray writes around it are found.
        for (int y = 30; y < 37; ++y) {
            for (int x = c.to_x + 92; x < c.to_x + 100 + c.width + 8; ++x) {
                int dx = x - (c.to_x + 100);
                int dy = y - 31;
                bool inside = dx >= 0 && dx < c.width && dy >= 0 && dy < 5;
                // Even rows lie in the first bank and odd rows 0x2000 bytes later, 80 bytes a row,
                // with the leftmost pixel in the top bits. Pixel (102, 31) is in byte 8192 + 15 *
                // 80 + 25 = 9417, shifted right by 2.
                int original =
                    (painted[(y & 1) * 0x2000 + (y / 2) * 80 + x / 4] >> (6 - 2 * (x % 4))) & 3;
                int expected =
                    inside ? source[static_cast<std::size_t>(dy * c.width + dx)] : original;
                ASSERT_EQ(pixel(x, y), expected) << "from " << c.from_x << " to " << c.to_x
                                                 << " width " << c.width << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ImageBlockTest, MonochromeBlocksMoveBitByBit) {
    set_video_mode(6, 0, 0);
    for (int x = 0; x < 40; ++x) plot_pixel(x, 4, x % 3 == 0);
    Bytes block(image_block_bytes(11, 1, 6));
    save_block(3, 4, 13, 4, block.data());
    EXPECT_EQ(width_bits(block), 11);
    restore_block(21, 9, block.data(), block.size(), block_op_copy);
    const uint8_t* screen = platform::cga_memory();
    // Mode 6 packs eight pixels into a byte, so the bit is read straight from screen memory.
    auto bit = [&](int x, int y) {
        return (screen[(y & 1) * 0x2000 + (y / 2) * 80 + x / 8] >> (7 - x % 8)) & 1;
    };
    for (int x = 0; x < 11; ++x) EXPECT_EQ(bit(21 + x, 9), bit(3 + x, 4)) << x;
    // The block covers columns 21 to 31, so 20 and 32 are the nearest pixels it must leave alone.
    EXPECT_EQ(bit(20, 9), 0);
    EXPECT_EQ(bit(32, 9), 0);
}

TEST_F(ImageBlockTest, TheWaysOfCombiningABlockWithTheScreen) {
    // Block pixels 0 1 2 3 drawn over screen pixels 3 3 0 1.
    struct Case {
        int op;
        std::vector<int> result;
    };
    // The results follow bit by bit: for xor, 0^3, 1^3, 2^0 and 3^1 give 3, 2, 2, 2. block_op_not
    // ignores the screen and draws 3 minus each block pixel.
    const Case cases[] = {{block_op_xor, {3, 2, 2, 2}},
                          {block_op_copy, {0, 1, 2, 3}},
                          {block_op_not, {3, 2, 1, 0}},
                          {block_op_or, {3, 3, 2, 3}},
                          {block_op_and, {0, 1, 0, 1}}};
    for (const Case& c : cases) {
        const int screen[4] = {3, 3, 0, 1};
        for (int x = 0; x < 4; ++x) {
            plot_pixel(x, 0, x);
            plot_pixel(9 + x, 20, screen[x]);
        }
        // Columns 8 and 13 share screen bytes with the block's ends, so they change if the edge
        // masks are wrong.
        plot_pixel(8, 20, 2);
        plot_pixel(13, 20, 2);
        Bytes block(image_block_bytes(4, 1));
        save_block(0, 0, 3, 0, block.data());
        restore_block(9, 20, block.data(), block.size(), c.op);
        std::vector<int> got;
        for (int x = 9; x < 13; ++x) got.push_back(pixel(x, 20));
        EXPECT_EQ(got, c.result) << "block_op " << c.op;
        EXPECT_EQ(pixel(8, 20), 2);
        EXPECT_EQ(pixel(13, 20), 2);
    }
}

TEST_F(ImageBlockTest, XorTwiceAndCopyInPlaceLeaveTheScreenAsItWas) {
    paint_pattern();
    const std::vector<uint8_t> painted = screen_copy();
    Bytes block(image_block_bytes(37, 9));
    save_block(5, 40, 41, 48, block.data());
    restore_block(5, 40, block.data(), block.size(), block_op_copy);
    EXPECT_EQ(screen_copy(), painted);
    // The block goes back two pixels to the right and a row lower than where it was saved, so the
    // shifting has to be the same both times for the second xor to cancel the first.
    restore_block(7, 41, block.data(), block.size(), block_op_xor);
    EXPECT_NE(screen_copy(), painted);
    restore_block(7, 41, block.data(), block.size(), block_op_xor);
    EXPECT_EQ(screen_copy(), painted);
}

TEST_F(ImageBlockTest, ABlockOffTheScreenStaysInsideScreenMemory) {
    paint_pattern();
    Bytes block(image_block_bytes(40, 30));
    // This area hangs over the left and bottom edges of the screen, so the save has to cope with
    // pixels that are not there.
    save_block(-20, 190, 19, 219, block.data());
    const std::vector<uint8_t> before = screen_copy();
    restore_block(-1000, -1000, block.data(), block.size(), block_op_copy);
    restore_block(30000, 30000, block.data(), block.size(), block_op_copy);
    EXPECT_EQ(screen_copy(), before);
}

// A block read from a damaged file: whatever its header claims, only the
// whole rows inside its buffer are drawn (under the sanitizers a read past
// the buffer fails the test).
TEST_F(ImageBlockTest, AHeaderClaimingMoreThanItsBufferDrawsOnlyWhatIsThere) {
    struct Case {
        int width_bits, height;
        std::size_t buffer_bytes;
        int rows_drawn;
    };
    // The rows drawn are the smaller of the header's height and the whole rows that fit after the
    // 4 header bytes. A width of 0xFFFF bits needs 8192 bytes a row, and 18 bytes leave only 14.
    const Case cases[] = {
        {0xFFFF, 0xFFFF, 18, 0},    // a file of FF bytes: not one row fits
        {8, 0xFFFF, 4 + 3, 3},      // one byte a row, three rows there
        {16, 9, 4 + 2 * 4 + 1, 4},  // a cut-off row is left out
        {8, 5, 3, 0},               // not even a header
        {8, 2, 4 + 100, 2},         // room to spare: the header's rows
    };
    for (const Case& c : cases) {
        // Setting the mode also clears the screen. The count needs that, since a case that draws
        // nothing follows one that draws four rows.
        set_video_mode(4, 0, 16);
        Bytes block(c.buffer_bytes, 0xFF);
        // A buffer of 3 bytes has no room for the header fields, and writing them would run past
        // its end.
        if (c.buffer_bytes >= 4) {
            block[0] = static_cast<uint8_t>(c.width_bits & 0xFF);
            block[1] = static_cast<uint8_t>(c.width_bits >> 8);
            block[2] = static_cast<uint8_t>(c.height & 0xFF);
            block[3] = static_cast<uint8_t>(c.height >> 8);
        }
        restore_block(40, 20, block.data(), block.size(), block_op_copy);
        int rows = 0;
        for (int y = 0; y < 200; ++y) {
            bool inked = false;
            for (int x = 0; x < 320; ++x) inked = inked || pixel(x, y) != 0;
            if (inked) ++rows;
        }
        EXPECT_EQ(rows, c.rows_drawn)
            << c.width_bits << " x " << c.height << " in " << c.buffer_bytes << " bytes";
    }
}

}  // namespace
