// FYI font files: one scrambled, run-length-coded stream holding a short
// header, the glyphs as columns of 8-row bands, and the widths.
#include <algorithm>
#include <array>

#include "graphics/font_loaders.h"

namespace {

// The decoded byte that announces a run: count and value follow.
constexpr uint8_t run_marker = 0x55;
// Header units start at file positions 0 to 7 and make up at most 8 bytes.
constexpr std::size_t header_positions = 8;
constexpr std::size_t header_size = 8;

// The decoded stream, read one unit (a byte or a run) at a time.
class FyiStream {
 public:
    FyiStream(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::size_t position() const { return pos_; }
    bool at_end() const { return pos_ >= size_; }

    // The next unit as a value repeated `count` times (0 for a run that
    // stands for nothing, or one cut short by the end of the file).
    struct Unit {
        uint8_t value;
        int count;
    };
    Unit next() {
        uint8_t b = decoded(pos_++);
        if (b != run_marker) return {b, 1};
        if (pos_ + 2 > size_) {
            pos_ = size_;
            return {0, 0};
        }
        int count = static_cast<int8_t>(decoded(pos_));
        uint8_t value = decoded(pos_ + 1);
        pos_ += 2;
        return {value, std::max(count, 0)};
    }

 private:
    uint8_t decoded(std::size_t p) const {
        return static_cast<uint8_t>(data_[p] ^ font_scramble_key[p % font_scramble_key.size()]);
    }
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// The header bytes, from the units that start at positions 0 to 7; bytes
// beyond the eighth are dropped.
std::array<uint8_t, header_size> read_header(FyiStream& stream) {
    std::array<uint8_t, header_size> h{};
    std::size_t n = 0;
    while (!stream.at_end() && stream.position() < header_positions) {
        FyiStream::Unit unit = stream.next();
        for (int i = 0; i < unit.count && n < header_size; ++i) h[n++] = unit.value;
    }
    return h;
}

// The glyph geometry the header gives.
struct FyiLayout {
    std::size_t column_bytes;  // S: stored column bytes per glyph
    int width;                 // glyph width in pixels
    int bands;                 // 8-row bands per glyph
};

FyiLayout take_metrics(FontSlot& slot, const std::array<uint8_t, header_size>& h) {
    FyiLayout layout{static_cast<std::size_t>(h[1] * 10 + h[0]), h[2], h[3]};
    slot.cell_width = static_cast<int8_t>(h[2]);
    slot.row_bytes = static_cast<uint16_t>((h[2] + 7) / 8);
    slot.space_width = static_cast<int8_t>(h[2] / 2);
    slot.glyph_bytes = static_cast<uint16_t>(h[3] * 8 * slot.row_bytes);
    slot.glyph_count = static_cast<int8_t>(h[4]);
    slot.char_gap = static_cast<int8_t>(h[6]);
    slot.first_glyph = 1;
    slot.proportional = 1;
    slot.line_gap = 0;
    slot.height = 0;
    slot.widths.fill(0);
    return layout;
}

// Turns a glyph's collected column bytes into bitmap `glyph`: bit k of a
// band's column byte is row 7 - k of the band. Returns the glyph's height
// (one past its lowest ink row).
int convert_glyph(FontSlot& slot, const FyiLayout& layout, const uint8_t* columns, int glyph) {
    int height = 0;
    uint8_t* bitmap = slot.glyphs.get() + static_cast<std::size_t>(glyph) * slot.glyph_bytes;
    for (int b = 0; b < layout.bands; ++b) {
        for (int c = 0; c < layout.width; ++c) {
            uint8_t v = columns[layout.width * b + c];
            for (int k = 0; k < 8; ++k) {
                if (!(v & (1 << k))) continue;
                int row = 8 * b + 7 - k;
                bitmap[static_cast<std::size_t>(row) * slot.row_bytes + c / 8] |=
                    static_cast<uint8_t>(0x80 >> (c % 8));
                height = std::max(height, row + 1);
            }
        }
    }
    return height;
}

// Where the body's bytes go: the glyphs' columns first, then the widths.
class BodySink {
 public:
    BodySink(FontSlot& slot, const FyiLayout& layout, uint8_t* columns, std::size_t column_room)
        : slot_(slot), layout_(layout), columns_(columns), column_room_(column_room) {}

    void put(uint8_t byte) {
        std::size_t glyph_data = layout_.column_bytes * static_cast<std::size_t>(slot_.glyph_count);
        if (taken_ < glyph_data) {
            std::size_t at = taken_ % layout_.column_bytes;
            if (at < column_room_) columns_[at] = byte;
            if (at + 1 == layout_.column_bytes) finish_glyph(taken_ / layout_.column_bytes);
        } else if (taken_ - glyph_data < font_widths_count) {
            slot_.widths[taken_ - glyph_data] = static_cast<int8_t>(byte);
        }
        ++taken_;
    }

 private:
    void finish_glyph(std::size_t glyph) {
        int height = convert_glyph(slot_, layout_, columns_, static_cast<int>(glyph));
        if (height > slot_.height) slot_.height = static_cast<int8_t>(height);
    }
    FontSlot& slot_;
    const FyiLayout& layout_;
    uint8_t* columns_;
    std::size_t column_room_;
    std::size_t taken_ = 0;
};

int decode_font(FontSlot& slot, const uint8_t* image, std::size_t size) {
    FyiStream stream(image, size);
    FyiLayout layout = take_metrics(slot, read_header(stream));
    std::size_t column_room = slot.glyph_bytes;
    std::unique_ptr<uint8_t[]> columns = allocate_font_memory(column_room);
    if (!columns) return font_no_column_memory;
    if (slot.glyph_count < 0) return font_no_glyph_memory;
    std::size_t bytes = static_cast<std::size_t>(slot.glyph_count) * slot.glyph_bytes;
    if (!attach_glyph_memory(slot, bytes)) return font_no_glyph_memory;
    BodySink sink(slot, layout, columns.get(), column_room);
    while (!stream.at_end()) {
        FyiStream::Unit unit = stream.next();
        for (int i = 0; i < unit.count; ++i) sink.put(unit.value);
    }
    // The lowest ink row of the font sits on the baseline.
    slot.ascent = static_cast<int8_t>(slot.height - 1);
    return font_loaded;
}

}  // namespace

int load_fyi_font(FontSlot& slot, FontInput& input) {
    long file_bytes = input.size();
    if (file_bytes < 0) return font_header_unreadable;
    // The file's size as a 16-bit count, as the font's format has it.
    std::size_t size = static_cast<std::size_t>(file_bytes) & 0xFFFF;
    std::unique_ptr<uint8_t[]> image = allocate_font_memory(size);
    if (!image) return font_no_file_memory;
    if (input.read(image.get(), size) != static_cast<long>(size)) {
        return font_header_unreadable;
    }
    return decode_font(slot, image.get(), size);
}
