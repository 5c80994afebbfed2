/*
 * Shows a button that downloads the pack of one song that is not installed.
 * scr_crea_descargar_cancion creates it and fills in its song; it starts invisible at scale 0 and
 * an alarm grows it to full size. A press needs a network and a fresh song list, and starts a list
 * refresh when the list is not fresh. The click queues the download, after which the button shows
 * its progress.
 */
#include "songs/pack_download_button.h"

#include "core/draw_text.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/dlc_index.h"
#include "songs/pack_queue.h"
#include "songs/song_state.h"
#include "ui/back_controller.h"
#include "ui/gate.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::songs {

namespace {

constexpr int kGrowAlarm = 0, kGrowDelay = 15;
constexpr double kGrowSeconds = 0.25;
constexpr double kPressedSmall = 0.6, kPressedFull = 0.9;
constexpr double kTextGap = 40, kTextScale = 0.42;
constexpr int kTextColour = 0xFFFFFF;

// Without a controller the list counts as not fresh.
bool fresh_song_list(Game& game) {
    auto back = ui::back_state(game).back;
    return back && back->canciones_actualizadas == 1;
}

}  // namespace

void obj_descargar_cancion::on_create() {
    sprite_index = game().sprites().find("spr_descargar_cancion").value_or(-1);
    obj_parent_botones::on_create();
    image_xscale = image_yscale = 0;
    puedo = fresh_song_list(game()) ? 1 : 0;
    // The button keeps scale 0 until this alarm fires and on_alarm starts the growth.
    alarm[kGrowAlarm] = kGrowDelay;
    on_room_start();
}

void obj_descargar_cancion::on_room_start() {
    // on_draw skips every view but this one.
    mi_view = world().room_name() == "room_menu" ? 0 : 4;
}

void obj_descargar_cancion::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    // The chain stops at the first visit that returns false, so the fields after it are not
    // visited.
    v.visit("cual", cual) && v.visit("porcentaje", porcentaje) &&
        v.visit("descargando", descargando) && v.visit("mitad", mitad) && v.visit("puedo", puedo);
}

void obj_descargar_cancion::on_alarm(int index) {
    if (index != kGrowAlarm) return obj_parent_botones::on_alarm(index);
    // A song without music has nothing to offer, so its button removes itself before it is ever
    // seen.
    if (cualreproducir.empty()) {
        destroy();
        return;
    }
    // The full size is kept because restore_scale returns to it after a press has shrunk the
    // button.
    escalaBoton = full_scale();
    core::create_animation(*this, kGrowSeconds,
                           {"image_xscale", 0, escalaBoton, "image_yscale", 0, escalaBoton});
}

void obj_descargar_cancion::on_step() {
    // Image 0 is the idle picture and 1 the downloading one; on_click reads the image to tell
    // whether a download has begun.
    if (descargando == 0) image_index = 0;
    Game& g = game();
    if (g.platform().device().hardware_keyboard_attached() &&
        g.input().key_pressed(key::of_char('k')))
        destroy();
}

void obj_descargar_cancion::left_pressed(bool playSound) {
    if (!ui::scr_puedo(*this)) return;
    Game& g = game();
    if (!core::scr_os_is_network_connected(g)) {
        core::getTranslate(g, "conect_para_descargar",
                           "Connect to the internet to download new songs", 1, ui::kShowBox);
        return;
    }
    // The flag is read again at each press, as the list may have changed since the button was
    // created.
    puedo = fresh_song_list(g) ? 1 : 0;
    if (puedo == 1) {
        obj_parent_botones::left_pressed(playSound);
        image_xscale = image_yscale = mitad == 1 ? kPressedSmall : kPressedFull;
        return;
    }
    auto back = ui::back_state(g).back;
    if (!back) return;
    // This press is spent on the refresh and downloads nothing; the player presses again once the
    // list has arrived.
    ui::scr_cargar(g, core::getTranslate(g, "aguarde", "Wait a moment"));
    refresh_pack_index(*back);
}

void obj_descargar_cancion::restore_scale() {
    image_xscale = image_yscale = escalaBoton;
}

void obj_descargar_cancion::left_released() {
    obj_parent_botones::left_released();
    restore_scale();
}

void obj_descargar_cancion::left_leave() {
    obj_parent_botones::left_leave();
    restore_scale();
}

void obj_descargar_cancion::on_click() {
    if (image_index != 0) {
        core::getTranslate(game(), "descargando_aguarde",
                           "You are already downloading this song, wait a moment", 1,
                           ui::kShowToast);
        return;
    }
    restore_scale();
    // A download marked in `descargando` while the image is still 0 must not be queued twice.
    if (descargando != 0) return;
    scr_descargar_cancion(game(), cual);
    descargando = 1;
    image_index = 1;
}

void obj_descargar_cancion::on_draw() {
    if (mi_view && *mi_view != world().view_current) return;
    if (!visible || sprite_index < 0) return;
    game().draw_self(*this);
    if (descargando == 0 || image_xscale <= 0) return;
    // A negative percentage means there is no figure to show yet and gives "..."; 45 gives "45%".
    // At a scale of 0.6 the text sits 40 * 0.6 = 24 below the button's centre line y.
    const std::string text = porcentaje >= 0 ? std::to_string(porcentaje) + "%" : "...";
    core::scr_draw_text(*this, text,
                        {.x = x,
                         .y = y + kTextGap * image_yscale,
                         .colour = kTextColour,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kTextScale,
                         .yscale = kTextScale,
                         .outline = true});
}

Ref<obj_descargar_cancion> scr_crea_descargar_cancion(Game& game, int song, double x, double y,
                                                      double depth, bool small) {
    const SongData d = song_data(game, song);
    // For any other install state no button is made and the reference returned is empty, so
    // callers have to test it.
    if (d.instalado != kNotInstalled) return {};
    return game.world().create<obj_descargar_cancion>(x, y, depth, [&](obj_descargar_cancion& b) {
        b.cual = song;
        b.cualreproducir = d.music;
        b.mitad = small ? 1 : 0;
    });
}

}  // namespace lf::songs
