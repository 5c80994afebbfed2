/*
 * Keeps one record per user and is where server user maps become such records. serverDataToUser
 * picks the record, the player's own in userData or another user's in dataUsuarios, fills it from
 * the map and lets the caller's override have the last word. The member readers turn missing or
 * mistyped members into an empty optional, 0 or an empty text, so a malformed reply cannot stop
 * the build.
 */
#include "social/user_records.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "social/czoapi_user.h"
#include "ui/loading.h"

namespace lf::social {

namespace {

// Anything but a boolean or a number, null included, counts as false.
bool flag(const Value& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) return v.get<double>() != 0;
    return false;
}

constexpr std::size_t kNameBytes = 128;  // far above any name a player can type

std::string key_of(int64_t id) {
    return std::to_string(id);
}

void write_duels(Value& r, const Value& map) {
    // With total 8 and wins 6 the record gets 2 lost duels and a winrate of 75. A total of 0 gives
    // winrate 0 instead of a division by zero.
    const double total = number_member(map, "total"), wins = number_member(map, "wins");
    r["duelos_jugados"] = total;
    r["duelos_ganados"] = wins;
    r["duelos_perdidos"] = total - wins;
    r["winrate"] = total > 0 ? wins / total * 100.0 : 0.0;
}

void write_tournaments(Value& r, const Value& map) {
    const Value t = core::member_of(map, "tournaments");
    for (const char* k : {"win_1", "win_2", "win_3", "total"})
        r[k] = number_member(t, k);
}

void apply_override(Value& r, const Value& override_) {
    if (!override_.is_object()) return;
    // Presence decides, not the value, so an override of false or null still replaces the computed
    // one. Other keys are ignored.
    for (const char* k : {"es_amigo", "is_connected", "solicitud_recibida", "userImage"})
        if (override_.contains(k)) r[k] = override_[k];
}

}  // namespace

SocialTables& social_tables(Game& game) {
    return game.state<SocialTables>();
}

std::optional<int64_t> whole_member(const Value& map, const char* name) {
    return user_id_from(core::member_of(map, name));
}

double number_member(const Value& map, const char* name) {
    const Value v = core::member_of(map, name);
    if (v.is_number()) return v.get<double>();
    // A number sent as a text of digits is accepted too.
    if (auto n = user_id_from(v)) return static_cast<double>(*n);
    return 0;
}

std::string text_member(const Value& map, const char* name) {
    const Value v = core::member_of(map, name);
    return v.is_string() ? v.get<std::string>() : "";
}

std::string cut_text(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
    // character starts. In "añb" a limit of 2 falls inside the two-byte ñ, and the result is "a".
    // Reading text[end] is in range because the text is longer than the limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::optional<int64_t> own_id(Game& game) {
    return whole_member(core::globals(game).userData, "id_usuario");
}

bool userExists(Game& game, int64_t id) {
    // An unknown own id is an empty optional and equals no id, so the lookup then rests on
    // dataUsuarios alone.
    return own_id(game) == id || core::globals(game).dataUsuarios.contains(key_of(id));
}

Value getUserData(Game& game, int64_t id) {
    if (own_id(game) == id) return core::globals(game).userData;
    return core::member_of(core::globals(game).dataUsuarios, key_of(id));
}

bool isUserConnected(Game& game, int64_t id) {
    return flag(core::member_of(getUserData(game, id), "is_connected"));
}

Value getDefaultValue(const Value& record, const std::string& name, const Value& def) {
    // The default stands in for an absent key only; a key that holds null returns null.
    return record.is_object() && record.contains(name) ? record[name] : def;
}

Value serverDataToUser(Game& game, const Value& map, const Value& override_) {
    const auto id = whole_member(map, "id");
    if (!id) {
        core::print(game, 2, "A user map without a whole-number id was skipped");
        return Value();
    }
    core::CoreGlobals& g = core::globals(game);
    const bool me = own_id(game) == *id;
    // This is a reference into the stored data, so the writes below change the shared record; for
    // a new user the index creates the entry.
    Value& r = me ? g.userData : g.dataUsuarios[key_of(*id)];
    if (!r.is_object()) r = Value::object();
    const Value before = r;
    r["id_usuario"] = *id;
    r["soy_yo"] = me ? Value(1) : Value(false);  // the loader marks the player with 1
    // Every card draws the name each frame: a huge one would hold up the screen.
    r["username"] = cut_text(text_member(map, "username"), kNameBytes);
    r["es_amigo"] = me ? false : g.amigos.contains(key_of(*id));
    write_duels(r, map);
    r["solicitud_enviada"] = me ? false : flag(core::member_of(map, "has_friend_request_from_me"));
    // The map is not consulted for this member: the earlier value stays unless the override brings
    // a new one.
    r["solicitud_recibida"] = getDefaultValue(before, "solicitud_recibida", 0);
    // The player's own count comes from the stored user values, not from the server's map.
    r["canciones_completadas"] = me ? core::getUserValue(game, "canciones_completadas", 0)
                                    : Value(number_member(map, "canciones_completadas"));
    // Another user's picture is cleared on each update unless the override passes one; the
    // player's own is left alone.
    if (!me) r["userImage"] = Value();
    r["is_connected"] = me || g.usuarios_conectados.contains(key_of(*id));
    write_tournaments(r, map);
    // This has to follow the computed members, or they would overwrite the override.
    apply_override(r, override_);
    return r;
}

void scr_callback_user_get_public_data(Instance& self, const Value& reply) {
    Game& game = self.game();
    // The release comes before the popup check, so the hold also ends when the popup has been
    // closed in the meantime.
    ui::scr_descargar(game);
    if (!game.world().first_named("obj_info_usuario")) return;
    serverDataToUser(game, reply);
}

}  // namespace lf::social
