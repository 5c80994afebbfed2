/*
 * Keeps duel scores in the user values as linked keys and posts the first of them again on
 * request. Storing, clearing and reading work on the same lists of ids, so the way entries are
 * added, searched and cut out must stay in step. A resend notes the score in flight in the game's
 * PendingResend record, and both callbacks find it there. A success or a 4xx refusal removes the
 * entries and runs the click again, which takes the next score; another error keeps the entries
 * and goes to the home room.
 */
#include "compete/duel_pending.h"

#include <algorithm>
#include <cmath>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "social/czoapi_challenge.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::compete {

namespace {

constexpr int kLeastScore = 2;
constexpr int kClickEvent = 10;
// Eighteen digits at most stay below the int64 maximum of about 9.22e18.
constexpr std::size_t kIdDigits = 18;

bool is_id(const std::string& s) {
    // The empty text is refused by name, because all_of is true for an empty range.
    return !s.empty() && s.size() <= kIdDigits &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A duel or confrontation id as stored: whole numbers only, so that a stored text cannot
// break the lists apart.
std::string id_text(const Value& id) {
    if (id.is_number_integer()) return std::to_string(id.get<int64_t>());
    if (id.is_number_float()) {
        const double d = id.get<double>();
        // Below 1e15 a double still holds each whole number exactly, and NaN fails the first
        // comparison. 12.0 becomes "12", while 12.5 gives "".
        if (d >= 0 && d < 1e15 && std::floor(d) == d)
            return std::to_string(static_cast<int64_t>(d));
    }
    if (id.is_string() && is_id(id.get<std::string>())) return id.get<std::string>();
    return "";
}

std::string stored_text(Game& game, const std::string& key) {
    const Value v = core::getUserValue(game, key, "");
    // A stored value of another type reads as an empty list.
    return v.is_string() ? v.get<std::string>() : "";
}

std::string confrontations_key(const std::string& duel) {
    return std::string(kPendingScoresKey) + "_" + duel;
}

std::string score_key(const std::string& duel, const std::string& confrontation) {
    return confrontations_key(duel) + "_" + confrontation;
}

// The value goes from the loaded user record and from the device's preferences, since a copy left
// in either would outlive the deletion.
void forget(Game& game, const std::string& key) {
    Value& record = core::globals(game).userData;
    if (record.is_object()) record.erase(key);
    core::playerprefs_delete(game, key);
}

// "12_34_" with the entry `id` once more at its end, unless it is listed already.
std::string with_entry(const std::string& list, const std::string& id) {
    const std::string entry = id + "_";
    // Matching the separators finds whole ids only: 12 is not found in "112_34_", although its
    // digits are there.
    if (list.starts_with(entry) || list.find("_" + entry) != std::string::npos) return list;
    return list + entry;
}

// The list without its first `id` entry.
std::string without_entry(const std::string& list, const std::string& id) {
    const std::string entry = id + "_";
    if (list.starts_with(entry)) return list.substr(entry.size());
    const auto at = list.find("_" + entry);
    if (at == std::string::npos) return list;
    // The "_" before the entry stays, as it ends the previous id. For 34 in "12_34_56_" the match
    // is at 2, so "12_" and "56_" are joined to "12_56_".
    return list.substr(0, at + 1) + list.substr(at + 1 + entry.size());
}

std::string first_entry(const std::string& list) {
    // Without a "_" the whole text is returned, and an empty list gives "".
    return list.substr(0, list.find('_'));
}

std::string without_blanks(std::string s) {
    // A blank left beside an id would make is_id refuse it and the duel be dropped.
    std::erase_if(s, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    return s;
}

int stored_score(Game& game, const std::string& key) {
    const Value v = core::getUserValue(game, key, 0);
    const double d = v.is_number() ? v.get<double>() : 0;
    // The upper bound keeps the cast within int, and the fraction is cut: 87.9 reads as 87.
    // Negative, infinite or huge values count as 0.
    return std::isfinite(d) && d > 0 && d < 1e9 ? static_cast<int>(d) : 0;
}

void drop_duel(Game& game, const std::string& duel) {
    const std::string list = stored_text(game, kPendingScoresKey);
    core::setUserValue(game, kPendingScoresKey, without_entry(list, duel));
}

// The entries of the score just answered go; when every sent duel has answered, the click
// runs again for the next one.
void answered(Instance& self) {
    Game& g = self.game();
    PendingResend& r = pending_resend(g);
    // A reply with nothing in flight changes nothing, so a repeated one cannot remove further
    // entries.
    if (!r.sending) return;
    const PendingScore done = *r.sending;
    forget(g, confrontations_key(done.duel));
    forget(g, score_key(done.duel, done.confrontation));
    if (++r.actual < r.pendientes) return;
    drop_duel(g, done.duel);
    // The flight record is cleared before the click runs, because that click may fill it with the
    // next score; clearing it afterwards would lose that one.
    r.sending.reset();
    r.actual = 0;
    ui::scr_descargar(g);
    self.event_user(kClickEvent);
}

}  // namespace

PendingResend& pending_resend(Game& game) {
    return game.state<PendingResend>();
}

void store_pending_score(Game& game, const Value& duel, const Value& confrontation, int score) {
    const std::string d = id_text(duel), f = id_text(confrontation);
    // Both ids are checked before anything is written, so no half entry is left in the lists.
    if (d.empty() || f.empty()) {
        core::print(game, 2, "A duel score without whole duel and confrontation ids is not kept");
        return;
    }
    core::setUserValue(game, kPendingScoresKey,
                       with_entry(without_blanks(stored_text(game, kPendingScoresKey)), d));
    const std::string fk = confrontations_key(d);
    core::setUserValue(game, fk, with_entry(stored_text(game, fk), f));
    // This is written for a listed confrontation too, so a later score replaces the earlier one.
    core::setUserValue(game, score_key(d, f), score);
}

void clear_pending_score(Game& game, const Value& duel, const Value& confrontation) {
    const std::string d = id_text(duel), f = id_text(confrontation);
    if (d.empty() || f.empty()) return;
    const std::string fk = confrontations_key(d);
    const std::string list = stored_text(game, fk);
    if (list.empty()) return;
    forget(game, score_key(d, f));
    const std::string rest = without_entry(list, f);
    // Other confrontations keep the duel listed: "34_56_" without 34 leaves "56_", and only an
    // empty rest takes the duel out.
    if (!rest.empty()) {
        core::setUserValue(game, fk, rest);
        return;
    }
    forget(game, fk);
    drop_duel(game, d);
}

std::optional<PendingScore> first_pending_score(Game& game) {
    const std::string raw = stored_text(game, kPendingScoresKey);
    std::string list = without_blanks(raw);
    if (list != raw) core::setUserValue(game, kPendingScoresKey, list);
    // Each pass returns a score or makes the list shorter, so the loop ends.
    while (!list.empty()) {
        const std::string duel = first_entry(list);
        const std::string confrontation = first_entry(stored_text(game, confrontations_key(duel)));
        if (is_id(duel) && is_id(confrontation))
            return PendingScore{duel, confrontation,
                                stored_score(game, score_key(duel, confrontation))};
        // Nothing to send for this duel: it would hold every later click.
        core::print(game, 2, "A pending duel without a confrontation is dropped:", duel);
        forget(game, confrontations_key(duel));
        const std::string rest = without_entry(list, duel);
        list = rest == list ? "" : rest;  // a list without "_" holds nothing to send
        // The shortened list is saved on each pass, so a dropped duel does not come back at the
        // next click.
        core::setUserValue(game, kPendingScoresKey, list);
    }
    return std::nullopt;
}

bool resend_first_pending_score(Instance& reload) {
    Game& g = reload.game();
    std::optional<PendingScore> next = first_pending_score(g);
    if (!next) return false;
    ui::scr_cargar(g, core::getTranslate(g, "envi_punt_aguarde",
                                         "Wait a moment, sending pending previous scores."));
    PendingResend& r = pending_resend(g);
    r.actual = 0;
    r.pendientes = 1;
    // The score is noted before the request goes out, since answered() ignores a reply when
    // nothing is in flight.
    r.sending = *next;
    // Only the confrontation id is sent; the duel id serves to clear the lists afterwards. A
    // stored 0 goes out as 2, and 87 goes out unchanged.
    social::czoapi_confrontation_send_score(
        reload, Value(next->confrontation), std::max(next->score, kLeastScore),
        scr_callback_confrontation_send_score_pendientes, scr_callback_error_pendientes);
    return true;
}

void scr_callback_confrontation_send_score_pendientes(Instance& self, const Value&) {
    answered(self);
}

// A refusal (the duel is over, or the score is already in) never goes through later either.
void scr_callback_error_pendientes(Instance& self, int code, const std::string& title,
                                   const std::string&) {
    Game& g = self.game();
    // A 404 drops the score, while a 500 or a code below 400 leaves it stored for a later click.
    if (code >= 400 && code < 500) {
        core::print(g, 2, "The server refused a pending duel score; it is dropped:", code, title);
        answered(self);
        return;
    }
    // Only the flight record is cleared here. The click is not run again, as it would pick the
    // same score and could fail over and over.
    pending_resend(g).sending.reset();
    ui::scr_descargar(g);
    ui::scr_mensaje(g,
                    core::getTranslate(g, "err_no_online",
                                       "There is a problem with your internet, try again in "
                                       "a few seconds"),
                    ui::kShowBox);
    g.world().room_goto("room_inicio");
}

}  // namespace lf::compete
