#pragma once
// Script commands that act like a player's fingers and keys: tap, hold, key.
#include "engine/scenario/script.h"

namespace lf {

void add_input_commands(ScriptRunner& runner, ScriptHost& host);
// A key's code from its script name: one character, or backspace/back, enter, space, escape,
// tab, up, down, left, right, shift.
std::optional<int> key_from_name(const std::string& name);

}  // namespace lf
