#include "icon.h"

#include <filesystem>

#include "art_file.h"
#include "png_out.h"

namespace zvart {
namespace {

// The master's size, in pixels: every icon size is a whole multiple of it.
constexpr int master_px = 16;

}  // namespace

void write_icons(const std::string& art_dir, const std::string& out_dir,
                 const std::vector<int>& sizes_px) {
    const ArtFile file = read_art_file(art_dir + "/icon/icon.art");
    const Canvas& master = file.canvas("icon");
    if (master.w != master_px || master.h != master_px) {
        fail(file.path + ": the icon must be 16 x 16 pixels");
    }
    for (int size : sizes_px) {
        if (size <= 0 || size % master_px != 0) {
            fail(std::to_string(size) + ": an icon size is a whole multiple of 16 pixels");
        }
        const std::string edge = std::to_string(size);
        const std::filesystem::path dir =
            std::filesystem::path(out_dir) / (edge + "x" + edge) / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) fail(dir.string() + ": cannot be made");
        write_png((dir / "zoltriva.png").string(), master, palette_podium, size / master_px,
                  ClearPixels::transparent);
    }
}

}  // namespace zvart
