/*
 * Runs the shop's two tiles from press to payout. The shared press handler refuses a touch while
 * something else is open; the click then either asks for confirmation of the video or tries the
 * exchange. The video's confirmation comes back as an alarm and its reward as a separate callback,
 * so nothing is credited at the click. Both tiles pay through one helper that sends the amount to
 * the counter from the tile's position. An exchange the player cannot afford makes the video tile
 * blink.
 */
#include "ui/shop_tiles.h"

#include "core/ads_manager.h"
#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/currency_counters.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace lf::ui {

namespace {

constexpr double kTilePressedScale = 0.9;
constexpr double kFlightInterval = 15;
constexpr int kShowVideoAlarm = 0;
constexpr int kFlashAlarm = 1;
constexpr double kFlashFrames = 4;
constexpr int kFlashYellow = 0x00FFFF;
constexpr int kFlashChanges = 7;

void notice(Game& game, const char* key) {
    createMessage(game, core::getTranslate(game, key));
}

void credit(Instance& from, core::Currency currency, int amount) {
    send_to_counter(from.game(), currency, amount, kFlightInterval, from.x, from.y);
}

}  // namespace

// [SECTION] both tiles -----------------------------------------------------------------------

void ShopTile::on_create() {
    // A sprite that is not found leaves sprite_index as it was.
    if (auto spr = game().sprites().find(sprite_name())) sprite_index = *spr;
    obj_parent_botones::on_create();
    click_gui = 1;
}

void ShopTile::left_pressed(bool playSound) {
    const World& w = world();
    // A refused press leaves _pressed, the scale and yPressed untouched. The base handler is not
    // called on either path, so these conditions are the whole gate.
    if (!visible || tween_borro == 1 || w.exists<obj_cargando>() || w.exists<obj_scr_mensaje>() ||
        w.first_named("obj_texto").exists())
        return;
    yPressed = game().input().pointer(0).y;
    applyScale(kTilePressedScale);
    _pressed = 1;
    if (playSound) core::scr_play_sound(game(), "sound_boton", false, 1);
}

// [SECTION] the video tile -------------------------------------------------------------------

void obj_shop_diam_vid::on_click() {
    // Checked before the box is made, so an offline player gets the notice and no question.
    if (!game().platform().device().network()) {
        notice(game(), "necesita_online");
        return;
    }
    auto box = world().create<obj_scr_mensaje>(0, 0);
    box->txt = core::getTranslate(game(), "confirm_ver_video");
    box->soy_yes = 1;
    box->no_grande = 0;  // OK fires alarm 0 here
    // The box answers to the instance stored here; its OK leads to on_alarm with index 0, which
    // starts the video.
    box->cual_pregunta = ref();
}

void obj_shop_diam_vid::on_alarm(int index) {
    if (index == kShowVideoAlarm) {
        core::am_show_rewarded(*this);
        return;
    }
    if (index == kFlashAlarm) {
        flash_step();
        return;
    }
    obj_parent_botones::on_alarm(index);
}

void obj_shop_diam_vid::on_async(const AsyncEvent& event) {
    if (event.kind == AsyncKind::Ads && este_boton == 1)
        core::print(game(), 1, "Llega al objeto de video", object_name());
    obj_parent_botones::on_async(event);
}

// The one place where the video pays: the click and the alarm only lead up to it.
void obj_shop_diam_vid::on_video_reward() {
    core::play_effect(game(), "sound_diamante");
    credit(*this, core::Currency::Diamonds, cuanto);
    core::scr_analytics_event(game(), "video_shop_diamantes");
    notice(game(), "diamant_recibid");
}

void obj_shop_diam_vid::flash(int colour, int count) {
    flash_colour_ = colour;
    flash_left_ = count;
    // The first change comes one frame later. Calling again during a blink restarts the count
    // instead of adding to it.
    alarm[kFlashAlarm] = 1;
}

// Each run toggles between white and the flash colour, then rearms. From white with 7 changes the
// tile turns yellow on changes 1, 3, 5 and 7, and the eighth run finds the count at 0 and restores
// white. That last run is what keeps an odd count from leaving the tile coloured.
void obj_shop_diam_vid::flash_step() {
    if (flash_left_ <= 0) {
        image_blend = kWhite;
        return;
    }
    --flash_left_;
    image_blend = image_blend == flash_colour_ ? kWhite : flash_colour_;
    alarm[kFlashAlarm] = kFlashFrames;
}

// [SECTION] the exchange tile ----------------------------------------------------------------

void obj_shop_estr_diam::on_click() {
    if (pending_.exists()) return;
    // A balance equal to the price is enough: with a price of 5, 5 diamonds pass and 4 do not.
    if (core::balance(game(), core::Currency::Diamonds) < cuantos_diamantes) {
        core::play_effect(game(), "sound_mal");
        notice(game(), "insufi_diamant");
        if (auto video = world().first<obj_shop_diam_vid>())
            video->flash(kFlashYellow, kFlashChanges);
        return;
    }
    core::play_effect(game(), "sound_caja_registradora");
    core::scr_analytics_event(game(), "shop_estr_x_diam", Value{{"version", "1.5.5"}});
    pending_ = core::scrDescontarDiamantes(*this, cuantos_diamantes);
    // Stars go out only when the deduction handed back its object, so an empty result gives none.
    if (pending_) credit(*this, core::Currency::Stars, cuantas_estrellas);
}

}  // namespace lf::ui
