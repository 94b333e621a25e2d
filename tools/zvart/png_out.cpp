/*
 * Writes a canvas as an 8-bit PNG through libpng, using a single row buffer. Each canvas line is
 * widened into the buffer and then written `scale` times, which makes every pixel a square.
 */
#include "png_out.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "art_file.h"

namespace zvart {

void write_png(const std::string& path, const Canvas& canvas, const Palette& palette, int scale,
               ClearPixels clear) {
    const bool alpha = clear == ClearPixels::transparent;
    const int channels = alpha ? 4 : 3;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) fail(path + ": cannot be written");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors in the calls below by jumping back to this setjmp, so the branch
    // handles them as well as a failed creation.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        std::fclose(out);
        fail(path + ": PNG writing failed");
    }
    png_init_io(png, out);
    auto width = static_cast<png_uint_32>(canvas.w * scale);
    auto height = static_cast<png_uint_32>(canvas.h * scale);
    png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(width * static_cast<png_uint_32>(channels));
    for (int y = 0; y < canvas.h; ++y) {
        for (int x = 0; x < canvas.w; ++x) {
            uint8_t v = canvas.at(x, y);
            // Values above 3, stripe as well as clear, get the sheet colour, or black with zero
            // alpha in the transparent mode.
            uint32_t rgb = v <= 3 ? palette.rgb[v] : alpha ? 0 : sheet_rgb;
            for (int s = 0; s < scale; ++s) {
                // For x = 1, scale 2, s = 1 and 3 channels, k is (1 * 2 + 1) * 3 = 9.
                std::size_t k = static_cast<std::size_t>((x * scale + s) * channels);
                row[k] = static_cast<png_byte>(rgb >> 16);
                row[k + 1] = static_cast<png_byte>(rgb >> 8);
                row[k + 2] = static_cast<png_byte>(rgb);
                if (alpha) row[k + 3] = v <= 3 ? 0xFF : 0x00;
            }
        }
        for (int s = 0; s < scale; ++s) png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

}  // namespace zvart
