// The SDL window, its renderer and the scaling of the screen.
#include "platform/sdl/sdl_display.h"

#include <algorithm>

namespace platform {
namespace {

// The window's title bar.
constexpr const char* window_title = "ZOLTRIVA!";
// The screen shown at 4:3: 320 x 240 square units.
constexpr int logical_width = 320;
constexpr int logical_height = 240;
// The window opens at the largest multiple of 320 x 240 up to this that
// fits the desktop.
constexpr int max_start_factor = 4;

int start_factor() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
    int factor = max_start_factor;
    while (factor > 1 && (logical_width * factor > usable.w * 9 / 10 ||
                          logical_height * factor > usable.h * 9 / 10)) {
        --factor;
    }
    return factor;
}

}  // namespace

bool SdlDisplay::open(bool fullscreen, const char** error) {
    const int factor = start_factor();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // The picture is small and changes seldom, so SDL's own software renderer
    // draws it, smooth final scaling included, without loading an OpenGL
    // driver (which alone takes more memory than the whole game). The
    // variables SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the
    // environment still choose otherwise.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    window_ = SDL_CreateWindow(window_title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               logical_width * factor, logical_height * factor, flags);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr) {
        screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, screen_width_px, screen_height_px);
    }
    if (screen_ == nullptr) {
        *error = SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
    SDL_SetWindowMinimumSize(window_, logical_width, logical_height);
    fullscreen_ = fullscreen;
    SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
    pixels_.resize(static_cast<std::size_t>(screen_width_px) * screen_height_px);
    dirty_ = true;
    return true;
}

void SdlDisplay::close() {
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    if (screen_ != nullptr) SDL_DestroyTexture(screen_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    scaled_ = nullptr;
    screen_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
}

void SdlDisplay::toggle_fullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(fullscreen_ ? SDL_DISABLE : SDL_ENABLE);
    dirty_ = true;
}

void SdlDisplay::present_if_changed() {
    if (window_ == nullptr) return;
    if (!watch_.changed() && !dirty_) return;
    dirty_ = false;
    draw();
}

SDL_Rect SdlDisplay::letterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The largest 4:3 rectangle that fits, centred.
    SDL_Rect rect{0, 0, width, width * logical_height / logical_width};
    if (rect.h > height) rect = {0, 0, height * logical_width / logical_height, height};
    rect.x = (width - rect.w) / 2;
    rect.y = (height - rect.h) / 2;
    return rect;
}

// The render target for the whole-factor scaling, made anew when the
// factor changes; false when the renderer has no render targets.
bool SdlDisplay::prepare_scaled(int factor) {
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    if (scaled_ != nullptr && factor == scaled_factor_) return true;
    if (scaled_ != nullptr) SDL_DestroyTexture(scaled_);
    scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                screen_width_px * factor, screen_height_px * factor);
    scaled_factor_ = scaled_ != nullptr ? factor : 0;
    if (scaled_ != nullptr) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
    return scaled_ != nullptr;
}

void SdlDisplay::draw() {
    screen_to_rgb(pixels_.data());
    SDL_UpdateTexture(screen_, nullptr, pixels_.data(), screen_width_px * 4);
    const SDL_Rect target = letterbox();
    // The largest whole factor that does not exceed the target either way:
    // hard pixel edges up to there, smooth scaling only for the rest.
    const int factor =
        std::max(1, std::min(target.w / screen_width_px, target.h / screen_height_px));
    SDL_Texture* source = screen_;
    if (prepare_scaled(factor)) {
        SDL_SetRenderTarget(renderer_, scaled_);
        SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        source = scaled_;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, source, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
