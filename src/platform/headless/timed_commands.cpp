// Carrying out timed commands, shared by the headless run and the window's
// replay.
#include "platform/headless/timed_commands.h"

#include "platform/platform_internal.h"

namespace platform {

bool timed_command_is_input(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    return command.kind == Kind::key || command.kind == Kind::pad || command.kind == Kind::end;
}

GameTime timed_stop(const ScriptCommand& command, GameTime now, GameTime deadline) {
    // An `await` or a `shot` must not shorten the idle, so the deadline stands whatever its time.
    if (!timed_command_is_input(command)) return deadline;
    // Both bounds are strict. With now 100 and deadline 200, a command at 150 stops the idle at
    // 150; one at 100 or at 250 leaves it at 200.
    return command.at > now && command.at < deadline ? command.at : deadline;
}

bool timed_command_due(const ScriptCommand& command, GameTime now, bool at_keyboard_poll) {
    // Late commands still count as due. With `at` 100 and now 120, a key is due anywhere, a shot
    // only at a keyboard poll.
    return command.at <= now && (at_keyboard_poll || timed_command_is_input(command));
}

void carry_out(const ScriptCommand& command, const std::function<void(const std::string&)>& shot) {
    using Kind = ScriptCommand::Kind;
    using PadAction = ScriptCommand::PadAction;
    switch (command.kind) {
        case Kind::key:
            push_key(command.key.character, command.key.scan_code);
            break;
        case Kind::pad:
            if (command.pad_action == PadAction::press) ring_in_button_pressed(command.pad);
            if (command.pad_action == PadAction::connected)
                pad_connected(command.pad, command.text);
            if (command.pad_action == PadAction::disconnected) pad_disconnected(command.pad);
            break;
        case Kind::end:
            program_exit();
        case Kind::await:
            // Nothing is handed to the game here; the await is only logged and recorded.
            log_event("await", "%s", "");
            record_command("await");
            break;
        case Kind::shot:
            shot(command.text);
            break;
        // parse_timed refuses these four after `at`, so a parsed timed command never has one of
        // these kinds.
        case Kind::type:
        case Kind::wait:
        case Kind::time:
        case Kind::files:
            break;
    }
}

}  // namespace platform
