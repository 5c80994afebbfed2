/*
 * Plays sounds by name: asset_for finds or loads the asset, scr_play_sound starts a voice and sets
 * its gain, and play_effect does so once at the stored volume. A failure yields an empty result
 * instead of an exception of its own.
 */
#include "core/sound.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

std::optional<AssetId> asset_for(Game& game, const std::string& name) {
    Audio& audio = game.platform().audio();
    if (auto id = audio.find_asset(name)) return id;
    SaveArea& files = game.platform().files();
    // "sounds/" wins when both folders hold the name. A file that is found but fails to load ends
    // the search.
    for (const char* folder : {"sounds/", "music/"}) {
        auto path = files.find_for_read(folder + name + ".ogg");
        if (!path) continue;
        AssetResult loaded = audio.load_asset(name, *path);
        if (loaded.id) return loaded.id;
        print(game, 2, "sound " + name + " could not be loaded: " + loaded.error);
        return std::nullopt;
    }
    print(game, 2, "no sound named " + name);
    return std::nullopt;
}

}  // namespace

std::optional<VoiceId> scr_play_sound(Game& game, const std::string& name, bool loop, double gain,
                                      double fade_ms) {
    auto asset = asset_for(game, name);
    if (!asset) return std::nullopt;
    Audio& audio = game.platform().audio();
    auto voice = audio.play(*asset, 0, loop);
    // Gain belongs to the voice, so it can only be set once play() has returned one.
    if (voice) audio.set_gain(*voice, gain, fade_ms);
    return voice;
}

void play_effect(Game& game, const std::string& name) {
    scr_play_sound(game, name, false, globals(game).volumen);
}

}  // namespace lf::core
