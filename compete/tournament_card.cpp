/*
 * Drives one tournament card from loading to its end: the load event reads the song and arms a
 * tick, and the first tick picks the button and lets drawing begin. Later ticks come once a second
 * while the countdown has an end, and their result can fold the button or put Reload in its place.
 * Creating buttons, starting the song and opening the standings go through the hooks in
 * CardActions, shared by the game's cards, so this code does not depend on the button types.
 */
#include "compete/tournament_card.h"

#include "compete/tournament_values.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"

namespace lf::compete {

namespace {

constexpr int kTickAlarm = 1, kStartAlarm = 2;
// Other objects raise these by number, so a change here must be made in tournament_buttons.cpp as
// well.
constexpr int kLoadEvent = 2, kStandingsEvent = 3;
constexpr double kFirstTickFrames = 3;
constexpr double kButtonSpot = 0.82;
constexpr int kOpenFrame = 0, kGreyFrame = 1, kEndedFrame = 2;

// The button base's fold (its alarm 9): it shrinks away and is removed.
void fold_away(Ref<Instance>& button) {
    if (Instance* b = button.get()) b->alarm[9] = 1;
}

// The text leaves a gap for the figure of the stars a claim gives; the figure goes in it.
std::string stars_line(const std::string& text) {
    // Three spaces mark the gap: "Win   stars" becomes "Win 2 stars", and a text without a gap
    // gets the figure at its end. The 2 is written out here and must follow kPrizeStars in
    // tournament_buttons.cpp.
    const std::size_t gap = text.find("   ");
    if (gap == std::string::npos) return text + " 2";
    const std::size_t end = text.find_first_not_of(' ', gap);
    return text.substr(0, gap) + " 2 " + (end == std::string::npos ? "" : text.substr(end));
}

}  // namespace

CardActions& card_actions(Game& game) {
    return game.state<CardActions>();
}

Ref<Instance> obj_torneo::make(CardButton kind, double bx, double by) {
    const auto& make_button = card_actions(game()).make_button;
    // An unset hook gives an empty reference, and the card simply has no button.
    if (!make_button) return {};
    // boton_tipo describes the button kept in boton. A claim is kept in boton_recompensa instead,
    // so it leaves the kind unchanged.
    if (kind != CardButton::claim) boton_tipo = kind;
    return make_button(*this, kind, bx, by);
}

std::string tournament_song_title(Game& game, int song) {
    const auto& titles = songs::globals(game).txt;
    // The song number is the index into the title list; a negative number or one past the end gets
    // a row of dashes.
    if (song < 0 || static_cast<std::size_t>(song) >= titles.size()) return "----------";
    return titles[static_cast<std::size_t>(song)];
}

void obj_torneo::on_create() {
    if (auto spr = game().sprites().find("spr_torneo_tarjeta")) sprite_index = *spr;
    // Stops the sprite's animation, because its frames stand for states of the card.
    image_speed = 0;
}

double obj_torneo::button_x() const {
    return x + 0.5 * sprite_width();
}

// The button sits at 82 percent of the card's height: on a card 250 high it is 205 below y.
double obj_torneo::button_y() const {
    return y + kButtonSpot * sprite_height();
}

// May be called again for the same card: the Play button does so when a download ends, since the
// installed state and the music can have changed.
void obj_torneo::load_song() {
    const songs::SongData data = songs::scr_cargar_datos_cancion(game(), num_cancion);
    instalado = data.instalado;
    descriptor = data.descriptor;
    soundfile_musica = data.music;
    titulo = tournament_song_title(game(), num_cancion);
}

void obj_torneo::on_user_event(int index) {
    if (index == kLoadEvent) {
        load_song();
        // Delays the first tick by three frames; until it runs the card has no button and draws
        // nothing.
        alarm[kTickAlarm] = kFirstTickFrames;
    }
    if (index == kStandingsEvent && card_actions(game()).open_standings)
        card_actions(game()).open_standings(*this);
}

void obj_torneo::on_alarm(int index) {
    if (index == kStartAlarm && card_actions(game()).start_song)
        card_actions(game()).start_song(*this);
    if (index != kTickAlarm) return;
    // Runs even for a finished tournament, which still needs its Claim or View positions button,
    // so it comes before the return below.
    if (datos_cargados == 0) first_tick();
    // Returning without setting the alarm again is what stops the ticking.
    if (torneo_finalizado == 1) return;
    if (countdown.fin_segundos) {
        // Set before count(), because end_on_screen disarms this alarm; the other order would
        // restart the ticks after the end.
        alarm[kTickAlarm] = kFrameRate;
        count();
    }
    // Taken after count() so that the text shows the time just counted. With no end set it is
    // still worked out, but no further tick follows.
    tiempo_restante = countdown_text(countdown);
}

void obj_torneo::on_step() {
    Game& g = game();
    // The shortcut that shortens the countdown needs both the testing flag and an attached
    // hardware keyboard.
    if (!core::globals(g).testing || !g.platform().device().hardware_keyboard_attached()) return;
    if (g.input().key_pressed(key::of_char('z'))) shorten(countdown);
}

// The card's one button, decided once.
void obj_torneo::first_tick() {
    datos_cargados = 1;
    // While results are being calculated the card gets no button.
    if (calculando()) return;
    // A score of 0 stands for not having played. With a score the card offers Claim if recompensa
    // is 1 and View positions otherwise; without one it offers Play while the tournament is open
    // and nothing once it has finished.
    if (mi_score != 0) {
        if (recompensa == 1)
            boton_recompensa = make(CardButton::claim, button_x(), button_y());
        else
            boton = make(CardButton::view_positions, button_x(), button_y());
    } else if (torneo_finalizado == 0) {
        boton = make(CardButton::play, button_x(), button_y());
    }
}

void obj_torneo::count() {
    switch (tick(countdown)) {
        case TickResult::kNowCalculating:
            // Play makes no sense once results are being calculated, but a View positions button
            // stays.
            if (boton_tipo != CardButton::view_positions) fold_away(boton);
            break;
        case TickResult::kEnded:
            end_on_screen();
            break;
        default:
            break;
    }
}

void obj_torneo::end_on_screen() {
    alarm[kTickAlarm] = -1;
    image_index = kEndedFrame;
    // The old button is folded before make, since boton is then overwritten; the other order would
    // fold the new Reload button.
    fold_away(boton);
    // Reload goes in the middle of the card, not at the usual button spot.
    boton = make(CardButton::reload, x + 0.5 * sprite_width(), y + 0.5 * sprite_height());
}

// [SECTION] drawing -------------------------------------------------------------------------

void obj_torneo::text(const std::string& s, double dx, double dy, double scale, int halign) {
    core::scr_draw_text(*this, s,
                        {.x = x + dx,
                         .y = y + dy,
                         .colour = kWhite,
                         .font = 0,
                         .halign = halign,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale});
}

void obj_torneo::on_draw() {
    if (datos_cargados == 0) return;
    // Grey is worked out at each draw and image_index is left alone, so an ended card keeps its
    // own frame number.
    const bool grey = calculando() || torneo_finalizado == 1;
    const int frame = grey ? kGreyFrame : static_cast<int>(image_index);
    if (auto* r = &game().platform().video())
        r->draw_sprite_ext(
            {sprite_index, static_cast<double>(frame), x, y, 1, 1, 0, kWhite, image_alpha});
    Game& g = game();
    text(core::getTranslate(g, "torneo"), 50, 30, 0.8);
    if (frame != kGreyFrame) draw_open();
    if (calculando())
        text(core::getTranslate(g, "proximos_min_calib") + tiempo_restante.value_or(""), 30, 220,
             0.46);
    if (torneo_finalizado == 1) draw_finished();
}

void obj_torneo::draw_open() {
    Game& g = game();
    core::scr_draw_text(*this, stars_line(core::getTranslate(g, "por_jugar_ganas")),
                        {.x = x + 32,
                         .y = y + 145,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.46,
                         .yscale = 0.46,
                         .width = 150,
                         .sep = 40});
    if (tiempo_restante)
        text(core::getTranslate(g, "finaliza_en") + *tiempo_restante, 322, 32, 0.46, 2);
    else
        text("-", 240, 35, 0.5);
    // Podium order, left to right: second, first, third, with the first prize in the middle at
    // 250.
    const std::optional<long long> prizes[] = {premio_2, premio_1, premio_3};
    const double px[] = {190, 250, 310};
    const auto diamond = g.sprites().find("spr_diamante");
    for (int i = 0; i < 3; ++i) {
        if (!prizes[i]) {
            // The dash for a missing third prize is moved 10 to the left, from 310 to 300.
            text("-", px[i] - (i == 2 ? 10 : 0), 135, 0.809, 1);
            continue;
        }
        if (diamond)
            g.platform().video().draw_sprite_ext(
                {*diamond, 0, x + px[i], y + 133, 0.55, 0.55, 0, kWhite, image_alpha});
        text(std::to_string(*prizes[i]), px[i], 160, 0.4, 1);
    }
    if (descargando == 1) {
        text(core::getTranslate(g, "descargando"), 20, 80, 0.43);
        text(std::to_string(porcentaje), 20, 100, 0.46);
    } else {
        text(core::getTranslate(g, "enganchado") + std::to_string(num_cancion), 20, 80, 0.43);
        text(titulo, 20, 100, 0.46);
    }
}

void obj_torneo::draw_finished() {
    Game& g = game();
    text(core::getTranslate(g, "finalizado"), 230, 32, 0.46);
    text(core::getTranslate(g, "enganchado") + std::to_string(num_cancion), 20, 60, 0.43);
    text(titulo, 20, 80, 0.46);
    text(core::getTranslate(g, "puesto"), 120, 110, 0.5);
    if (mi_posicion) {
        text(shown_place(*mi_posicion), 120, 140, 0.95);
        // The medal's frames count from 0, so place 1 uses frame 0 and place 3 frame 2; place 4
        // and beyond show just the number.
        if (*mi_posicion >= 1 && *mi_posicion <= 3)
            if (auto medal = g.sprites().find("spr_medalla_torneo"))
                g.platform().video().draw_sprite_ext({*medal, static_cast<double>(*mi_posicion - 1),
                                                      x + 13, y + 85, 1, 1, 0, kWhite,
                                                      image_alpha});
    } else {
        text("-", 90, 120, 0.46);
    }
    text(core::getTranslate(g, "puntaje"), 210, 110, 0.5);
    // As in first_tick, 0 means no score, so a dash is drawn instead of a zero.
    text(mi_score != 0 ? std::to_string(mi_score) : "-", 220, 140, 0.8);
}

}  // namespace lf::compete
