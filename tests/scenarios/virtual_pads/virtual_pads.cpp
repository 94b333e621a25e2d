// Virtual game pads for the window tests, preloaded into the real program
// (LD_PRELOAD): once the program has started SDL's game controller support,
// a thread of ours follows the file named by ZV_PAD_CONTROL, one command a
// line as the test appends them:
//   attach NAME   a pad (A, B, X, Y and more) plugged in, through SDL's
//                 virtual joysticks; pads are numbered 1, 2, ... as attached
//   press N       button A of pad N goes down, and up again a moment later
//   detach N      pad N unplugged
// and appends "done LINE" to ZV_PAD_CONTROL.done after each one.
#include <SDL.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

// Each attached pad by its number: the virtual joystick opened on our side.
std::map<int, SDL_Joystick*> pads;
int attached = 0;

void attach(const std::string& name) {
    static std::string names[16];
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    names[attached % 16] = name;
    desc.name = names[attached % 16].c_str();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) return;
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    // The pad must be a game controller; without a built-in mapping for a
    // virtual one, it gets the usual button layout.
    if (!SDL_IsGameController(index)) {
        char guid[64];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        const std::string mapping =
            std::string(guid) + "," + name + ",a:b0,b:b1,x:b2,y:b3,back:b4,guide:b5,start:b6";
        SDL_GameControllerAddMapping(mapping.c_str());
    }
    pads[++attached] = joystick;
}

void press(int pad) {
    const auto found = pads.find(pad);
    if (found == pads.end()) return;
    SDL_JoystickSetVirtualButton(found->second, SDL_CONTROLLER_BUTTON_A, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    SDL_JoystickSetVirtualButton(found->second, SDL_CONTROLLER_BUTTON_A, 0);
}

void detach(int pad) {
    const auto found = pads.find(pad);
    if (found == pads.end()) return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(found->second);
    SDL_JoystickClose(found->second);
    pads.erase(found);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) SDL_JoystickDetachVirtual(i);
    }
}

void run_command(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "attach") {
        std::string name;
        std::getline(words >> std::ws, name);
        attach(name);
    } else {
        int pad = 0;
        words >> pad;
        if (command == "press") press(pad);
        if (command == "detach") detach(pad);
    }
}

void follow(std::string path) {
    while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ofstream done(path + ".done", std::ios::app);
    done << "ready" << std::endl;
    std::ifstream control;
    std::streampos position = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        control.clear();
        control.open(path);
        control.seekg(position);
        std::string line;
        while (std::getline(control, line)) {
            if (control.eof()) break;  // a line not yet finished
            position = control.tellg();
            run_command(line);
            done << "done " << line << std::endl;
        }
        control.close();
    }
}

__attribute__((constructor)) void start() {
    const char* path = SDL_getenv("ZV_PAD_CONTROL");
    if (path == nullptr) return;
    std::thread(follow, std::string(path)).detach();
}

}  // namespace
