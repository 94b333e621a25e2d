/*
 * Packs canvases into bytes of four 2-bit pixels and unpacks them again. A raw picture carries no
 * header, so its decoder must be told the size, while an image block states its own. Game glyphs
 * are first reduced to ink or no ink and then take the raw picture path. The picture and block
 * encoders stop the tool on a clear or stripe pixel, so those must be resolved beforehand.
 */
#include "formats.h"

#include "art_file.h"

namespace zvart {

namespace {

uint8_t pack4(const Canvas& c, int x, int y) {
    uint8_t b = 0;
    for (int i = 0; i < 4; ++i) {
        uint8_t v = c.at(x + i, y);
        if (v > 3) fail("a picture still holds clear or stripe pixels");
        // The leftmost pixel goes into the top two bits: pixels 0, 1, 2, 3 give 0x1B.
        b = static_cast<uint8_t>(b | (v << (6 - 2 * i)));
    }
    return b;
}

void unpack4(Canvas& c, int x, int y, uint8_t b) {
    for (int i = 0; i < 4; ++i) c.set(x + i, y, static_cast<uint8_t>((b >> (6 - 2 * i)) & 3));
}

}  // namespace

Bytes encode_raw_picture(const Canvas& picture) {
    // pack4 reads four pixels at a time, and a column past the edge would read as clear and stop
    // the tool.
    if (picture.w % 4 != 0 || picture.h % 2 != 0) fail("raw picture size must be 4n x 2m");
    Bytes out;
    for (int bank = 0; bank < 2; ++bank) {
        for (int y = bank; y < picture.h; y += 2) {
            for (int x = 0; x < picture.w; x += 4) out.push_back(pack4(picture, x, y));
        }
    }
    return out;
}

// `data` must hold width_bytes * lines bytes; the length is not checked here.
Canvas decode_raw_picture(const uint8_t* data, int width_bytes, int lines) {
    Canvas out(width_bytes * 4, lines);
    std::size_t k = 0;
    for (int bank = 0; bank < 2; ++bank) {
        for (int y = bank; y < lines; y += 2) {
            for (int x = 0; x < width_bytes; ++x) unpack4(out, 4 * x, y, data[k++]);
        }
    }
    return out;
}

Bytes encode_image_block(const Canvas& picture) {
    int width_bits = 2 * picture.w;
    // Rounds up to whole bytes: 5 pixels are 10 bits and take 2 bytes, with the unused low bits
    // left 0.
    int row_bytes = (width_bits + 7) / 8;
    // Both header numbers are 16 bits, low byte first.
    Bytes out = {static_cast<uint8_t>(width_bits & 0xFF), static_cast<uint8_t>(width_bits >> 8),
                 static_cast<uint8_t>(picture.h & 0xFF), static_cast<uint8_t>(picture.h >> 8)};
    for (int y = 0; y < picture.h; ++y) {
        for (int b = 0; b < row_bytes; ++b) {
            uint8_t byte = 0;
            for (int i = 0; i < 4 && 4 * b + i < picture.w; ++i) {
                uint8_t v = picture.at(4 * b + i, y);
                if (v > 3) fail("an image block still holds clear or stripe pixels");
                byte = static_cast<uint8_t>(byte | (v << (6 - 2 * i)));
            }
            out.push_back(byte);
        }
    }
    return out;
}

Canvas decode_image_block(const uint8_t* data, std::size_t available, std::size_t* size) {
    *size = 0;
    if (available < 4) return Canvas();
    int width_bits = data[0] | (data[1] << 8);
    int rows = data[2] | (data[3] << 8);
    int row_bytes = (width_bits + 7) / 8;
    std::size_t total = 4 + static_cast<std::size_t>(rows) * static_cast<std::size_t>(row_bytes);
    // A block that runs past the data or has an odd bit width yields an empty canvas and leaves
    // `size` at 0.
    if (total > available || width_bits % 2 != 0) return Canvas();
    Canvas out(width_bits / 2, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < out.w; ++x) {
            uint8_t byte = data[4 + static_cast<std::size_t>(y * row_bytes + x / 4)];
            out.set(x, y, static_cast<uint8_t>((byte >> (6 - 2 * (x % 4))) & 3));
        }
    }
    *size = total;
    return out;
}

Bytes encode_game_glyph(const Canvas& glyph) {
    Canvas ink(8, glyph.h);
    for (int y = 0; y < glyph.h; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Columns past the glyph's width read as clear and become 0, so narrow glyphs are
            // padded on the right and wider ones cut at 8.
            uint8_t v = glyph.at(x, y);
            ink.set(x, y, v >= 1 && v <= 3 ? 3 : 0);
        }
    }
    return encode_raw_picture(ink);
}

Canvas decode_game_glyph(const uint8_t* data, int rows) {
    return decode_raw_picture(data, 2, rows);
}

void append(Bytes& to, const Bytes& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace zvart
