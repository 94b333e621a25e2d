// The characters' animation data: where each frame of the eight character
// pictures lies in its animation file and where it is drawn, and which
// frames each picture plays when it is pleased or disappointed.
//
// Pictures 0 to 3 are the men, 4 to 7 the women (gender x 4 + character).
// Frame 0 is the character at rest, frame 1 turned toward the seats on its
// right, frame 2 toward those on its left, frames 3 and up its animation.
#pragma once

#include <cstdint>

// The eight pictures, and the frame table's entries for each.
inline constexpr int character_pictures = 8;
inline constexpr int frames_per_picture = 12;

struct CharacterFrame {
    int16_t offset;  // byte offset of the frame's image block in the animation file
    int16_t x;       // pixels right of the character picture's corner (after the x shift)
    int16_t y;       // pixels below it
};

// Made from the character art by zvart at build time; unused entries are 0.
extern const CharacterFrame character_frames[character_pictures][frames_per_picture];

// The entries of each reaction list.
inline constexpr int reaction_steps = 7;
// A frame number that ends a reaction list early.
inline constexpr uint8_t reaction_end = 20;

// Delays are in delay units; 0 draws the next frame at once.
struct CharacterReactions {
    uint8_t pleased_frames[reaction_steps];
    uint8_t pleased_delays[reaction_steps];
    uint8_t disappointed_frames[reaction_steps];
    uint8_t disappointed_delays[reaction_steps];
};

// Each picture's reactions, by picture number.
extern const CharacterReactions character_reactions[character_pictures];

// Pictures 1 and 6 are narrower and stand 8 pixels further right.
inline constexpr int character_x_shift(int picture) {
    return (picture == 1 || picture == 6) ? 8 : 0;
}
