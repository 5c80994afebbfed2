/*
 * Keeps the song clock and runs the driver's alarms. The clock first counts up to zero with the
 * music-start alarm, then copies the music's position, and from the first resync on adds frame
 * times by itself. start_music, run by that alarm, starts the track, takes the song's length from
 * it and arms the resync alarm, which then rearms itself. The clock lives in the shared play
 * globals, while the flags that choose its phase belong to the driver.
 */
#include "songs/play/play_driver.h"

#include <algorithm>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "core/sound.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"
#include "songs/play/time_left.h"

namespace lf::songs {

namespace {

constexpr double kRecordingEndWatch = 5;  // seconds

}  // namespace

bool obj_creanotas::music_playing() {
    auto& tema = core::sound_state(game()).tema;
    return tema && game().platform().audio().is_playing(*tema);
}

double obj_creanotas::music_position() {
    auto& tema = core::sound_state(game()).tema;
    if (!tema) return 0;
    Audio& audio = game().platform().audio();
    // A paused track must pass this test too, or a pause would make the position jump to the
    // song's end.
    if (!audio.is_playing(*tema) && !audio.is_paused(*tema)) return segundos_totales;
    return core::audio_position_get(game(), *tema);
}

void obj_creanotas::advance_clock() {
    PlayGlobals& p = play_globals(game());
    // With 90 frames left on the alarm and 60 frames a second the clock reads -1.5. The max keeps
    // an alarm below zero from giving a positive time.
    if (!music_started) {
        p.time = -std::max(0.0, alarm[kMusicStartAlarm]) / kFrameRate;
    } else if (!ahora_cuento_yo) {
        if (music_playing()) p.time = music_position();
    } else {
        p.time += game().clock().delta();
    }
}

// Alarms run before the step, whose advance adds this frame's time: the clock is set that much
// behind, so the step brings it to the music's position rather than a frame past it.
void obj_creanotas::resync_clock() {
    ahora_cuento_yo = true;
    // With the music at 12.000 s and a frame of 0.016 s the clock is set to 11.984, and the step's
    // advance makes it 12.000.
    play_globals(game()).time = music_position() - game().clock().delta();
}

void obj_creanotas::start_music() {
    Game& g = game();
    Audio* audio = &g.platform().audio();
    const PlayRequest request = play_request(g);
    auto& sound = core::sound_state(g);
    const double volume = core::globals(g).volumen;
    music_started = true;
    segundos_totales = 0;
    std::optional<AssetId> asset;
    const SongMusic& music = request.soundfile_musica;
    if (music.kind == SongMusic::Kind::file) {
        auto path = g.platform().files().find_for_read(music.name);
        AssetResult opened = path ? audio->create_stream(*path) : AssetResult{};
        sound.audio_stream = asset = opened.id;
        if (asset) sound.tema = audio->play(*asset, 0, false);
        if (sound.tema) audio->set_gain(*sound.tema, volume);
    } else if (music.kind == SongMusic::Kind::sound) {
        sound.tema = core::scr_play_sound(g, music.name, false, volume);
        asset = audio->find_asset(music.name);
    }
    // Without a playing track and its asset there is no length to read, so the total stays 0 and
    // neither the remaining-time label nor the resync is started.
    if (!sound.tema || !asset) return;
    segundos_totales = audio->length(*asset);
    // The diamonds fall due at a quarter, half and three quarters: 50, 100 and 150 s in a song of
    // 200 s.
    tiempo_primer_diamante = segundos_totales * 0.25;
    tiempo_segundo_diamante = segundos_totales * 0.5;
    tiempo_tercer_diamante = segundos_totales * 0.75;
    world().with<obj_tiemporestante>([this](obj_tiemporestante& t) { t.start(segundos_totales); });
    alarm[kResyncAlarm] = kResyncFrames;
    reproduciendo_cancion = true;
}

void obj_creanotas::on_alarm(int index) {
    if (!song) return;
    switch (index) {
        case kMusicStartAlarm:
            start_music();
            break;
        case kMissGraceAlarm:
            ya_puede = 1;
            break;
        case kEndAlarm:
            end_song();
            break;
        case kDuelFinishAlarm:
            finish_duel_song();
            break;
        case kResyncAlarm:
            // Leaving here without rearming stops the resync for good.
            if (endCancion || watch_recording_end()) break;
            resync_clock();
            alarm[kResyncAlarm] = kResyncFrames;
            break;
    }
}

// While recording, the end of the music (its position back at the start, or stopped) ends the
// remaining-time label and the resync.
bool obj_creanotas::watch_recording_end() {
    // Early in the song a low position is normal, so the watch starts only once the clock has
    // passed 5 s. After that, a position of 0.2 s means the track went back to its start.
    if (!editando || play_globals(game()).time <= kRecordingEndWatch) return false;
    if (music_playing() && music_position() > kRecordingEndWatch) return false;
    world().with<obj_tiemporestante>([](obj_tiemporestante& t) { t.fin = true; });
    return true;
}

// ya_puede is 1 while a miss may count. It goes to 0 here and returns to 1 when the alarm fires 20
// frames later.
bool obj_creanotas::begin_miss_grace() {
    if (ya_puede != 1) return false;
    ya_puede = 0;
    alarm[kMissGraceAlarm] = kMissGraceFrames;
    return true;
}

// Each call restarts the full 180-frame wait, so the end cannot come while calls keep arriving.
void obj_creanotas::keep_end_waiting() {
    alarm[kEndAlarm] = kEndDelayFrames;
}

void obj_creanotas::set_hit_margin(bool player2, double pixels) {
    (player2 ? margen_pixeles_clickeop2 : margen_pixeles_clickeo) = pixels;
}

void obj_creanotas::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("velocidad", velocidad) && v.visit("segundos_totales", segundos_totales) &&
        v.visit("divisorTiempoNotas", divisorTiempoNotas) &&
        v.visit("cantNotasCreadas", cantNotasCreadas) &&
        v.visit("cantNotasTotal", cantNotasTotal) && v.visit("ya_puede", ya_puede) &&
        v.visit("pausa", pausa) && v.visit("cantidad_diamantes", cantidad_diamantes) &&
        v.visit("endCancion", endCancion) && v.visit("alpha_fondo1", alpha_fondo1) &&
        v.visit("alpha_fondo2", alpha_fondo2);
}

obj_creanotas* play_driver(Game& game) {
    return play_state(game).driver.get();
}

}  // namespace lf::songs
