/*
 * Takes payment for a locked song in diamonds, stars or a watched video, and gives out the stars
 * for a completed one. The diamond and star buttons both go through buy(), which charges, stores
 * the unlock and sets an alarm; the alarm runs scr_unlock_song once the icons have had time to
 * fly. The video button has no price and calls scr_unlock_song straight from its reward. The
 * buttons reach their card through `cualsigo`, which can be gone or something else, so each use
 * checks it. The `unavez` flags keep a second click from paying or rewarding twice.
 */
#include "songs/unlock.h"

// Index of this file
// [SECTION] paying
// [SECTION] the shared button
// [SECTION] diamonds and stars
// [SECTION] the video
// [SECTION] the song reward
// [SECTION] unlocking

#include "core/ads_manager.h"
#include "core/currencies.h"
#include "core/print.h"
#include "core/request.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/input/input_state.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/song_state.h"
#include "ui/currency_counters.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/shop_buttons.h"

namespace lf::songs {

namespace {

constexpr int kVideoAlarm = 0;   // OK of the video question
constexpr int kUnlockAlarm = 1;  // the unlock after a purchase
// Shares number 1 with kUnlockAlarm without a clash: the reward button does not derive from
// unlock_button_base.
constexpr int kClaimedAlarm = 1;
constexpr int kFoldAlarm = 9;
constexpr int kGlideEvent = 12;
constexpr double kStarDelaySeconds = 1.25;
constexpr double kRewardShrinkSeconds = 0.25;

void play(Game& game, const char* sound) {
    core::scr_play_sound(game, sound, false, 1);
}

}  // namespace

// [SECTION] paying -------------------------------------------------------------------------

namespace {

constexpr double kIconInterval = 15;  // a quarter second between flying icons

// A room instance's place on the screen layer, through view 0.
std::pair<double, double> screen_point(const Instance& self) {
    if (self.on_screen_layer()) return {self.x, self.y};
    const View& v = self.world().views[0];
    // With a camera 360 wide at x 100 and a port 720 wide at 0, the scale is 2 and x 150 lands on
    // 100. A camera size of 0 gives scale 1 instead of a division by zero.
    const double sx = v.camera_w > 0 ? v.port_w / v.camera_w : 1;
    const double sy = v.camera_h > 0 ? v.port_h / v.camera_h : 1;
    return {(self.x - v.camera_x) * sx + v.port_x, (self.y - v.camera_y) * sy + v.port_y};
}

using CurrencyScript = bool (*)(Game&, int, double, double, double, double, double, int);

CurrencyScript script_of(core::Currency currency) {
    return currency == core::Currency::Diamonds ? core::scr_crea_diamantes
                                                : core::scr_crea_estrellas;
}

// The price leaves at once; its icons fly from the counter, when one is on screen, to the touch.
bool spend(Instance& button, core::Currency currency, int amount) {
    Game& g = button.game();
    if (core::balance(g, currency) < amount) return false;
    const PointerState& touch = g.input().pointer(0);
    const Ref<Instance> counter = core::currency_counter(g, currency);
    const double fx = counter ? counter->x : touch.x, fy = counter ? counter->y : touch.y;
    // The script's own result is passed on, so a false from it is treated by buy() just like a
    // short balance.
    return script_of(currency)(g, amount, kIconInterval, fx, fy, touch.x, touch.y, -1);
}

// A gift from the button to the counter; credited without icons when there is none.
void gain(Instance& button, core::Currency currency, int amount) {
    const auto [x, y] = screen_point(button);
    ui::send_to_counter(button.game(), currency, amount, kIconInterval, x, y);
}

// The shop button opens the shop with the notice that the player lacks this currency.
void send_to_shop(Game& game, core::Currency currency) {
    auto shop = game.world().first<ui::obj_boton_shop>();
    if (!shop) {
        core::print(game, 1, "obj_boton_shop: not on this screen; the shop stays closed");
        return;
    }
    (currency == core::Currency::Diamonds ? shop->aviso_diamantes : shop->aviso_estrellas) = true;
    shop->event_user(10);
}

}  // namespace

// [SECTION] the shared button --------------------------------------------------------------

song_card_base* unlock_button_base::card() const {
    // Null when the followed instance is gone or is not a song card; callers have to test it.
    return dynamic_cast<song_card_base*>(cualsigo.get());
}

void unlock_button_base::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("cual", cual) && v.visit("descargando", descargando);
}

void unlock_button_base::on_user_event(int index) {
    obj_parent_botones::on_user_event(index);
    const song_card_base* c = card();
    // The card can send this event many times; `folding` lets only the first one after the unlock
    // set the alarm, so later ones do not start the fold again.
    if (index == kGlideEvent && c && c->desbloqueada == 1 && !folding) {
        folding = true;
        alarm[kFoldAlarm] = 1;
    }
}

void unlock_button_base::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index == kUnlockAlarm) scr_unlock_song(*this, cual);
}

void unlock_button_base::make_button(const char* sprite, int icon_sprite) {
    // An unknown sprite name leaves the current image. The image is in place before the parent's
    // on_create runs, and the icon is added after it.
    if (auto s = game().sprites().find(sprite)) sprite_index = *s;
    obj_parent_botones::on_create();
    if (icon_sprite >= 0) setIcon(icon_sprite);
}

void unlock_button_base::buy(int& unavez, core::Currency currency, int price, double delay) {
    Game& g = game();
    // Without a card nothing is charged, as there would be nothing to turn into an unlocked song.
    if (!card() || unavez == 1) return;  // once paid, the unlock is on its way
    if (!spend(*this, currency, price)) {
        play(g, "sound_mal");
        send_to_shop(g, currency);
        return;
    }
    unavez = 1;
    play(g, "sound_caja_registradora");
    // Stored right after the payment and not with the delayed unlock: if the player leaves before
    // the alarm fires, the song stays bought. scr_unlock_song stores it again, so storing twice
    // has to be harmless.
    store_song_unlocked(g, cual);
    alarm[kUnlockAlarm] = delay;
}

void unlock_button_base::set_label(const std::string& text) {
    activeText()._text = text;
}

namespace {

int sprite(Game& game, const char* name) {
    auto s = game.sprites().find(name);
    // make_button takes -1 as no icon, so a missing sprite gives a button without one.
    return s ? *s : -1;
}

}  // namespace

// [SECTION] diamonds and stars -------------------------------------------------------------

void obj_comprar_diamantes::on_create() {
    make_button("spr_boton_chico", sprite(game(), "spr_diamante"));
    mi_view = world().room_name() == "room_menu" ? 0 : 4;
}

void obj_comprar_diamantes::on_step() {
    set_label("x" + std::to_string(cantidad));  // the builder sets the price after creation
}

void obj_comprar_diamantes::visit_fields(FieldVisitor& v) {
    unlock_button_base::visit_fields(v);
    v.visit("unavez", unavez);
}

void obj_comprar_diamantes::on_click() {
    // The wait gets shorter as the price rises: 1 diamond gives 60 * 3 = 180 frames, 4 give 90 and
    // 20 give 66. The price has to be above 0 here.
    buy(unavez, core::Currency::Diamonds, cantidad, kRoomSpeed * (1 + 2.0 / cantidad));
}

void obj_comprar_estrellas::on_create() {
    make_button("spr_boton_chico", sprite(game(), "spr_estrellita"));
    mi_view = 0;
    set_label("x" + std::to_string(kStarPrice));
}

void obj_comprar_estrellas::visit_fields(FieldVisitor& v) {
    unlock_button_base::visit_fields(v);
    v.visit("cant", cant) && v.visit("unavez", unavez);
}

void obj_comprar_estrellas::on_click() {
    // Set again on each click, so a value the builder put in `cant` never becomes the price. The
    // delay is 60 * 1.25 = 75 frames.
    cant = kStarPrice;
    buy(unavez, core::Currency::Stars, cant, kRoomSpeed * kStarDelaySeconds);
}

// [SECTION] the video ----------------------------------------------------------------------

void obj_comprar_video::on_create() {
    make_button("spr_boton_chico", -1);
    mi_view = 0;
    set_label(core::getTranslate(game(), "gratis", "Free"));
}

void obj_comprar_video::on_click() {
    Game& g = game();
    if (!core::scr_os_is_network_connected(g)) {
        core::getTranslate(g, "necesita_online_c", "Connect to the internet to download the songs",
                           1, ui::kShowBox);
        return;
    }
    auto box = world().create<ui::obj_scr_mensaje>(0, 0);
    box->txt = core::getTranslate(g, "confirm_ver_video_b", "Watch video to unlock?");
    box->soy_yes = 1;
    box->no_grande = 0;
    // The box asks on behalf of this button; its OK comes back as alarm 0, which starts the video.
    box->cual_pregunta = ref();
}

void obj_comprar_video::on_alarm(int index) {
    unlock_button_base::on_alarm(index);
    if (index == kVideoAlarm) core::am_show_rewarded(*this);
}

void obj_comprar_video::on_video_reward() {
    // No purchase stored the flag beforehand; scr_unlock_song does it here, with no delay since no
    // icons are flying.
    scr_unlock_song(*this, cual);
}

// [SECTION] the song reward ----------------------------------------------------------------

void obj_recompensa_cancion::on_create() {
    if (auto s = game().sprites().find("spr_boton_verde")) sprite_index = *s;
    obj_parent_botones::on_create();
    brillar = true;
    activeText()._text = core::getTranslate(game(), "obtener_recompensa", "Get reward");
}

void obj_recompensa_cancion::on_click() {
    auto* card = dynamic_cast<song_card_base*>(cualsigo.get());
    if (!card || unavez == 1) return;
    unavez = 1;
    Game& g = game();
    play(g, "sound_estrella");
    gain(*this, core::Currency::Stars, kSongRewardStars);
    // The button shrinks for a quarter second, about 15 frames, and is then destroyed. The claimed
    // alarm set below needs only one frame, so it fires while the button still exists.
    core::create_animation(
        *this, kRewardShrinkSeconds,
        {"image_yscale", core::undefined, 0, "onComplete", core::TweenScript(core::scr_destroy)});
    // The claim is kept under the card's song, so it outlives this button; `unavez` only guards
    // this instance.
    core::setUserValue(g, reward_key(card->cual), 1);
    alarm[kClaimedAlarm] = 1;
}

void obj_recompensa_cancion::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index != kClaimedAlarm) return;
    // The card is looked up again, as it may have gone since the click.
    if (auto* card = dynamic_cast<song_card_base*>(cualsigo.get())) card->todos_niveles_complet = 2;
}

// [SECTION] unlocking ----------------------------------------------------------------------

void scr_unlock_song(unlock_button_base& button, int song) {
    Game& g = button.game();
    if (song_card_base* card = button.card()) {
        // Folding through an alarm leaves both buttons alive until this function is done; one of
        // them may be the very button it runs for.
        for (Ref<ui::obj_parent_botones>* b : {&card->boton_comprar, &card->boton_video})
            if (b->exists()) (*b)->alarm[kFoldAlarm] = 1;
        card->desbloqueada = 1;
        // The play button has to exist before the event below, which makes the card place its
        // followers again.
        card->botonplay = card->make_play_button();
        card->event_user(kUnlockEvent);
    }
    // From here on no card is needed: the pack is queued and the flag stored even if the card has
    // gone. `descargando` keeps a second run from the same button from queueing the pack twice.
    if (button.descargando == 0) {
        queue_pack_download(g, song);
        button.descargando = 1;
    }
    store_song_unlocked(g, song);
    play(g, "sound_wow");
}

}  // namespace lf::songs
