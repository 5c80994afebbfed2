#pragma once
// Playing the game's sounds by asset name. Assets are loaded on first use from the shipped
// "sounds/<name>.ogg" or "music/<name>.ogg".
#include <optional>
#include <string>

#include "platform/audio/audio_types.h"

namespace lf {
class Game;
}

namespace lf::core {

// The playing copy, or nothing when the asset is unknown or cannot be played.
std::optional<VoiceId> scr_play_sound(Game& game, const std::string& name, bool loop, double gain,
                                      double fade_ms = 0);
// A sound effect, once, at the player's sound volume.
void play_effect(Game& game, const std::string& name);

}  // namespace lf::core
