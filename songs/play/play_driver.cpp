#include "songs/play/play_driver.h"

#include <algorithm>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "core/sound.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/chart_loader.h"
#include "songs/play/countdown.h"
#include "songs/play/long_note.h"
#include "songs/play/pause.h"
#include "songs/play/pause_button.h"
#include "songs/play/play_display.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"

namespace lf::songs {

namespace {

constexpr double kEndMargin = 0.3;  // seconds of music under which spawning stops

Audio* audio_of(Game& game) {
    return &game.platform().audio();
}

double sprite_height_of(Game& game, const char* name, double fallback) {
    if (auto index = game.sprites().find(name))
        if (const SpriteInfo* info = game.sprites().get(*index)) return info->height;
    return fallback;
}

void end_time_display(Game& game) {
    game.world().with<obj_tiemporestante>([](obj_tiemporestante& t) { t.fin = true; });
}

}  // namespace

void obj_creanotas::on_create() {
    Game& g = game();
    world().create<obj_conteo>(kCanvasWidth / 2, kCanvasHeight / 2, -1000,
                               [](obj_conteo& c) { c.reanuda = false; });
    alarm[kMusicStartAlarm] = kLeadInFrames;
    dosJugadores = world().room_name() == "room_dosjugadores";
    velocidad = dosJugadores ? 0.7 : 1.6;
    velocidadEscala = sprite_height_of(g, "spr_dura_largo", 80);
    boton_height = sprite_height_of(g, "spr_nota", 76);
    start_background_fade();
    const PlayRequest request = play_request(g);
    song = cargar_cancion_ini(*this, request.archivo);
    if (!song) return;
    cantNotasTotal = song->notas.cantTotal;
    const bool hard = request.dificultad_string == "hard";
    cantespeciales = hard ? 15 : 12;
    cantidadModoRitmeo = hard ? 20 : 12;
    PlayGlobals& p = play_globals(g);
    p.time = 0;
    p.miss = 0;
    core::audio_position_init(g);
}

bool obj_creanotas::music_playing() {
    auto& tema = core::sound_state(game()).tema;
    Audio* audio = audio_of(game());
    return audio && tema && audio->is_playing(*tema);
}

double obj_creanotas::music_position() {
    auto& tema = core::sound_state(game()).tema;
    Audio* audio = audio_of(game());
    if (!audio || !tema) return 0;
    if (!audio->is_playing(*tema) && !audio->is_paused(*tema)) return segundos_totales;
    return core::audio_position_get(game(), *tema);
}

void obj_creanotas::advance_clock() {
    PlayGlobals& p = play_globals(game());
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
    play_globals(game()).time = music_position() - game().clock().delta();
}

void obj_creanotas::on_step() {
    Game& g = game();
    PlayGlobals& p = play_globals(g);
    apply_background();
    p.deltaT = std::clamp(g.clock().delta() * kFrameRate, 1.0, 1.35);
    if (g.input().suspended()) scr_pedir_pausa(g);
    if (!song) return;
    developer_keys();
    if (pausa == 1 || endCancion) return;
    advance_clock();
    if (music_started && segundos_totales <= 0) {
        core::print(g, 2, "error leyendo tiempo de cancion");
        world().room_goto("room_inicio");
        return;
    }
    if (segundos_totales - p.time > kEndMargin && cantNotasCreadas <= cantNotasTotal) {
        check_no_miss_marks(*this);
        spawn_next_note(*this);
    } else if (reproduciendo_cancion) {
        schedule_end();
    }
}

void obj_creanotas::schedule_end() {
    end_time_display(game());
    world().with<obj_dura>([](obj_dura& tail) { tail.terminandoCancion = true; });
    alarm[kEndAlarm] = kEndDelayFrames;
    reproduciendo_cancion = false;
}

void obj_creanotas::start_music() {
    Game& g = game();
    Audio* audio = audio_of(g);
    const PlayRequest request = play_request(g);
    auto& sound = core::sound_state(g);
    const double volume = core::globals(g).volumen;
    music_started = true;
    segundos_totales = 0;
    if (!audio) return;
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
    if (!sound.tema || !asset) return;
    segundos_totales = audio->length(*asset);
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
            if (endCancion) break;
            resync_clock();
            alarm[kResyncAlarm] = kResyncFrames;
            break;
    }
}

void obj_creanotas::on_user_event(int index) {
    if (index == 10) next_background_pass();
    if (index != 0) return;
    if (play_paused(game()))
        scr_reanudar(game());
    else
        scr_pausar(game());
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

}  // namespace lf::songs
