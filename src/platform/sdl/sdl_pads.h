// Game pads through SDL's game controller support (with SDL's own database
// of controllers), followed as they are plugged in and out. Pads take
// places 1 to 3 in the order they come; one unplugged frees its place, and
// the next one plugged in takes the lowest free place. A face button (A, B,
// X, Y) of the pad in place N is a press of ring-in button N.
#pragma once

#include <SDL.h>

#include "platform/platform.h"

namespace platform {

class SdlPads {
 public:
    // Starts SDL's game controller support; false (and no pads) when it
    // cannot start.
    bool open();
    void close();
    ~SdlPads() { close(); }
    // Takes a controller event; true when it was input to the game: a pad
    // took a place or left it, or pressed a face button. (Exactly these are
    // recorded, and the wait for input stops for exactly these.)
    bool handle(const SDL_Event& event);

 private:
    bool connect(int device_index);
    bool disconnect(SDL_JoystickID instance);
    int place_of(SDL_JoystickID instance) const;

    bool open_ = false;                                      // the subsystem runs
    SDL_GameController* places_[ring_in_button_seats] = {};  // the pad in each place
    SDL_JoystickID instances_[ring_in_button_seats] = {-1, -1, -1};
};

}  // namespace platform
