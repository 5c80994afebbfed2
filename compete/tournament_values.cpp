/*
 * Builds the storage keys of a player's tournament values and reads whole numbers out of stored
 * data. Each key ends in the text from user_id_text, so two accounts never share a value, and
 * before an id exists the key ends in a bare underscore. The pending-prize counter is read through
 * whole_member, so a number and a text of digits count alike.
 */
#include "compete/tournament_values.h"

#include <charconv>
#include <climits>

#include "core/record_member.h"
#include "core/request_encoding.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"

namespace lf::compete {

std::string user_id_text(Game& game) {
    const Value id = core::getUserValue(game, "id_usuario");
    return id.is_null() ? "" : core::value_text(id);
}

std::string registered_key(Game& game, const std::string& tournament) {
    return tournament + "_registrado_" + user_id_text(game);
}

std::string claimed_key(Game& game, const std::string& tournament) {
    return "notificacion_leida_" + tournament + "_" + user_id_text(game);
}

std::string pending_prizes_key(Game& game) {
    return "recompensa_diamantes_torneos_" + user_id_text(game);
}

std::optional<long long> scr_check_notificaciones(Game& game, const std::string& operation) {
    const std::string key = pending_prizes_key(game);
    // Wrapped in a one-member record because whole_member reads members; a stored value it cannot
    // read counts as 0.
    const long long count =
        whole_member(Value{{"n", core::getUserValue(game, key, 0)}}, "n").value_or(0);
    if (operation == "chequear") return count;
    if (operation != "sumar" && operation != "restar") return std::nullopt;
    const long long changed = count + (operation == "sumar" ? 1 : -1);
    core::setUserValue(game, key, changed);
    return changed;
}

std::optional<long long> whole_member(const Value& record, const std::string& key) {
    const Value v = core::member_of(record, key);
    // Must come before the integer test, which also accepts unsigned values: one above LLONG_MAX
    // would turn negative in the conversion.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > LLONG_MAX) return std::nullopt;
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_float()) return core::int64_within(v.get<double>());
    if (!v.is_string()) return std::nullopt;
    const std::string& text = v.get_ref<const std::string&>();
    long long n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be digits after an optional minus: "12" gives 12, "12a" and "" give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::string shown_place(long long place) {
    return std::to_string(place);
}

std::string shown_name(Game& game, const std::string& name) {
    if (core::IDIOMA(game) != "es") return name;
    if (name == "HOUR") return "HORA";
    if (name == "DAILY") return "DIARIO";
    if (name == "WEEKLY") return "SEMANAL";
    return name;
}

}  // namespace lf::compete
