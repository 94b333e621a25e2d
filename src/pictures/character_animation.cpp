// The characters at their podiums: turning toward the seat that rang in,
// the ring-in flash of the plate, and the reactions to a response.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/keyboard.h"
#include "graphics/image_blocks.h"
#include "pictures/character_frames.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"

namespace {

// Frames every picture has: turned toward the seats on its right, and on
// its left.
constexpr int frame_facing_right = 1;
constexpr int frame_facing_left = 2;
// The ring-in flash: passes of the plate, the first pass that draws a
// frame, and the waits (delay units).
constexpr int flash_passes = 18;
constexpr int flash_first_frame_pass = 3;
constexpr int flash_units = 3;
constexpr int flash_after_units = 18;
constexpr int react_before_units = 3;
constexpr int react_after_units = 9;
// Colour c of the plate becomes c XOR 2.
constexpr uint8_t plate_inversion = 0xAA;

const uint8_t* frame_list(int s, int list) {
    const CharacterReactions& r = character_reactions[seat_picture[s]];
    return list == reaction_pleased ? r.pleased_frames : r.disappointed_frames;
}

const uint8_t* delay_list(int s, int list) {
    const CharacterReactions& r = character_reactions[seat_picture[s]];
    return list == reaction_pleased ? r.pleased_delays : r.disappointed_delays;
}

// The bytes of seat s's animation file from `offset` on: the frame's block
// never reaches past its file, nor past the character area.
std::size_t bytes_after(int s, std::size_t offset) {
    const std::size_t file_end = character_file_bytes[static_cast<std::size_t>(seat_picture[s])];
    const auto in_area = static_cast<std::size_t>(frame_base[s] - character_area);
    if (in_area >= character_area_bytes) return 0;
    const std::size_t end = std::min(file_end, character_area_bytes - in_area);
    return offset < end ? end - offset : 0;
}

// Frame f of seat s's picture on the screen, its whole rectangle copied.
void draw_picture_frame(int s, int f) {
    if (f < 0 || f >= frames_per_picture || frame_base[s] == nullptr) return;
    if (seat_picture[s] < 0 || seat_picture[s] >= character_pictures) return;
    const CharacterFrame& frame = character_frames[seat_picture[s]][f];
    if (frame.offset < 0) return;
    const auto offset = static_cast<std::size_t>(frame.offset);
    restore_block(character_x(s) + x_shift[s] + frame.x, character_top + frame.y,
                  frame_base[s] + offset, bytes_after(s, offset), block_op_copy);
}

// Whether entry k of a reaction list is a frame to play.
bool plays(const uint8_t* frames, int k) {
    return k < reaction_steps && frames[k] != reaction_end;
}

}  // namespace

void draw_frame(int s, int list, int k) {
    if (k < 0 || k >= reaction_steps) return;
    draw_picture_frame(s, frame_list(s, list)[k]);
}

void look_at(int s) {
    for (int j = 0; j < 3; ++j) {
        if (j > s) draw_picture_frame(j, frame_facing_left);
        if (j < s) draw_picture_frame(j, frame_facing_right);
    }
}

void ring_in_flash(int s, int wait) {
    uint8_t inverse[name_plate_bytes];
    for (std::size_t i = 0; i < name_plate_bytes; ++i) {
        inverse[i] = name_plates[s][i] ^ plate_inversion;
    }
    delay_units(flash_units);
    look_at(s);
    const uint8_t* frames = frame_list(s, reaction_pleased);
    const uint8_t* delays = delay_list(s, reaction_pleased);
    int k = 0;
    bool ended = false;
    for (int n = 0; n < flash_passes; ++n) {
        if (k < reaction_steps && frames[k] == reaction_end) ended = true;
        if (!ended && k < reaction_steps && n >= flash_first_frame_pass) {
            draw_frame(s, reaction_pleased, k);
            // A frame without a delay shows only together with the next.
            if (delays[k++] == 0 && plays(frames, k)) draw_frame(s, reaction_pleased, k++);
            delay_units(flash_units);
        }
        put_picture(name_plate_top, name_plate_x(s) / 4, plate_lines, plate_bytes_wide,
                    n % 2 == 0 ? inverse : name_plates[s]);
    }
    capture_plates();
    if (wait) delay_units(flash_after_units);
}

void react(int s, int kind) {
    look_at(s);
    delay_units(react_before_units);
    const uint8_t* frames = frame_list(s, kind);
    const uint8_t* delays = delay_list(s, kind);
    for (int k = 0; plays(frames, k); ++k) {
        draw_frame(s, kind, k);
        if (delays[k] != 0) delay_units(delays[k]);
    }
    delay_units(react_after_units);
}
