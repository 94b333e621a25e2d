// zg1.dat (the podium, then the eight characters at rest, 14 bytes x 48
// lines each, the four men first) and zol1.dat to zol8.dat (each
// character's frames as image blocks), from man1.art .. woman4.art.
//
// A character file holds its picture at rest (`grid rest`, 56 x 48), parts
// (`part NAME`, with `_` for pixels they leave alone) and its frames:
//
//   frame N X Y W H OP...
//
// Frame N is the picture at rest changed by the OPs in order, cut to the
// rectangle X, Y, W, H (picture pixels). An OP is NAME@X,Y (a part of this
// file or of faces.art put at X, Y), move:X,Y,W,H,DX,DY (that rectangle
// moved by DX, DY, the backdrop showing where it was) or slide:... (the
// same, but what was there stays where nothing covers it). The frames go into
// the file in the order of their numbers; the frame table the game uses is
// made from these rectangles (`zvart frames`), so it always matches.
//
// Colour setting (4, 0, 16): 0 black, 1 light green, 2 light red, 3 yellow.
// `:` is the backdrop of the podium screen, black and green pinstripes.
#include <string>
#include <vector>

#include "builders.h"
#include "pictures/character_frames.h"
#include "pictures/picture_store.h"

namespace zvart {

Canvas podium_picture(ArtBuild& build);

namespace {

constexpr int picture_w = 56, picture_h = 48;

const char* const art_names[character_pictures] = {
    "characters/man1.art",   "characters/man2.art",   "characters/man3.art",
    "characters/man4.art",   "characters/woman1.art", "characters/woman2.art",
    "characters/woman3.art", "characters/woman4.art"};

struct FrameSpec {
    int number = -1;
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<std::string> ops;
    int line = 0;
};

struct Character {
    int picture = 0;
    const ArtFile* art = nullptr;
    const ArtFile* faces = nullptr;
    Canvas rest;
    std::vector<FrameSpec> frames;  // by number
    std::vector<Canvas> poses;      // each frame's whole picture
};

[[noreturn]] void art_error(const Character& c, int line, const std::string& text) {
    fail(c.art->path + ":" + std::to_string(line) + ": " + text);
}

std::vector<int> numbers(const std::string& s, char sep) {
    std::vector<int> out;
    std::size_t at = 0;
    while (at <= s.size()) {
        std::size_t end = s.find(sep, at);
        if (end == std::string::npos) end = s.size();
        out.push_back(std::stoi(s.substr(at, end - at)));
        at = end + 1;
    }
    return out;
}

const Canvas& find_part(const Character& c, const std::string& name, int line) {
    for (const ArtFile* file : {c.art, c.faces}) {
        for (const Grid& g : file->grids) {
            if (g.keyword == "part" && !g.words.empty() && g.words[0] == name) return g.canvas;
        }
    }
    art_error(c, line, "no part named " + name);
}

void apply(const Character& c, Canvas& pose, const std::string& op, int line) {
    bool move = op.rfind("move:", 0) == 0;
    if (move || op.rfind("slide:", 0) == 0) {
        std::vector<int> v = numbers(op.substr(move ? 5 : 6), ',');
        if (v.size() != 6) art_error(c, line, "move and slide want X,Y,W,H,DX,DY");
        Canvas moved = pose.crop(v[0], v[1], v[2], v[3]);
        if (move) pose.fill(v[0], v[1], v[2], v[3], stripe_px);
        pose.blit(moved, v[0] + v[4], v[1] + v[5]);
        return;
    }
    std::size_t at = op.find('@');
    if (at == std::string::npos) art_error(c, line, "an op is NAME@X,Y or move:...: " + op);
    std::vector<int> v = numbers(op.substr(at + 1), ',');
    if (v.size() != 2) art_error(c, line, "a part goes at X,Y: " + op);
    pose.blit(find_part(c, op.substr(0, at), line), v[0], v[1]);
}

Character read_character(ArtBuild& build, int picture) {
    Character c;
    c.picture = picture;
    c.art = &build.art(art_names[picture]);
    c.faces = &build.art("characters/faces.art");
    c.rest = c.art->canvas("rest");
    if (c.rest.w != picture_w || c.rest.h != picture_h) {
        art_error(c, c.art->find("grid", "rest").line, "the picture at rest must be 56 x 48");
    }
    for (const Grid& g : c.art->grids) {
        if (g.keyword != "frame") continue;
        if (g.words.size() < 5) art_error(c, g.line, "frame N X Y W H OP...");
        FrameSpec f;
        f.number = std::stoi(g.words[0]);
        f.x = std::stoi(g.words[1]);
        f.y = std::stoi(g.words[2]);
        f.w = std::stoi(g.words[3]);
        f.h = std::stoi(g.words[4]);
        f.ops.assign(g.words.begin() + 5, g.words.end());
        f.line = g.line;
        if (f.number < 0 || f.number >= frames_per_picture) art_error(c, g.line, "frame number");
        if (static_cast<int>(c.frames.size()) <= f.number) c.frames.resize(f.number + 1);
        if (c.frames[f.number].number >= 0) art_error(c, g.line, "frame given twice");
        c.frames[f.number] = f;
    }
    return c;
}

// The frames every reaction list and the turning use must all be there,
// inside the picture, and frame 0 must be the picture at rest from its corner.
void check_frames(const Character& c) {
    int shift = character_x_shift(c.picture);
    int needed = 2;
    const CharacterReactions& r = character_reactions[c.picture];
    for (int i = 0; i < reaction_steps; ++i) {
        for (int f : {r.pleased_frames[i], r.disappointed_frames[i]}) {
            if (f != reaction_end && f > needed) needed = f;
        }
    }
    if (static_cast<int>(c.frames.size()) != needed + 1) {
        fail(c.art->path + ": wants frames 0 to " + std::to_string(needed) + ", no more");
    }
    for (const FrameSpec& f : c.frames) {
        if (f.number < 0) fail(c.art->path + ": a frame is missing");
        if (f.x < shift || f.y < 0 || f.w <= 0 || f.h <= 0 || f.x + f.w > picture_w ||
            f.y + f.h > picture_h) {
            art_error(c, f.line, "the frame must lie inside the picture, right of its x shift");
        }
        if (f.x % 2 != 0) art_error(c, f.line, "frames start on an even column (the backdrop)");
    }
    const FrameSpec& rest = c.frames[0];
    if (rest.x != shift || rest.y != 0 || !rest.ops.empty()) {
        art_error(c, rest.line, "frame 0 is the picture at rest, from its corner");
    }
}

void make_poses(Character& c) {
    for (const FrameSpec& f : c.frames) {
        Canvas pose = c.rest;
        for (const std::string& op : f.ops) apply(c, pose, op, f.line);
        pose.resolve_stripes(0);
        c.poses.push_back(pose);
    }
    c.rest.resolve_stripes(0);
}

Bytes animation_file(const Character& c) {
    Bytes out;
    for (const FrameSpec& f : c.frames) {
        append(out, encode_image_block(c.poses[f.number].crop(f.x, f.y, f.w, f.h)));
    }
    std::size_t want = character_file_bytes[c.picture];
    if (out.size() != want) {
        fail(c.art->path + ": the frames take " + std::to_string(out.size()) + " bytes, the file " +
             std::to_string(want));
    }
    return out;
}

// After a frame is drawn the picture must be that frame's whole pose,
// whatever was drawn before: plays every run of up to three turns and
// reactions from rest and names each frame that leaves a seam.
void check_seams(const Character& c) {
    const CharacterReactions& r = character_reactions[c.picture];
    std::vector<std::vector<int>> runs = {{1}, {2}, {}, {}};
    for (int i = 0; i < reaction_steps && r.pleased_frames[i] != reaction_end; ++i) {
        runs[2].push_back(r.pleased_frames[i]);
    }
    for (int i = 0; i < reaction_steps && r.disappointed_frames[i] != reaction_end; ++i) {
        runs[3].push_back(r.disappointed_frames[i]);
    }
    std::vector<std::string> problems;
    for (int a = 0; a < 4 * 4 * 4; ++a) {
        Canvas screen = c.rest;
        for (int run : {a / 16, a / 4 % 4, a % 4}) {
            for (int f : runs[static_cast<std::size_t>(run)]) {
                const FrameSpec& s = c.frames[static_cast<std::size_t>(f)];
                screen.blit(c.poses[static_cast<std::size_t>(f)].crop(s.x, s.y, s.w, s.h), s.x,
                            s.y);
                if (screen.px != c.poses[static_cast<std::size_t>(f)].px) {
                    std::string p = "frame " + std::to_string(f) + " after run " +
                                    std::to_string(a / 16) + std::to_string(a / 4 % 4) +
                                    std::to_string(a % 4);
                    problems.push_back(p);
                    screen = c.poses[static_cast<std::size_t>(f)];
                }
            }
        }
    }
    if (!problems.empty()) {
        fail(c.art->path + ": a frame does not cover what an earlier one changed: " + problems[0] +
             " (and " + std::to_string(problems.size() - 1) + " more)");
    }
}

}  // namespace

FrameTable build_characters(ArtBuild& build) {
    FrameTable table{};
    Bytes zg1 = encode_raw_picture(podium_picture(build));
    for (int k = 0; k < character_pictures; ++k) {
        Character c = read_character(build, k);
        check_frames(c);
        make_poses(c);
        check_seams(c);
        append(zg1, encode_raw_picture(c.rest));
        std::string name = "zol" + std::to_string(k + 1) + ".dat";
        Bytes file = animation_file(c);
        build.write(name.c_str(), file);
        int offset = 0;
        for (const FrameSpec& f : c.frames) {
            table[k][f.number] = {offset, f.x - character_x_shift(k), f.y};
            offset += static_cast<int>(image_block_size(f.w, f.h));
        }
    }
    build.write("zg1.dat", zg1);
    return table;
}

}  // namespace zvart
