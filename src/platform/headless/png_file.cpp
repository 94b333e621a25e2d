// PNG writing with libpng.
#include "platform/headless/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace platform {
namespace {

// libpng reports errors through longjmp; this keeps the FILE and the
// structures in one place so that every way out releases them.
struct PngWriter {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() {
        if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        if (file != nullptr) std::fclose(file);
    }
};

bool write_rows(PngWriter& writer, const std::vector<png_bytep>& rows, int width, int height) {
    if (setjmp(png_jmpbuf(writer.png))) return false;
    png_init_io(writer.png, writer.file);
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(width),
                 static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer.png, writer.info);
    png_write_image(writer.png, const_cast<png_bytepp>(rows.data()));
    png_write_end(writer.png, nullptr);
    return true;
}

}  // namespace

bool write_png(const std::string& path, const uint32_t* pixels, int width, int height) {
    std::vector<png_byte> bytes(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        bytes[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
        bytes[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
        bytes[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) rows[y] = &bytes[static_cast<std::size_t>(y) * width * 3];

    const std::string temporary = path + ".part";
    bool written = false;
    {
        PngWriter writer;
        writer.file = std::fopen(temporary.c_str(), "wb");
        if (writer.file == nullptr) return false;
        writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (writer.png != nullptr) writer.info = png_create_info_struct(writer.png);
        written = writer.info != nullptr && write_rows(writer, rows, width, height);
        if (written && std::fflush(writer.file) != 0) written = false;
    }
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
