/*
 * Scales one small master picture into PNG icons for the desktop and for a web page. Both writers
 * read the art file, check the master's size, make the output directory and leave the scaling to
 * write_png. A failure stops the tool at once, and icons already written stay on disk.
 */
#include "icon.h"

#include <filesystem>

#include "art_file.h"
#include "png_out.h"

namespace zvart {
namespace {

// The master's size, in pixels: every icon size is a whole multiple of it.
constexpr int master_px = 16;

// The maskable tile, in master pixels: the master in its middle.
constexpr int maskable_tile_px = 32;

// The returned reference points into `file`, so the caller must keep that ArtFile while it uses
// the master.
const Canvas& icon_master(const ArtFile& file) {
    const Canvas& master = file.canvas("icon");
    if (master.w != master_px || master.h != master_px) {
        fail(file.path + ": the icon must be 16 x 16 pixels");
    }
    return master;
}

}  // namespace

void write_web_icons(const std::string& art_dir, const std::string& out_dir) {
    const ArtFile file = read_art_file(art_dir + "/icon/icon.art");
    const Canvas& master = icon_master(file);
    std::error_code error;
    // With an error_code the call does not throw, and a directory that already exists is no error.
    std::filesystem::create_directories(out_dir, error);
    if (error) fail(out_dir + ": cannot be made");
    const std::filesystem::path dir(out_dir);
    // Filled with 0, so the master's clear pixels show black and the tile needs no transparency.
    // The inset is (32 - 16) / 2 = 8.
    Canvas tile(maskable_tile_px, maskable_tile_px, 0);
    const int inset = (maskable_tile_px - master_px) / 2;
    tile.blit(master, inset, inset);
    // Both sizes divide evenly: the master is scaled by 12 and 32, the tile by 6 and 16.
    for (int size : {192, 512}) {
        const std::string edge = std::to_string(size);
        write_png((dir / ("icon-" + edge + ".png")).string(), master, palette_podium,
                  size / master_px, ClearPixels::transparent);
        write_png((dir / ("icon-maskable-" + edge + ".png")).string(), tile, palette_podium,
                  size / maskable_tile_px);
    }
    write_png((dir / "favicon.png").string(), master, palette_podium, 2, ClearPixels::transparent);
}

void write_icons(const std::string& art_dir, const std::string& out_dir,
                 const std::vector<int>& sizes_px) {
    const ArtFile file = read_art_file(art_dir + "/icon/icon.art");
    const Canvas& master = icon_master(file);
    for (int size : sizes_px) {
        // 48 gives a scale of 3, while 0 or 50 stops the tool. Each size is checked in its turn,
        // after the icons before it have been written.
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
