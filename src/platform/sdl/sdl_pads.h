// Game pads through SDL's game controller support (with SDL's own database
// of controllers), followed as they are plugged in and out. Pads take
// places 1 to 3 in the order they come; one unplugged frees its place, and
// the next one plugged in takes the lowest free place. A face button (A, B,
// X, Y) of the pad in place N is a press of ring-in button N.
//
// SDL reads the pads about every millisecond while its joystick events are
// on, even while the program waits for nothing else (with a pad plugged in
// that cost a still prompt 4% of a core). So they are on only while a
// ring-in window is open, where the moment of a press decides who rings
// in. Elsewhere a pad's button only says so in the log, and the pads are
// read once at each idle of the game (every tick, 1/64 s): hot-plugging and
// presses are then taken at the tick that follows them, the places
// following the devices there (a pad plugged in while SDL's events were
// off announces itself to no one).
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
    // Whether SDL reads the pads all the time (in a ring-in window) or only
    // when read_now() asks; true if pads took or left a place meanwhile.
    bool read_continuously(bool continuously);
    // Outside a ring-in window: reads the pads, their events queued to be
    // taken with the rest; done_reading() once they have been, which gives
    // places to pads plugged in and frees those of pads gone meanwhile
    // (true if it did: input, as their events are).
    void read_now();
    bool done_reading();

 private:
    void set_events(bool on);
    bool follow_devices();

    bool connect(int device_index);
    bool disconnect(SDL_JoystickID instance);
    int place_of(SDL_JoystickID instance) const;

    bool open_ = false;                                      // the subsystem runs
    bool continuous_ = true;  // SDL's joystick events are on (SDL reads the pads itself)
    SDL_GameController* places_[ring_in_button_seats] = {};  // the pad in each place
    SDL_JoystickID instances_[ring_in_button_seats] = {-1, -1, -1};
};

}  // namespace platform
