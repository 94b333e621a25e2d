// The game's screen in an SDL window: 320 x 200 CGA pixels through the
// colours in force, shown at 4:3 (each pixel 1.2 times as tall as wide),
// first scaled up by a whole number with hard edges, then smoothly to the
// window's size, letterboxed. The window is redrawn only when the screen
// memory, the colours or the window changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/screen_watch.h"

namespace platform {

class SdlDisplay {
 public:
    // Opens the window; false (with SDL's message in `error`) on failure.
    bool open(bool fullscreen, const char** error);
    void close();
    ~SdlDisplay() { close(); }

    void toggle_fullscreen();
    // The window needs drawing again (exposed, resized).
    void invalidate() { dirty_ = true; }
    // Draws the window when something changed since it was last drawn.
    void present_if_changed();

 private:
    void draw();
    SDL_Rect letterbox() const;
    bool prepare_scaled(int factor);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* screen_ = nullptr;  // the 320 x 200 picture
    SDL_Texture* scaled_ = nullptr;  // the picture scaled by a whole factor
    int scaled_factor_ = 0;          // that factor (0: none yet)
    bool fullscreen_ = false;        // full screen on the desktop
    bool dirty_ = true;              // must be drawn whatever the screen holds
    ScreenWatch watch_;              // what was last drawn
    std::vector<uint32_t> pixels_;   // RGB pixels for the texture
};

}  // namespace platform
