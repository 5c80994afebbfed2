#pragma once
// Script commands that act on the phone itself: network on|off, answer, screenshot.
#include "engine/scenario/script.h"

namespace lf {

class Platform;

void add_platform_commands(ScriptRunner& runner, Platform& platform);

}  // namespace lf
