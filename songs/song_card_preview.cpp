/*
 * Runs the preview button as a small state machine: image_index holds the state and alarms carry
 * it from step to step. A click on the idle button arms the ask alarm, which either asks for the
 * song's pack or arms the play alarm. The sound itself is left to core, and preview_reset puts the
 * button back to rest. Destroying the button or leaving the room stops a running preview.
 */
#include "songs/song_card_preview.h"

#include "core/core_globals.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"

namespace lf::songs {

namespace {

constexpr int kGrowAlarm = 4;
constexpr int kGrowDelay = 15;
constexpr double kGrowSeconds = 0.25;
constexpr int kAskAlarm = 2;
constexpr int kPlayAlarm = 3;
constexpr int kFoldAlarm = 9;
constexpr double kHalfScale = 0.75;

// With escalaBoton 0.8, a button whose mitad is 1 ends at 0.6 and any other at 0.8.
double full_scale(const obj_vistaprevia& p) {
    return p.mitad == 1 ? p.escalaBoton * kHalfScale : p.escalaBoton;
}

}  // namespace

// The scale starts at zero and growth waits for an alarm of 15. full_scale is read only when that
// alarm fires, so mitad can still be set after creation.
void obj_vistaprevia::on_create() {
    if (auto spr = game().sprites().find("spr_vistaprevia")) sprite_index = *spr;
    obj_parent_botones::on_create();
    image_index = kPreviewIdle;
    image_xscale = image_yscale = 0;
    alarm[kGrowAlarm] = kGrowDelay;
    if (world().room_name() != "room_dificultad") return;
    // The difficulty screen's preview takes the song being chosen.
    const Value& n = globals(game()).numero_cancion;
    // numero_cancion starts as an empty string, so the type is checked before get<int>; without a
    // number the button keeps its defaults.
    if (!n.is_number_integer()) return;
    cual = n.get<int>();
    const SongData d = scr_cargar_datos_cancion(game(), cual);
    cualreproducir = d.music;
    instalado = d.music_ready ? 1 : 0;
}

void obj_vistaprevia::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("cual", cual) && v.visit("instalado", instalado) &&
        v.visit("descargando", descargando) &&
        v.visit("intentando_reproducir", intentando_reproducir) && v.visit("mitad", mitad);
}

void obj_vistaprevia::left_pressed(bool playSound) {
    // While a download is awaited the press ends here, before the base class handles it.
    if (image_index == kPreviewDownloading) return;
    obj_parent_botones::left_pressed(playSound);
}

void obj_vistaprevia::on_click() {
    if (image_index == kPreviewIdle) {
        alarm[kAskAlarm] = 1;
    } else if (playing()) {
        core::detenerVistaPrevia(*this);
        image_index = kPreviewIdle;
    }
    image_xscale = image_yscale = full_scale(*this);
}

void obj_vistaprevia::ask_for_download() {
    // Clears the flag on every preview, this one included, so the next line has to follow;
    // afterwards only the button asked last carries it.
    world().with<obj_vistaprevia>([](obj_vistaprevia& p) { p.intentando_reproducir = 0; });
    intentando_reproducir = 1;
    // descargando keeps a repeated ask from queueing the same pack twice.
    if (descargando == 0) queue_pack_download(game(), cual);
    descargando = 1;
    image_index = kPreviewDownloading;
    core::create_animation(
        *this, 2, {"image_xscale", 1, 0.9, "image_yscale", 1, 0.9, "repeat", 3, "yoyo", true});
}

void obj_vistaprevia::on_alarm(int index) {
    switch (index) {
        case kGrowAlarm:
            core::create_animation(
                *this, kGrowSeconds,
                {"image_xscale", 0, full_scale(*this), "image_yscale", 0, full_scale(*this)});
            break;
        case kAskAlarm:
            if (instalado == 0 || descargando == 1)
                ask_for_download();
            else
                alarm[kPlayAlarm] = 2;
            break;
        case kPlayAlarm:
            if (!cualreproducir.empty())
                core::reproducirVistaPrevia(*this, cualreproducir.name,
                                            cualreproducir.kind == SongMusic::Kind::file);
            break;
        case core::kPreviewStopAlarm:
            core::detenerVistaPrevia(*this);
            break;
        case kFoldAlarm:
            core::create_animation(
                *this, kGrowSeconds,
                {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                 "onComplete", core::TweenScript(core::scr_destroy)});
            break;
        default:
            obj_parent_botones::on_alarm(index);
    }
}

void obj_vistaprevia::on_destroy() {
    if (playing()) core::detenerVistaPrevia(*this);
}

void obj_vistaprevia::on_room_end() {
    if (image_index != kPreviewIdle) core::detenerVistaPrevia(*this);
}

void obj_vistaprevia::preview_reset() {
    image_index = descargando == 1 ? kPreviewDownloading : kPreviewIdle;
    intentando_reproducir = 0;
    // Disarms the stop alarm, so one left over from this preview cannot cut the next one short.
    alarm[core::kPreviewStopAlarm] = -1;
}

}  // namespace lf::songs
