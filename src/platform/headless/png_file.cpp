// PNG writing with libpng.
#include "platform/headless/png_file.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/replaced_files.h"

namespace platform {
namespace {

// libpng reports errors through longjmp; this keeps its structures in one
// place so that every way out releases them.
struct PngWriter {
    FILE* file = nullptr;  // the file written to, not owned
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngWriter() {
        // Either pointer may still be null if its creation failed; libpng takes a null in place of
        // the info structure.
        if (png != nullptr) png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    }
};

bool write_rows(PngWriter& writer, const std::vector<png_bytep>& rows, int width, int height) {
    // setjmp returns 0 at first; an error in a libpng call below jumps back here with a nonzero
    // value. The jump skips destructors, so objects that need one belong in the caller, as
    // `writer` and `rows` do.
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

std::string write_png(const std::string& path, const uint32_t* pixels, int width, int height) {
    std::vector<png_byte> bytes(static_cast<std::size_t>(width) * height * 3);
    // Widening `width` first keeps the product from overflowing int. Each pixel is split from its
    // high byte down: 0x123456 becomes 12 34 56, and the bits above the low 24 are dropped.
    for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
        bytes[i * 3] = static_cast<png_byte>(pixels[i] >> 16);
        bytes[i * 3 + 1] = static_cast<png_byte>(pixels[i] >> 8);
        bytes[i * 3 + 2] = static_cast<png_byte>(pixels[i]);
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // The rows point into `bytes`, which must not be resized from here on.
    for (int y = 0; y < height; ++y) rows[y] = &bytes[static_cast<std::size_t>(y) * width * 3];

    std::string problem;
    const std::string target = replace_target(path, &problem);
    if (target.empty()) return problem;
    std::string temporary;
    FILE* file = open_temporary_beside(target, &temporary, &problem);
    if (file == nullptr) return problem;
    // Cleared so that a nonzero value after a failure comes from the work below and not from an
    // earlier call; if it stays 0, the general message is used.
    errno = 0;
    PngWriter writer;
    writer.file = file;
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (writer.png != nullptr) writer.info = png_create_info_struct(writer.png);
    // A null `info` also covers a failed `png`, as it is created only from a valid one.
    if (writer.info == nullptr || !write_rows(writer, rows, width, height))
        problem = errno != 0 ? std::strerror(errno) : "cannot be written";
    // Reached after a failure too, with `problem` set, as the file has not been closed here.
    return finish_replace(file, temporary, target, problem);
}

}  // namespace platform
