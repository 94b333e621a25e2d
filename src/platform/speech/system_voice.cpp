// The user's own speech: speech-dispatcher, the server screen readers use,
// with the user's voice, rate and language. Its library is opened when the
// player asks for it, so the game needs it only on a system that has it.
#include <dlfcn.h>
#include <speech-dispatcher/libspeechd.h>

#include <chrono>
#include <cstdlib>

#include "platform/speech/unfinished_lines.h"
#include "platform/speech/voices.h"

namespace platform {
namespace {

// The library's name on Debian and most systems.
constexpr const char* library_name = "libspeechd.so.2";
// A line whose end the server never reports stops counting as read after
// this long a word and a margin.
constexpr auto longest_per_word = std::chrono::milliseconds(800);
constexpr auto margin = std::chrono::seconds(2);

// What is taken from the library.
struct Library {
    void* handle = nullptr;
    decltype(&spd_open2) open2 = nullptr;
    decltype(&spd_close) close = nullptr;
    decltype(&spd_say) say = nullptr;
    decltype(&spd_cancel) cancel = nullptr;
    decltype(&spd_set_notification_on) notification_on = nullptr;
};

template <typename F>
bool take(void* handle, const char* name, F* out) {
    *out = reinterpret_cast<F>(dlsym(handle, name));
    return *out != nullptr;
}

bool load(Library* lib, std::string* why) {
    lib->handle = dlopen(library_name, RTLD_NOW | RTLD_LOCAL);
    if (lib->handle == nullptr) {
        *why = std::string("speech-dispatcher's library cannot be opened (") + dlerror() + ")";
        return false;
    }
    if (take(lib->handle, "spd_open2", &lib->open2) && take(lib->handle, "spd_close", &lib->close) &&
        take(lib->handle, "spd_say", &lib->say) && take(lib->handle, "spd_cancel", &lib->cancel) &&
        take(lib->handle, "spd_set_notification_on", &lib->notification_on))
        return true;
    *why = "speech-dispatcher's library lacks a function the game needs";
    dlclose(lib->handle);
    lib->handle = nullptr;
    return false;
}

// Lines sent and not yet reported ended or cancelled (the server's thread
// reports them, those a hush cancelled too, after lines sent since). Never
// freed: that thread may report a line while the program ends, after the
// destructors of static objects ran.
UnfinishedLines& unfinished = *new UnfinishedLines;

void line_finished(size_t message, size_t, SPDNotificationType) {
    unfinished.reported(message);
}

class SystemVoice final : public VoiceOutput {
 public:
    SystemVoice(const Library& lib, SPDConnection* connection)
        : lib_(lib), connection_(connection) {}
    ~SystemVoice() override {
        lib_.cancel(connection_);
        lib_.close(connection_);
        dlclose(lib_.handle);
    }
    SystemVoice(const SystemVoice&) = delete;
    SystemVoice& operator=(const SystemVoice&) = delete;

    void speak(const std::string& text) override {
        if (!audible_) return;
        const auto now = std::chrono::steady_clock::now();
        if (now > give_up_) give_up_ = now;
        give_up_ += longest_per_word * word_count(text) + margin;
        const int message = lib_.say(connection_, SPD_MESSAGE, text.c_str());
        if (message > 0) unfinished.sent(static_cast<size_t>(message));
    }
    void hush() override {
        lib_.cancel(connection_);
        unfinished.forget_all();
    }
    bool reading() override {
        if (std::chrono::steady_clock::now() > give_up_) unfinished.forget_all();
        return unfinished.any();
    }
    void set_audible(bool audible) override {
        audible_ = audible;
        if (!audible) hush();
    }

 private:
    Library lib_;
    SPDConnection* connection_;
    bool audible_ = true;
    std::chrono::steady_clock::time_point give_up_{};
};

}  // namespace

std::unique_ptr<VoiceOutput> make_system_voice(std::string* why) {
    Library lib;
    if (!load(&lib, why)) return nullptr;
    char* error = nullptr;
    SPDConnection* connection =
        lib.open2("zoltriva", "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (connection == nullptr) {
        *why = std::string("speech-dispatcher cannot be reached") +
               (error != nullptr ? std::string(" (") + error + ")" : "");
        std::free(error);
        dlclose(lib.handle);
        return nullptr;
    }
    connection->callback_end = line_finished;
    connection->callback_cancel = line_finished;
    lib.notification_on(connection, SPD_END);
    lib.notification_on(connection, SPD_CANCEL);
    return std::make_unique<SystemVoice>(lib, connection);
}

}  // namespace platform
