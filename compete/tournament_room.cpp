/*
 * Asks the server for the running and the finished tournaments in two independent requests and
 * turns each reply into cards. The replies may arrive in either order, so the loader's
 * running_cards and place_finished settle the layout after each list. Both kinds of card share
 * copy_common and copy_rows for their fields and standings. Registration connects the cards'
 * actions to their buttons, song start and standings, and adds the room that holds the loader.
 */
#include "compete/tournament_room.h"

#include <algorithm>
#include <climits>

#include "compete/tournament_buttons.h"
#include "compete/tournament_card.h"
#include "compete/tournament_entry.h"
#include "compete/tournament_scroller.h"
#include "compete/tournament_standings.h"
#include "compete/tournament_values.h"
#include "core/draw_text.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "social/czoapi_score.h"
#include "ui/bar_layout.h"
#include "ui/loading.h"
#include "ui/menu_backdrop.h"
#include "ui/messages.h"
#include "ui/move_view.h"

namespace lf::compete {

namespace {

constexpr int kLoadEvent = 2;
constexpr std::size_t kMaxRows = 100;
constexpr double kHeaderY = 150;

// Strings pass unchanged and integers become decimal text. A float gives text only if int64_within
// yields an integer for it; null, booleans, lists and objects give an empty string.
std::string text_of(const Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_float())
        if (auto whole = core::int64_within(v.get<double>())) return std::to_string(*whole);
    return "";
}

// The result points into the reply and is valid only while the reply lives. It is null when the
// reply is no object, the key is absent or its value is no array.
const Value* list_of(const Value& reply, const char* key) {
    if (!reply.is_object()) return nullptr;
    auto it = reply.find(key);
    return it != reply.end() && it->is_array() ? &*it : nullptr;
}

// The members both lists read.
void copy_common(Game& g, obj_torneo& card, const Value& item) {
    card.id_torneo = text_of(core::member_of(item, "id"));
    card.tipo = core::member_of(item, "type");
    // A missing score becomes 0, the value for not having scored, while a missing rank stays
    // absent so that it cannot pass for a place.
    card.mi_score = whole_member(item, "score").value_or(0);
    card.mi_posicion = whole_member(item, "rank");
    // A song number beyond int is no song; cut to int it would name another one.
    const long long song = whole_member(item, "song").value_or(-1);
    // With a 32-bit int, 4294967303 would be cut to 7; here it becomes -1, the same as a missing
    // song.
    card.num_cancion = song >= INT_MIN && song <= INT_MAX ? static_cast<int>(song) : -1;
    const Value name = core::member_of(item, "name");
    card.nombre = shown_name(g, name.is_string() ? name.get<std::string>() : "");
}

// Appends, so it must run once per card. The vectors are parallel: index i names the same player
// in each. Finished cards fill only name, id and score and leave the other five empty. A reply
// without an entries array leaves them all empty.
void copy_rows(obj_torneo& card, const Value& item, bool running) {
    const Value entries = core::member_of(item, "entries");
    if (!entries.is_array()) return;
    for (std::size_t i = 0; i < entries.size() && i < kMaxRows; ++i) {
        const Value& e = entries[i];
        card.user_nombre.push_back(text_of(core::member_of(e, "username")));
        card.user_id.push_back(text_of(core::member_of(e, "user_id")));
        card.user_score.push_back(text_of(core::member_of(e, "score")));
        if (!running) continue;
        card.user_win1.push_back(text_of(core::member_of(e, "win_1")));
        card.user_win2.push_back(text_of(core::member_of(e, "win_2")));
        card.user_win3.push_back(text_of(core::member_of(e, "win_3")));
        card.user_rank.push_back(text_of(core::member_of(e, "rank")));
        card.user_total_torneos.push_back(text_of(core::member_of(e, "total")));
    }
}

// Two slots are reserved even when fewer tournaments run. With the loader at y 190, zero to two
// running cards put the finished list at 750, and five put it at 1590.
double finished_top(const obj_crea_botones_torneos& loader) {
    return loader.y + kCardPitch * std::max(2, loader.running_cards);
}

// The finished cards follow the running ones, whichever list came first.
void place_finished(obj_crea_botones_torneos& loader) {
    int n = 0;
    for (const auto& ref : loader.world().every<obj_torneo>()) {
        obj_torneo* card = ref.get();
        // The finished flag alone does not tell the lists apart, because a running card whose end
        // has passed carries it too. In this code only make_finished_card sets recompensa, so its
        // presence marks a card of the finished list.
        if (!card || card->torneo_finalizado != 1 || card->recompensa == std::nullopt) continue;
        // The shift is measured from the card's present height, so a card already in its slot
        // moves by 0 and the function can be run again at will.
        const double dy = finished_top(loader) + kCardPitch * n++ - card->y;
        card->y += dy;
        // The buttons are instances with their own y, so they must be shifted along with the card.
        for (Ref<Instance>* b : {&card->boton, &card->boton_recompensa})
            if (Instance* button = b->get()) button->y += dy;
    }
}

// The index is the card's slot: with the loader at y 190, index 3 stands at 190 + 3 * 280 = 1030.
void make_running_card(obj_crea_botones_torneos& loader, const Value& item, double now, int index) {
    Game& g = loader.game();
    auto ref =
        loader.world().create<obj_torneo>(loader.x, loader.y + kCardPitch * index, loader.depth);
    obj_torneo& card = *ref;
    copy_common(g, card, item);
    const auto ending = whole_member(item, "ending_at");
    // The comparison is strict, so a tournament ending exactly now is not yet marked finished.
    if (ending && now > static_cast<double>(*ending)) card.torneo_finalizado = 1;
    card.cant_usuarios = whole_member(item, "entries_count").value_or(0);
    card.precio_entrada = whole_member(item, "cost").value_or(0);
    card.premio_1 = whole_member(item, "prize_1");
    card.premio_2 = whole_member(item, "prize_2");
    card.premio_3 = whole_member(item, "prize_3");
    // Without a place the rows are not copied and num_participantes stays 0, which makes the
    // standings draw their header alone.
    if (card.mi_posicion) {
        copy_rows(card, item, true);
        card.num_participantes = static_cast<long long>(card.user_nombre.size());
    }
    card.compre_entrada =
        core::getUserValue(g, registered_key(g, card.id_torneo), 0) == Value(1) ? 1 : 0;
    const CountdownStart start = countdown_for(static_cast<double>(ending.value_or(0)) - now);
    card.countdown = start.countdown;
    // The reminder is a distance in seconds, so adding it to the game clock works even though that
    // clock and the server's have different origins.
    if (start.reminder_in) card.fecha_notificacion = g.clock().now() + *start.reminder_in;
    card.load_song();
    // Comes after the countdown and the song fields are filled, because this event starts the tick
    // that uses them.
    card.event_user(kLoadEvent);
}

void make_finished_card(obj_crea_botones_torneos& loader, const Value& item) {
    Game& g = loader.game();
    // A new card starts in the first finished slot; place_finished must follow to move it to its
    // own.
    auto ref = loader.world().create<obj_torneo>(loader.x, finished_top(loader), loader.depth);
    obj_torneo& card = *ref;
    card.torneo_finalizado = 1;
    card.compre_entrada = 1;
    copy_common(g, card, item);
    card.num_participantes = whole_member(item, "entries_count").value_or(0);
    copy_rows(card, item, false);
    const Value claimed = core::getUserValue(g, claimed_key(g, card.id_torneo), 0);
    // A stored null or 0 counts as unclaimed; other values count as claimed.
    card.recompensa = claimed.is_null() || claimed == Value(0) ? 1 : 0;
    const long long place = card.mi_posicion.value_or(0);
    // Place 2 reads prize_2. A fourth place, or no place at all, leaves the key null and the prize
    // 0.
    const char* prize = place == 1   ? "prize_1"
                        : place == 2 ? "prize_2"
                        : place == 3 ? "prize_3"
                                     : nullptr;
    card.premio = prize ? whole_member(item, prize).value_or(0) : 0;
    card.titulo = tournament_song_title(g, card.num_cancion);
    // Starts the tick directly instead of through the load event, so a finished card does not load
    // its song.
    card.alarm[1] = 1;
}

}  // namespace

void obj_crea_botones_torneos::on_create() {
    Game& g = game();
    if (!core::scr_os_is_network_connected(g)) {
        ui::showToast(g, core::getTranslate(g, "conect_para_jugar",
                                            "Connect to the internet to play online"));
        world().room_goto("room_inicio");
        // Leaves before the loading box is shown and the requests are sent.
        return;
    }
    ui::scr_cargar(g, core::getTranslate(g, "cargan_torneos", "Loading Tournaments"));
    social::czoapi_tournament_get_active(
        *this, [](Instance& self, const Value& r) { scr_callback_tournament_get_active(self, r); },
        [](Instance& self, int, const std::string&, const std::string&) {
            scr_callback_error_torneos(self);
        });
    social::czoapi_tournament_get_history(
        *this, Value(1),
        [](Instance& self, const Value& r) { scr_callback_tournament_get_history(self, r); },
        [](Instance& self, int, const std::string&, const std::string&) {
            scr_callback_error_torneos(self);
        });
}

void scr_callback_tournament_get_active(Instance& self, const Value& reply) {
    auto* loader = dynamic_cast<obj_crea_botones_torneos*>(&self);
    Game& g = self.game();
    if (const Value* data = loader ? list_of(reply, "data") : nullptr) {
        // The end times are compared with the time sent in the same reply, so a wrong device clock
        // does not change which cards count as ended.
        const double now = static_cast<double>(whole_member(reply, "actual_date").value_or(0));
        int n = 0;
        for (const auto& item : *data) {
            if (n >= static_cast<int>(kMaxListed)) break;
            // Items that are not objects take no number, so they leave no gap between cards.
            if (item.is_object()) make_running_card(*loader, item, now, n++);
        }
        // Must be set before place_finished, which reads it through finished_top. Finished cards
        // that arrived first move down here if more than two tournaments run.
        loader->running_cards = n;
        place_finished(*loader);
        if (scr_check_notificaciones(g, "chequear").value_or(0) > 0)
            self.world().with<obj_historial_torneos>(
                [](obj_historial_torneos& h) { h.circulo_rojo = 1; });
    }
    // Stands outside the check so that a reply without a usable list also ends the loading
    // display.
    ui::scr_descargar(g);
}

void scr_callback_tournament_get_history(Instance& self, const Value& reply) {
    auto* loader = dynamic_cast<obj_crea_botones_torneos*>(&self);
    Game& g = self.game();
    if (const Value* data = loader ? list_of(reply, "data") : nullptr) {
        std::size_t n = 0;
        for (const auto& item : *data) {
            if (n >= kMaxListed) break;
            if (!item.is_object()) continue;
            make_finished_card(*loader, item);
            ++n;
            // Runs after each card because a new one is created on top of the first slot; the
            // cards placed earlier stay where they are.
            place_finished(*loader);
        }
        // Receiving the finished list clears the pending count that lights the red dot in the
        // other callback.
        if (scr_check_notificaciones(g, "chequear").value_or(0) != 0)
            core::setUserValue(g, pending_prizes_key(g), 0);
    }
    ui::scr_descargar(g);
}

void scr_callback_error_torneos(Instance& self) {
    Game& g = self.game();
    ui::scr_descargar(g);
    ui::scr_mensaje(
        g, core::getTranslate(g, "err_indef_b", "There was an error, try again in a few seconds."),
        ui::kShowBox);
}

void obj_menu_torneos::on_create() {
    Game& g = game();
    // Anything stored other than 0 suppresses the welcome, and the 1 written below makes later
    // visits end here.
    if (core::getUserValue(g, kWelcomeShownKey, 0) != Value(0)) return;
    ui::scr_mensaje(g, core::getTranslate(g, "bienve_secc_torneos"), ui::kShowBox);
    core::setUserValue(g, kWelcomeShownKey, 1);
}

void obj_menu_torneos::on_draw() {
    core::scr_draw_text(
        *this, core::getTranslate(game(), "torneos", "Tourneys"),
        {.colour = kWhite, .font = 0, .halign = 1, .valign = 1, .xscale = 0.8, .yscale = 0.8});
}

void register_tournament_room(Game& game) {
    CardActions& actions = card_actions(game);
    actions.make_button = [](obj_torneo& card, CardButton kind, double bx, double by) {
        return make_card_button(card, kind, bx, by);
    };
    actions.start_song = start_tournament_song;
    actions.open_standings = open_standings;
    // The actions above are assigned on each call, but the room is added only once.
    if (game.rooms().exists("room_torneos")) return;
    RoomDef room;
    room.name = "room_torneos";
    room.views_enabled = true;
    room.views[0].visible = true;
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    room.instances.push_back(place<ui::obj_move_view>(0, 0));
    room.instances.push_back(place<obj_mouseytorneos>(0, 0));
    room.instances.push_back(place<obj_menu_torneos>(kCanvasWidth / 2.0, kHeaderY));
    room.instances.push_back(place<obj_torneos_volver>(70, kHeaderY));
    room.instances.push_back(place<obj_historial_torneos>(290, kHeaderY));
    room.instances.push_back(place<obj_crea_botones_torneos>(kLoaderX, kLoaderY));
    ui::add_bars(room);
    room.creation_code = ui::set_menu_backdrop;
    game.rooms().add(room);
}

}  // namespace lf::compete
