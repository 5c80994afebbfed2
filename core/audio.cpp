/*
 * Plays and fades the game's music, previews and effects, and keeps the music setting in step with
 * what is heard. The voices are shared state: the menu music's id lives in the core globals, while
 * the preview's, the gameplay song's and the position map live in SoundState. Switching music off
 * fades it to silence and leaves it looping, so switching on can raise the same voice again. A
 * preview silences the menu music while it plays, and stopping it brings that music back if the
 * setting is on. Streams opened from files must be destroyed after their voice stops.
 */
#include "core/audio.h"

#include "core/analytics.h"
#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/game_controller.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

constexpr const char* kFixtureSounds[] = {"musica_fixture", "sound_intro4",
                                          "musica_break_fixture_1", "musica_break_fixture_2"};

Audio* audio_of(Game& game) {
    return &game.platform().audio();
}

bool menu_music_playing(Game& game) {
    auto& id = globals(game).id_musica_fondo;
    Audio* audio = audio_of(game);
    return audio && id && audio->is_playing(*id);
}

void fade_menu_music(Game& game, double gain, double ms) {
    // The playing test also proves that the id holds a value, so it can be dereferenced here.
    if (menu_music_playing(game))
        audio_of(game)->set_gain(*globals(game).id_musica_fondo, gain, ms);
}

bool preview_playing(Game& game) {
    auto& v = sound_state(game).vistaprevia;
    Audio* audio = audio_of(game);
    return audio && v && audio->is_playing(*v);
}

// Stops the preview and destroys a stream that scr_play_sound recorded.
void stop_preview(Game& game) {
    Audio* audio = audio_of(game);
    if (!audio) return;
    // The voice is stopped before its stream is destroyed, and the recorded id is then cleared so
    // that a second call does not destroy it again.
    if (preview_playing(game)) audio->stop(*sound_state(game).vistaprevia);
    if (auto gc = held_controller<obj_gameController>(game); gc && gc->stream_id) {
        audio->destroy_stream(*gc->stream_id);
        gc->stream_id.reset();
        gc->stream = 0;
    }
}

bool any_fixture_sound_playing(Game& game) {
    for (const char* name : kFixtureSounds)
        if (sound_asset_playing(game, name)) return true;
    return false;
}

void set_music_setting(Game& game, int on) {
    globals(game).sonido = on;
    playerprefs_set(game, "sonido", on);
}

}  // namespace

SoundState& sound_state(Game& game) {
    return game.state<SoundState>();
}

bool sound_asset_playing(Game& game, const std::string& name) {
    Audio* audio = audio_of(game);
    if (!audio) return false;
    auto asset = audio->find_asset(name);
    return asset && audio->is_playing_asset(*asset);
}

std::optional<VoiceId> scr_play_sound_file(Game& game, const std::string& path, bool loop,
                                           double fade_ms) {
    Audio* audio = audio_of(game);
    if (!audio) return std::nullopt;
    AssetResult opened = audio->create_stream(path);
    if (!opened.id) {
        print(game, 2, "cannot open the sound file " + path + ": " + opened.error);
        return std::nullopt;
    }
    if (auto gc = held_controller<obj_gameController>(game)) {
        // Recorded on the game controller so that stop_preview can find the stream and destroy it.
        gc->stream_id = opened.id;
        gc->stream = 1;
    }
    auto voice = audio->play(*opened.id, 0, loop);
    if (voice) audio->set_gain(*voice, globals(game).volumen, fade_ms);
    return voice;
}

void audio_position_init(Game& game) {
    sound_state(game)._sound_pos_map.emplace();
}

// Fills the gaps between the device's position reports. If it reports 2.0 and then 2.0 again with
// a clock delta of 0.02, the calls return 2.0 and 2.02, and a third unchanged report gives 2.04; a
// new report replaces the estimate. Each such call adds a whole frame's delta, so ask once per
// frame for each sound.
double audio_position_get(Game& game, VoiceId sound) {
    Audio* audio = audio_of(game);
    if (!audio) return 0;
    auto& map = sound_state(game)._sound_pos_map;
    if (!map) map.emplace();
    SoundPosition& entry = (*map)[sound];
    const double t = audio->get_position(sound).value_or(0);
    // A paused sound returns the plain report, so no time is added while it stands still.
    if (audio->is_paused(sound)) return t;
    if (!entry.reported || t != *entry.reported) {
        entry.reported = entry.returned = t;
        return t;
    }
    entry.returned = entry.returned.value_or(t) + game.clock().delta();
    return *entry.returned;
}

void audio_position_delete(Game& game, VoiceId sound) {
    if (auto& map = sound_state(game)._sound_pos_map) map->erase(sound);
}

void scr_background_music_change(Game& game, std::optional<bool> on, Instance* caller,
                                 double restart_fade_ms) {
    CoreGlobals& g = globals(game);
    // Without a given state the setting is toggled; a stored value that is not the number 1 counts
    // as off and so turns on.
    const bool turn_on = on.value_or(!(g.sonido.is_number() && g.sonido.get<double>() == 1));
    print(game, 0, std::string("Musica ") + (turn_on ? "Encendida " : "Apagada"));
    set_music_setting(game, turn_on ? 1 : 0);
    Audio* audio = audio_of(game);
    if (!turn_on) {
        if (caller) caller->image_index = 1;
        // Faded on the asset, not on one voice, which is why the switch-on below has to restore
        // the asset's gain.
        if (auto fixture = audio ? audio->find_asset("musica_fixture") : std::nullopt)
            if (audio->is_playing_asset(*fixture)) audio->set_gain(*fixture, 0, 1000);
        fade_menu_music(game, 0, 1000);
        scr_analytics_event(game, "musica_apagada");
        return;
    }
    if (!any_fixture_sound_playing(game)) {
        if (menu_music_playing(game)) {
            // While a preview plays the menu music stays silent; detenerVistaPrevia raises it
            // later, since the setting saved above is already 1.
            if (!preview_playing(game)) fade_menu_music(game, kMenuMusicGain, 1000);
        } else {
            // The new voice's id must be kept, as every later fade reaches the menu music through
            // it.
            g.id_musica_fondo =
                scr_play_sound(game, g.musicafondo, true, kMenuMusicGain, restart_fade_ms);
        }
    } else {
        // Copies silenced by the switch-off are stopped, not left looping under the new one.
        if (auto fixture = audio ? audio->find_asset("musica_fixture") : std::nullopt) {
            audio->stop_all(*fixture);
            audio->set_gain(*fixture, 1, 0);
        }
        scr_play_sound(game, "musica_fixture", true, g.volumen, 0);
    }
    scr_analytics_event(game, "musica_encendida");
}

// Starts a preview in place of the one playing. The other controls are reset before this button's
// image is set, so its playing look is not undone by the reset.
void reproducirVistaPrevia(Instance& button, const std::string& sound, bool is_file) {
    Game& game = button.game();
    if (preview_playing(game)) {
        stop_preview(game);
        game.world().with<PreviewControl>([](PreviewControl& p) { p.preview_reset(); });
    }
    fade_menu_music(game, 0, 300);
    button.image_index = 1;
    auto& state = sound_state(game);
    state.vistaprevia = is_file ? scr_play_sound_file(game, sound)
                                : scr_play_sound(game, sound, false, globals(game).volumen, 0);
    auto gc = held_controller<obj_gameController>(game);
    print(game, 0, "Stream: ", gc ? gc->stream : 0);
    // Counted in frames: the preview's length in seconds times the frame rate.
    button.alarm[kPreviewStopAlarm] = kPreviewSeconds * kFrameRate;
}

void detenerVistaPrevia(Instance& button) {
    Game& game = button.game();
    stop_preview(game);
    const Value& sonido = globals(game).sonido;
    // The menu music returns only if the setting is on, so ending a preview does not undo a
    // switch-off.
    if (sonido.is_number() && sonido.get<double>() == 1) fade_menu_music(game, kMenuMusicGain, 600);
    button.image_index = 0;
}

void detenerMusicaGameplay(Game& game) {
    SoundState& s = sound_state(game);
    Audio* audio = audio_of(game);
    if (!audio || !s.tema) return;
    // A paused song is stopped as well; one that is neither playing nor paused leaves everything
    // as it is.
    if (!audio->is_playing(*s.tema) && !audio->is_paused(*s.tema)) return;
    audio->stop(*s.tema);
    if (s.audio_stream) {
        audio->destroy_stream(*s.audio_stream);
        s.audio_stream.reset();
    }
}

void resumirSonido(Game& game, VoiceId sound) {
    if (Audio* audio = audio_of(game); audio && audio->is_paused(sound)) audio->resume(sound);
}

std::optional<VoiceId> scr_efecto_sonido(Game& game, const std::vector<std::string>& sounds) {
    // An empty list returns before the random choice, which needs at least one name.
    if (sounds.empty()) return std::nullopt;
    return scr_play_sound(game, game.rng().choose(sounds), false, globals(game).volumen, 0);
}

std::optional<VoiceId> scr_sound_wosh(Game& game) {
    return scr_efecto_sonido(game, {"sound_wosh1", "sound_wosh2"});
}

}  // namespace lf::core
