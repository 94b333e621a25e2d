// Commands carried out at a given game time (`at T ...`), as recordings are
// made of them, by the headless run and by the window's replay alike.
//
// Where a command is carried out mirrors where the window takes the input it
// stands for, so a replay hands the game everything at the very point it
// came in the recorded run: a key, a pad event or the end (input) at the
// start of an idle, inside an idle (which then stops at the command's time)
// or at a keyboard poll, whichever comes first once its time has come. An
// `await` or a `shot` (a headless run makes them when it is ready for a key)
// waits for the first keyboard poll at or after its time and never stops the
// clock: where the game's polls fall can decide which of two reads takes a
// key, so a shot added to a recording must not move them.
#pragma once

#include <functional>
#include <string>

#include "platform/headless/key_script.h"

namespace platform {

// True for the commands that stand for input (key, pad, end).
bool timed_command_is_input(const ScriptCommand& command);
// Where an idle from `now` to `deadline` must stop for `command`, a timed
// command not yet carried out: the time of input that falls inside the
// idle, else the deadline.
GameTime timed_stop(const ScriptCommand& command, GameTime now, GameTime deadline);
// Whether `command` is due now; `at_keyboard_poll` says where we are.
bool timed_command_due(const ScriptCommand& command, GameTime now, bool at_keyboard_poll);
// Carries the command out (`shot` saves the screen under its name).
void carry_out(const ScriptCommand& command, const std::function<void(const std::string&)>& shot);

}  // namespace platform
