/*
 * Loads the ranking popup's rows from the game server. The loader, installed as a popup hook,
 * fills the list's header, leaves the list in the shared llamaranking slot and sends the request.
 * The reply callback takes the list out of that slot to fill it, and the error callback empties
 * the slot and closes the popup. The offline, success and error endings each call scr_descargar to
 * match the scr_cargar made at the start.
 */
#include "compete/leaderboard.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "engine/game.h"
#include "social/czoapi_score.h"
#include "social/user_records.h"
#include "songs/song_globals.h"
#include "ui/loading.h"
#include "ui/messages.h"
#include "ui/popup_parts.h"
#include "ui/popup_ranking.h"

namespace lf::compete {

namespace {

bool one_digit(const std::string& text) {
    // The cast matters because isdigit is undefined for a negative char.
    return text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0]));
}

std::int64_t whole_or_zero(const Value& v) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // An unsigned value above the int64 maximum would turn negative if simply converted, so it is
    // capped first.
    if (v.is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(v.get<std::uint64_t>(), kMax));
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_number_float()) return 0;
    const double d = v.get<double>();
    // When int64_within gives no value, the sign picks the end of the range, so a score far too
    // large stays a large one.
    return core::int64_within(d).value_or(d > 0 ? kMax : std::numeric_limits<std::int64_t>::min());
}

// The reply's rows, type-checked member by member; at most the rows asked for.
std::vector<ui::TopPlayerRow> rows_of(Game& game, const Value& reply) {
    std::vector<ui::TopPlayerRow> rows;
    if (!reply.is_array()) return rows;
    for (const Value& r : reply) {
        // The limit counts rows kept, so entries that are not records do not use it up.
        if (rows.size() >= static_cast<size_t>(kLeaderboardRows)) break;
        if (!r.is_object()) continue;
        ui::TopPlayerRow row;
        const Value name = core::member_of(r, "name");
        // A record without a text name keeps its row, with an empty name, so the rows after it do
        // not move up.
        row.username = name.is_string() ? name.get<std::string>() : "";
        row.userScore = whole_or_zero(core::member_of(r, "score"));
        row.id_usuario = whole_or_zero(core::member_of(r, "user_id"));
        row.is_connected = social::isUserConnected(game, row.id_usuario);
        rows.push_back(std::move(row));
    }
    return rows;
}

void fill_header(Game& game, ui::obj_move_view_ranking& list) {
    const songs::SongGlobals& s = songs::globals(game);
    list.remix = s.texto_remix_popup;
    list.band = s.texto_band;
    list.minutos = header_minutes(s.minutos_popup);
    list.segundos = header_seconds(s.segundos_popup);
}

Ref<ui::obj_move_view_ranking> newest_list(World& world) {
    Ref<ui::obj_move_view_ranking> newest;
    // The loop leaves the last list that every() yields, or null when there is none.
    for (auto& list : world.every<ui::obj_move_view_ranking>())
        newest = list;
    return newest;
}

Ref<ui::obj_move_view_ranking> waiting_list(Game& game) {
    core::CzoapiGlobals& api = core::czoapi_globals(game);
    auto list = api.llamaranking.as<ui::obj_move_view_ranking>();
    // Emptying the slot as the list is taken means that one load's list serves one reply.
    api.llamaranking = {};
    return list;
}

}  // namespace

// A song not timed yet shows its "-" as it is.
std::string header_minutes(const std::string& minutos_popup) {
    // "3" becomes "03", and "12" stays as it is.
    return one_digit(minutos_popup) ? "0" + minutos_popup : minutos_popup;
}

std::string header_seconds(const std::string& segundos_popup) {
    return one_digit(segundos_popup) ? "0" + segundos_popup : segundos_popup;
}

void load_leaderboard(ui::obj_ranking_popup& popup) {
    Game& g = popup.game();
    ui::scr_cargar(g, core::getTranslate(g, "cargando_ranking"));
    const Value song = songs::globals(g).numero_cancion;
    // A current song that is not a whole number is asked for as 0.
    popup.cancion = song.is_number_integer() ? song.get<int>() : 0;
    auto list = newest_list(popup.world());
    // The header comes from the song globals, not from the reply, so it can be filled before the
    // request.
    if (list) fill_header(g, *list);
    if (!core::scr_os_is_network_connected(g)) {
        ui::scr_mensaje(g,
                        core::getTranslate(g, "no_conexion",
                                           "You do not have internet, reconnect && try again."),
                        ui::kShowBox);
        ui::scr_descargar(g);
        ui::closePopupRanking(g);
        return;
    }
    // The slot is set before the request, as the reply callback has no other way to the list. The
    // offline path returns earlier and leaves the slot alone.
    core::czoapi_globals(g).llamaranking = list;
    social::czoapi_score_get(popup, popup.cancion, popup.dif, "score", false,
                             scr_callback_score_get, callbackErrorRanking);
}

void scr_callback_score_get(Instance& self, const Value& reply) {
    Game& g = self.game();
    auto list = waiting_list(g);
    // Without a waiting list the reply is ignored, but the overlay below still has to go.
    if (list) {
        const Value own = core::member_of(core::globals(g).userData, "id_usuario");
        list->set_rows(rows_of(g, reply), whole_or_zero(own));
        // The flag is read after set_rows has been given the reply; the box for a song without
        // scores is limited to this room.
        if (!list->listo && g.world().room_name() == "room_dificultad")
            ui::scr_mensaje(g,
                            core::getTranslate(g, "no_punt_aun",
                                               "They still did not upload scores for this song"),
                            ui::kShowBox);
    }
    ui::scr_descargar(g);
}

void callbackErrorRanking(Instance& self, int code, const std::string& title,
                          const std::string& detail) {
    Game& g = self.game();
    core::print(g, 0, "ERROR the leaderboard:", code, title, detail);
    // The failed load gives up its list, so a later reply cannot fill it.
    core::czoapi_globals(g).llamaranking = {};
    ui::scr_mensaje(
        g, core::getTranslate(g, "err_indef_b", "There was an error, try again in a few seconds."),
        ui::kShowBox);
    ui::scr_descargar(g);
    ui::closePopupRanking(g);
}

void register_leaderboard(Game& game) {
    // This is a plain assignment: it replaces a loader set before, and repeating it changes
    // nothing.
    ui::popup_hooks(game).load_leaderboard = load_leaderboard;
}

}  // namespace lf::compete
