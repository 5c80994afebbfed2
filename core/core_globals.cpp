/*
 * Lets scripts read the core's globals by name. A name is tried as a member of the player record,
 * then as the whole record, then in a fixed table of getters that each read one field of the state
 * globals() returns. The answer is handed back by value, so a script cannot change a global
 * through it.
 */
#include "core/core_globals.h"

#include <functional>
#include <map>

#include "engine/game.h"

namespace lf::core {

CoreGlobals& globals(Game& game) {
    return game.state<CoreGlobals>();
}

namespace {

using Getter = std::function<Value(const CoreGlobals&)>;

// A field of CoreGlobals outside this table and the player record has no name for scripts. Fields
// that are already a Value go out as they stand, so cantidad_vidas reads null until it is loaded.
const std::map<std::string, Getter, std::less<>>& getters() {
    // Read-only table of code, not state: the same for every game.
    static const std::map<std::string, Getter, std::less<>> table = {
        {"loading", [](const CoreGlobals& g) { return Value(g.loading); }},
        {"googleLoginActive", [](const CoreGlobals& g) { return Value(g.googleLoginActive); }},
        {"isLogged", [](const CoreGlobals& g) { return Value(g.isLogged); }},
        {"testing", [](const CoreGlobals& g) { return Value(g.testing); }},
        {"user_ts", [](const CoreGlobals& g) { return Value(g.user_ts); }},
        {"sonido", [](const CoreGlobals& g) { return g.sonido; }},
        {"volumen", [](const CoreGlobals& g) { return Value(g.volumen); }},
        {"tipo_debug", [](const CoreGlobals& g) { return Value(g.tipo_debug); }},
        {"musicafondo", [](const CoreGlobals& g) { return Value(g.musicafondo); }},
        {"keysToSyncString", [](const CoreGlobals& g) { return Value(g.keysToSyncString); }},
        {"cantidad_videos", [](const CoreGlobals& g) { return g.cantidad_videos; }},
        {"userNotificationsUnread", [](const CoreGlobals& g) { return g.userNotificationsUnread; }},
        {"friendsNotificationsUnread",
         [](const CoreGlobals& g) { return g.friendsNotificationsUnread; }},
        {"dificultad_string", [](const CoreGlobals& g) { return Value(g.duel.dificultad_string); }},
        {"dificultad_numero", [](const CoreGlobals& g) { return Value(g.duel.dificultad_numero); }},
        {"record", [](const CoreGlobals& g) { return Value(g.record); }},
        {"crear_user_custom",
         [](const CoreGlobals& g) { return Value(g.updateServer.crear_user_custom); }},
        {"cantidad_vidas", [](const CoreGlobals& g) { return g.cantidad_vidas; }},
        {"puede_perder", [](const CoreGlobals& g) { return g.puede_perder; }},
    };
    return table;
}

}  // namespace

// Tells two kinds of nothing apart: nullopt for an unknown name, a null Value for a known name
// with no value yet or a record member that is absent.
std::optional<Value> global_value(Game& game, const std::string& name) {
    const CoreGlobals& g = globals(game);
    constexpr std::string_view kRecord = "userData.";
    if (name.starts_with(kRecord)) {
        const std::string member = name.substr(kRecord.size());
        // Checked before the read because a const object must not be indexed with an absent key.
        // Only one level is looked up: "userData.a.b" asks for a single member named "a.b".
        if (!g.userData.is_object() || !g.userData.contains(member)) return Value();
        return g.userData[member];
    }
    if (name == "userData") return g.userData;
    const auto& table = getters();
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second(g);
}

}  // namespace lf::core
