/*
 * Fetches the pack index, merges it into the local store and brings the home room up to date with
 * the result. One refresh runs at a time: its callbacks and caller wait in DlcRefreshState until
 * the reply ends it through finish_ok or finish_error. The merge checks the index as a whole
 * first, then entry by entry, and keeps the installed version apart from the one on offer. The
 * room callbacks then set the flags that the download buttons read, rebuild the catalogue and, on
 * success, queue the first packs.
 */
#include "songs/dlc_index.h"

// Index of this file
// [SECTION] the request and its pending callbacks
// [SECTION] the merge
// [SECTION] the home room's callbacks

#include <chrono>
#include <cmath>
#include <vector>

#include "core/core_globals.h"
#include "core/dates.h"
#include "core/hooks.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/files/secured_map.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/chart_loader.h"
#include "songs/dlc.h"
#include "songs/song_state.h"
#include "ui/back_controller.h"

namespace lf::songs {

namespace {

constexpr int kShowBox = 3, kShowToast = 2;
constexpr size_t kAutoDownloads = 3;
constexpr size_t kMaxPacks = 10000;
constexpr size_t kMaxPackNameSize = 19;           // "musica" + nine digits + "_dlc"
constexpr size_t kQuotedName = 40;                // what a log line shows of a refused name
constexpr double kMaxVersion = 9007199254740992;  // 2^53: every whole double below is exact
constexpr size_t kMaxLabelSize = 200;
constexpr double kMaxMinutes = 600;

DlcRefreshState& refresh_state(Game& game) {
    return game.state<DlcRefreshState>();
}

// The pending refresh ends: its callbacks are taken and cleared, and one of them runs.
void finish_error(Game& game, int code, const std::string& title, const std::string& detail) {
    DlcRefreshState& s = refresh_state(game);
    DlcError err = std::move(s._dlc_find_updates_callback_error);
    Ref<Instance> caller = s.caller;
    // The state is cleared before the callback runs, so a callback that asks for a new refresh is
    // not turned away with -2. The callback and the caller are taken out first because this line
    // drops both.
    s = {};
    run_callback(err, caller, caller, code, title, detail);
}

void finish_ok(Game& game) {
    DlcRefreshState& s = refresh_state(game);
    DlcOk ok = std::move(s._dlc_find_updates_callback_ok);
    Ref<Instance> caller = s.caller;
    // As in finish_error, `pending` must be false again before the callback runs.
    s = {};
    run_callback(ok, caller, caller);
}

}  // namespace

// [SECTION] the request and its pending callbacks -------------------------------------------

int64_t dlc_update_descriptors(Instance& caller, DlcOk ok, DlcError err) {
    Game& game = caller.game();
    DlcRefreshState& s = refresh_state(game);
    // Only the new caller hears of the refusal; the stored callbacks are not touched.
    if (s.pending) {
        // The pending refresh keeps its callbacks (and the loader hold its caller opened).
        core::print(game, 1, "dlc: a song list refresh is already running");
        run_callback(err, caller.ref(), caller.ref(), -2, "Unable to download",
                     "dlc_find_updates ERROR: There is already a current download in progress. "
                     "Wait until it finish");
        return core::kNoRequest;
    }
    // The state is filled before the request is sent, so that a reply finds its callbacks however
    // early it comes.
    s.pending = true;
    s._dlc_find_updates_callback_ok = std::move(ok);
    s._dlc_find_updates_callback_error = std::move(err);
    s.caller = caller.ref();
    const std::string url = dlc_state(game).entry_point + "dlc.json";
    return core::request_send(
        caller, "GET", url, Value::array(),
        [](Instance& self, const Value& index) {
            Game& g = self.game();
            const std::string problem = dlc_merge_index(g, index);
            // This one problem gets its own message, asking the player to update the game; the
            // other problems are logged and reported as an unreadable list.
            if (problem == "version") {
                finish_error(g, -1, "OLD engine version",
                             "The engine version is old. Please update your game");
            } else if (!problem.empty()) {
                core::print(g, 2, "dlc: the pack index was refused (" + problem + ")");
                finish_error(g, -1, "Unable to download", "The song list could not be read");
            } else {
                finish_ok(g);
            }
        },
        [](Instance& self, int code, const std::string& title, const std::string& detail) {
            finish_error(self.game(), code, title, detail);
        });
}

// [SECTION] the merge ----------------------------------------------------------------------

namespace {

// A pack name of at most nine digits: the name becomes a folder, so nothing else passes.
bool pack_name(const std::string& name) {
    return valid_pack_name(name) && name.size() <= kMaxPackNameSize;
}

core::DateTime now_date() {
    using namespace std::chrono;
    return core::date_from_unix(
        duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// A remote version is a whole number from 1.
std::optional<int64_t> remote_version(const Value& descriptor) {
    // In the index "version" is the version on offer, while in the local store the same key holds
    // the installed one; the merge stores this value as "remote_version".
    const Value v = core::member_of(descriptor, "version");
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The range test is negated so that a value that is not a number fails too, and the upper
    // bound keeps the cast below in range. 2.0 passes as 2; 0 and 2.5 are refused.
    if (!(d >= 1 && d <= kMaxVersion) || d != std::floor(d)) return std::nullopt;
    return static_cast<int64_t>(d);
}

// Both ends count as inside: for 0 to 59, the values 0 and 59 pass, while 60 and 12.5 do not.
bool whole_in(const Value& v, double low, double high) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return d >= low && d <= high && d == std::floor(d);
}

// Whether a known member of a remote descriptor has its type; unknown members are kept as
// they are and never read.
bool member_fits(const std::string& key, const Value& v) {
    // size() counts bytes, so an accented letter in UTF-8 takes up more than one of the 200.
    if (key == "label") return v.is_string() && v.get<std::string>().size() <= kMaxLabelSize;
    if (key == "minutos") return whole_in(v, 0, kMaxMinutes);
    if (key == "segundos") return whole_in(v, 0, 59);
    if (key == "type") return whole_in(v, 0, 2);
    return true;
}

// A member that does not fit is left out and logged, but the rest of the entry is kept. The caller
// has already made sure that the descriptor is an object.
Value checked_descriptor(Game& game, const std::string& name, const Value& descriptor) {
    Value out = Value::object();
    for (const auto& [key, v] : descriptor.items()) {
        if (member_fits(key, v)) {
            out[key] = v;
            continue;
        }
        core::print(game, 2,
                    "dlc: index entry " + name + ": member " + key + " skipped (" +
                        json_dump(v).substr(0, kQuotedName) + ")");
    }
    return out;
}

// Reference scores are "N": [score of the 100th place, best score], both numbers from 0.
Value checked_scores(Game& game, const Value& scores) {
    Value out = Value::object();
    for (const auto& [key, pair] : scores.items()) {
        // "12": [500, 900] is kept; "12": [500] and "12": [-1, 900] are skipped. The order of the
        // two scores is not checked.
        const bool fits = whole_song_number(Value(key)) && pair.is_array() && pair.size() == 2 &&
                          whole_in(pair[0], 0, kMaxVersion) && whole_in(pair[1], 0, kMaxVersion);
        if (fits)
            out[key] = pair;
        else
            core::print(
                game, 2,
                "dlc: reference scores of " + json_dump(key.substr(0, kQuotedName)) + " skipped");
    }
    return out;
}

void keep_reference_scores(Game& game, const Value& index) {
    const Value scores = core::member_of(index, "puntajes");
    // Scores are written only while the player's preferences hold none, so those of a later index
    // do not replace them.
    if (scores.is_null() || core::playerprefs_has(game, "top_puntajes")) return;
    if (!scores.is_object()) {
        core::print(game, 2, "dlc: the index's reference scores are no map; skipped");
        return;
    }
    core::playerprefs_set(game, "top_puntajes", json_dump(checked_scores(game, scores)));
}

}  // namespace

// Every check that refuses the whole index comes before the first write, so a refused index leaves
// the store, the scores and the song order as they were.
std::string dlc_merge_index(Game& game, const Value& index) {
    if (!index.is_object()) return "not a map";
    const Value version = core::member_of(index, "version");
    if (!version.is_number() || version != 1) return "version";
    const Value remote = core::member_of(index, "dlc");
    if (!remote.is_object()) return "dlc is not a map";
    if (remote.size() > kMaxPacks) return "too many packs";
    DlcState& s = dlc_state(game);
    // is_object is tested first because looking up "dlc" is valid only on a map. A store of the
    // wrong shape is replaced by an empty one, after which the `dlc` map can be relied on.
    if (!s._dlc_json.is_object() || !s._dlc_json["dlc"].is_object())
        s._dlc_json = Value{{"version", 1}, {"dlc", Value::object()}};
    keep_reference_scores(game, index);
    merge_index_song_order(game, index);
    s._dlc_json["updated_at"] = now_date();  // before taking `local`: a new member moves it
    Value& local = s._dlc_json["dlc"];
    // The names are collected first, since erasing inside the loop would invalidate its iterator.
    // Packs that were never installed are dropped and come back below if the index still offers
    // them; installed packs stay even when the index no longer lists them.
    std::vector<std::string> never_installed;
    for (const auto& [name, descriptor] : local.items())
        if (!dlc_is_installed(descriptor)) never_installed.push_back(name);
    for (const std::string& name : never_installed)
        local.erase(name);
    for (const auto& [name, descriptor] : remote.items()) {
        const auto v = remote_version(descriptor);
        // A bad entry costs only itself: the loop goes on, and an installed pack of that name
        // keeps its old local descriptor.
        if (!pack_name(name) || !descriptor.is_object() || !v) {
            core::print(game, 2,
                        "dlc: index entry " + json_dump(name.substr(0, kQuotedName)) +
                            " skipped (bad name or version)");
            continue;
        }
        // The installed version is read before the entry is replaced. With 2 installed and 3 in
        // the index, the new entry has version 2 and remote_version 3, so it is installed but not
        // current; a new pack gets version 0.
        const Value installed =
            local.contains(name) ? core::member_of(local[name], "version") : Value(0);
        Value merged = checked_descriptor(game, name, descriptor);
        // These three members are set after the copy, so they replace whatever the index holds
        // under the same keys. Without this the offered version would pass for the installed one.
        merged["version"] = installed.is_number() ? installed : Value(0);
        merged["name"] = name;
        merged["remote_version"] = *v;
        local[name] = std::move(merged);
    }
    dlc_save_store(game);
    return "";
}

// [SECTION] the home room's callbacks -------------------------------------------------------

namespace {

// The first three songs of the order download by themselves when their pack is not installed.
void queue_first_packs(Game& game) {
    auto back = ui::back_state(game).back;
    if (!back) return;
    // The loop works on a copy, so it does not depend on the controller's array staying the same
    // while packs are queued.
    const std::vector<std::string> order = back->ordenamiento_array;
    for (size_t i = 0; i < order.size() && i < kAutoDownloads; ++i) {
        // An entry that is no song number is passed over but still uses up one of the three
        // places.
        if (const auto song = whole_song_number(Value(order[i]))) queue_pack_download(game, *song);
    }
}

void build_song_of_the_day(Game& game) {
    // The refresh can also be started from a download button in another room, so the room is
    // checked here.
    if (game.world().room_name() != "room_inicio") return;
    if (auto& build = ui::back_state(game).hooks.build_song_of_the_day)
        build(game);
    else
        core::print(game, 1, "obj_crea_cancion_random: not available in this build");
}

}  // namespace

void scr_callback_dlc_update_descriptors(Instance& self) {
    Game& game = self.game();
    // The download button reads this flag from the controller: with 1 a press goes on to the
    // download, otherwise it starts a refresh.
    self.set_field("canciones_actualizadas", 1);
    if (self.get_field("nuevas_canciones").value_or(0) == 1) {
        // The flag is cleared as the message is shown, so the next refresh stays quiet unless it
        // is set again.
        self.set_field("nuevas_canciones", 0);
        const bool duel = core::globals(game).duel.instaplay == 1;
        if (duel)
            core::getTranslate(game, "no_tienes_esa_canc_b", Value(), 1, kShowBox);
        else
            core::getTranslate(game, "nuevas_canc_disp",
                               "There are new songs available to download!", 1, kShowBox);
    }
    rebuild_catalogue(game);
    // A button copies the state of the song list into `puedo` when it is created, so buttons that
    // already exist have to be told that the list is now fresh.
    for (const Ref<Instance>& r : game.world().every<Instance>())
        if (r && std::string_view(r->object_name()) == "obj_descargar_cancion")
            r->set_field("puedo", 1);
    queue_first_packs(game);
    build_song_of_the_day(game);
    calcularCancionesCompletadas(game);
    if (auto& release = core::hooks(game).scr_descargar) release(game);
}

void scr_callback_error_canciones(Instance& self, int code, const std::string& title,
                                  const std::string&) {
    Game& game = self.game();
    core::print(game, 2, "dlc: the song list refresh failed:", code, title);
    // The room decides what the player sees; in a room not named here the failure is only logged.
    const std::string room = game.world().room_name();
    if (room == "room_inicio") {
        core::getTranslate(game, "err_descarg_list",
                           "There was an error when downloading the song list, connect to the "
                           "internet or you can only play the songs and local modes",
                           1, kShowBox);
    } else if (room == "room_menu") {
        core::getTranslate(game, "err_descarg_canc", Value(), 1, kShowBox);
    } else if (room == "room_online") {
        // The online room is left for the home room, and the message then depends on whether the
        // device has a network: a short toast to try again, or a box asking for a connection.
        game.world().room_goto("room_inicio");
        if (game.platform().device().network())
            core::getTranslate(game, "err_descarg_canc_b",
                               "Could not download the song, check again in a few seconds", 1,
                               kShowToast);
        else
            core::getTranslate(game, "necesita_online_c",
                               "Connect to the internet to download the songs", 1, kShowBox);
    }
    core::globals(game).duel.instaplay = 0;
    // With the flag back at 0, the next press on a download button tries the refresh again.
    self.set_field("canciones_actualizadas", 0);
    rebuild_catalogue(game);
    build_song_of_the_day(game);
    if (auto& release = core::hooks(game).scr_descargar) release(game);
}

// The controller is passed as the caller, so it is also the instance that both callbacks run as
// and whose fields they set.
void refresh_pack_index(Instance& controller) {
    dlc_update_descriptors(controller, scr_callback_dlc_update_descriptors,
                           scr_callback_error_canciones);
}

}  // namespace lf::songs
