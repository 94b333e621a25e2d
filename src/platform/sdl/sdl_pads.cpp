// Game pads as ring-in buttons.
#include "platform/sdl/sdl_pads.h"

#include <string>

#include "platform/platform_internal.h"

namespace platform {
namespace {

// The longest pad name the log and a recording carry.
constexpr std::size_t max_name_chars = 60;

// The pad's name as one line of plain text.
std::string printable_name(const char* name) {
    std::string text;
    for (const char* c = name != nullptr ? name : ""; *c != '\0'; ++c) {
        if (text.size() == max_name_chars) break;
        const auto character = static_cast<unsigned char>(*c);
        text.push_back(character >= ' ' && character < 0x7F ? static_cast<char>(character) : '?');
    }
    return text.empty() ? "pad" : text;
}

bool face_button(Uint8 button) {
    return button == SDL_CONTROLLER_BUTTON_A || button == SDL_CONTROLLER_BUTTON_B ||
           button == SDL_CONTROLLER_BUTTON_X || button == SDL_CONTROLLER_BUTTON_Y;
}

}  // namespace

bool SdlPads::open() {
    open_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    continuous_ = true;
    // Pads already plugged in come as "added" events too.
    return open_;
}

void SdlPads::set_events(bool on) {
    const int state = on ? SDL_ENABLE : SDL_IGNORE;
    SDL_JoystickEventState(state);
    SDL_GameControllerEventState(state);
}

bool SdlPads::read_continuously(bool continuously) {
    if (!open_ || continuously == continuous_) return false;
    continuous_ = continuously;
    // (Off, the events stay on until done_reading(): those queued are read.)
    if (!continuously) return false;
    set_events(true);
    // What came while the events were off; from here on SDL announces it.
    return follow_devices();
}

void SdlPads::read_now() {
    if (!open_ || continuous_) return;
    set_events(true);
    SDL_JoystickUpdate();
}

bool SdlPads::done_reading() {
    if (!open_ || continuous_) return false;
    const bool changed = follow_devices();
    // (Turning the events off drops those still queued: read them first.)
    set_events(false);
    return changed;
}

bool SdlPads::follow_devices() {
    bool changed = false;
    for (int i = 0; i < ring_in_button_seats; ++i) {
        if (places_[i] != nullptr && !SDL_GameControllerGetAttached(places_[i])) {
            changed = disconnect(instances_[i]) || changed;
        }
    }
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (place_of(SDL_JoystickGetDeviceInstanceID(index)) != 0) continue;
        if (SDL_IsGameController(index)) changed = connect(index) || changed;
    }
    return changed;
}

void SdlPads::close() {
    if (!open_) return;
    for (SDL_GameController*& pad : places_) {
        if (pad != nullptr) SDL_GameControllerClose(pad);
        pad = nullptr;
    }
    for (SDL_JoystickID& instance : instances_) instance = -1;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

bool SdlPads::handle(const SDL_Event& event) {
    if (!open_) return false;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            return connect(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED:
            return disconnect(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN: {
            const int place = place_of(event.cbutton.which);
            if (place == 0 || !face_button(event.cbutton.button)) return false;
            ring_in_button_pressed(place);
            return true;
        }
        default:
            return false;
    }
}

int SdlPads::place_of(SDL_JoystickID instance) const {
    for (int i = 0; i < ring_in_button_seats; ++i) {
        if (places_[i] != nullptr && instances_[i] == instance) return i + 1;
    }
    return 0;
}

// A pad beyond the third gets no place and is left alone; one already in
// its place (SDL may announce a pad twice) is left there.
bool SdlPads::connect(int device_index) {
    if (place_of(SDL_JoystickGetDeviceInstanceID(device_index)) != 0) return false;
    for (int i = 0; i < ring_in_button_seats; ++i) {
        if (places_[i] != nullptr) continue;
        SDL_GameController* pad = SDL_GameControllerOpen(device_index);
        if (pad == nullptr) return false;
        places_[i] = pad;
        instances_[i] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        pad_connected(i + 1, printable_name(SDL_GameControllerName(pad)));
        return true;
    }
    return false;
}

bool SdlPads::disconnect(SDL_JoystickID instance) {
    const int place = place_of(instance);
    if (place == 0) return false;
    SDL_GameControllerClose(places_[place - 1]);
    places_[place - 1] = nullptr;
    instances_[place - 1] = -1;
    pad_disconnected(place);
    return true;
}

}  // namespace platform
