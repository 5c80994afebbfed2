/*
 * Draws a song once, when its maker is created, and builds the card later, on a user event. The
 * hook registered here creates the caption and the maker if room_inicio has no maker yet, then
 * sends that event; with a maker present it sends only the event. The song therefore stays the
 * same as long as the maker lives.
 */
#include "songs/song_list_daily.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/catalogue.h"
#include "songs/song_state.h"
#include "ui/back_controller.h"

namespace lf::songs {

namespace {

// Under the daily reward panel; the home room scrolls down to it.
constexpr double kCaptionX = 180, kCaptionY = 775;
constexpr double kCardLeft = 16;
constexpr double kCaptionRise = 20;

// Gives 0 without the sprite, which leaves the card at the bare margin.
double card_half_width(Game& game, bool height) {
    auto s = game.sprites().find("spr_boton1");
    const SpriteInfo* info = s ? game.sprites().get(*s) : nullptr;
    if (!info) return 0;
    return height ? info->height / 2.0 : info->width / 2.0;
}

void build_in_home(Game& game) {
    World& w = game.world();
    if (w.room_name() != "room_inicio") return;
    auto maker = w.first<obj_crea_cancion_random>();
    if (!maker) {
        w.create<obj_canc_recomendada>(kCaptionX, kCaptionY, 0);
        maker = w.create<obj_crea_cancion_random>(kCaptionX, kCaptionY, 0);
    }
    maker->event_user(kBuildDailyCardEvent);
}

}  // namespace

void obj_canc_recomendada::on_draw() {
    core::scr_draw_text(*this, core::getTranslate(game(), "cancion_gratuita_del_dia"),
                        {.x = x,
                         .y = y - kCaptionRise,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.55,
                         .yscale = 0.55});
}

void obj_crea_cancion_random::on_create() {
    Game& g = game();
    canciones_cantidad_gratuitas = static_cast<int>(
        core::number_or_zero(core::getConfigValue(g, "canciones_cantidad_gratuitas")));
    const int count = cantidad_canciones(g);
    std::vector<int> installed;
    for (int n = 0; n <= count; ++n)
        if (song_music_installed(g, n)) installed.push_back(n);
    // top is the last valid index, so three installed songs draw from 0 to 2. Draws can repeat a
    // song, so some installed songs may never be tried.
    const auto drawn = draw_song_of_the_day(
        installed, count, [&g](int top) { return static_cast<int>(g.rng().irandom(top)); },
        [&g](int song) { return cancionEstaBloqueada(g, song) == 1; });
    // With -1, on_user_event returns without building a card.
    cancion = drawn.value_or(-1);
}

void obj_crea_cancion_random::on_user_event(int index) {
    // Once card is set a repeated event does nothing, so running the hook again adds no second
    // card.
    if (index != kBuildDailyCardEvent || cancion < 0 || card) return;
    Game& g = game();
    // Half the sprite's size is added to each coordinate: at 300 px wide, x is 16 + 150 = 166. The
    // song number also serves as the slot.
    card = scr_crea_boton1(g, cancion, cancion, kCardLeft + card_half_width(g, false),
                           y + card_half_width(g, true), card_texts(g), 0, true);
    card->with_texts = false;
}

void obj_crea_cancion_random::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("canciones_cantidad_gratuitas", canciones_cantidad_gratuitas) &&
        v.visit("cancion", cancion);
}

void register_song_of_the_day(Game& game) {
    ui::back_state(game).hooks.build_song_of_the_day = build_in_home;
}

}  // namespace lf::songs
