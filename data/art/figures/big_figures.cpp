// num1.dat, num2.dat: the big figures that fill the screen with a chosen
// clue's value, seven raw pictures of 14 bytes x 64 lines each.
//
// Colour setting (4, 1, 17): 0 blue, 1 light cyan, 2 light magenta, 3 white.
// Each figure is its art doubled twice, a white face over a magenta depth
// that falls to the lower right, ringed in cyan.
#include <string>

#include "builders.h"
#include "font_art.h"

namespace zvart {

namespace {

constexpr uint8_t blue = 0, cyan = 1, magenta = 2, white = 3;
constexpr int depth_px = 4;

Canvas big_figure(const ArtFile& art, char figure) {
    const Canvas& small = glyph_grid(art, static_cast<unsigned char>(figure));
    Canvas face = scale2x(scale2x(small));
    face.recolour(0, clear_px);
    Canvas out(56, 64, blue);
    int x0 = (56 - face.w - depth_px) / 2, y0 = (64 - face.h - depth_px) / 2;
    Canvas solid(56, 64, clear_px);
    for (int d = 0; d <= depth_px; ++d) solid.blit(face, x0 + d, y0 + d);
    Canvas ring = outline(solid, cyan, true);
    out.blit(ring, 0, 0);
    solid.recolour(white, magenta);
    out.blit(solid, 0, 0);
    out.blit(face, x0, y0);
    return out;
}

Bytes figures_file(const ArtFile& art, const std::string& figures) {
    Bytes out;
    for (char f : figures) append(out, encode_raw_picture(big_figure(art, f)));
    return out;
}

}  // namespace

void build_big_figures(ArtBuild& build) {
    const ArtFile& art = build.art("figures/figures.art");
    build.write("num1.dat", figures_file(art, "012345$"));
    build.write("num2.dat", figures_file(art, "012468$"));
}

}  // namespace zvart
