// The page's voice: every line goes to the page (www/voice.js), which
// shows it to a screen reader in its live region and, with the voice
// switched on there, reads it with the browser's speech synthesis.
#include <emscripten.h>

#include "platform/setup.h"

namespace platform {
namespace {

EM_JS(void, page_say, (const char* text), {
    if (window.zvVoice) window.zvVoice.say(UTF8ToString(text));
});
EM_JS(void, page_hush, (), {
    if (window.zvVoice) window.zvVoice.hush();
});
EM_JS(int, page_reading, (), {
    return window.zvVoice && window.zvVoice.reading() ? 1 : 0;
});
EM_JS(void, page_audible, (int on), {
    if (window.zvVoice) window.zvVoice.setAudible(on != 0);
});

class PageVoice final : public VoiceOutput {
 public:
    void speak(const std::string& text) override { page_say(text.c_str()); }
    void hush() override { page_hush(); }
    bool reading() override { return page_reading() != 0; }
    void set_audible(bool audible) override { page_audible(audible ? 1 : 0); }
};

}  // namespace

VoiceOutput* web_voice() {
    static PageVoice voice;
    return &voice;
}

}  // namespace platform
