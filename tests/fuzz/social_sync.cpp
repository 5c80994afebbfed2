// The player's sync, a public profile and a game-server push, as their decoders receive them:
// any body is applied without an exception, and the records and lists they keep stay JSON
// that can be written out as it is. The input's first line names the decoder ("private",
// "public" or "push"), the rest is the body.
#include <string>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/request.h"
#include "core/request_encoding.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "social/private_sync.h"
#include "social/push_router.h"
#include "social/user_records.h"
#include "tests/fuzz/controller_phone.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

struct Fixture : fuzz::ControllerPhone {
    Fixture() : ControllerPhone("fuzz-social-sync") { core::playerprefs_system_init(phone.game()); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Each input meets the same player: one with an account and no one met yet.
void reset(Game& game) {
    core::CoreGlobals& g = core::globals(game);
    core::setUserDataDefault(game);
    g.userData["id_usuario"] = 5;
    g.dataUsuarios = Value::object();
    g.amigos = Value::object();
    g.usuarios_conectados = Value::object();
    g.userNotifications = Value::array();
    social::social_tables(game) = social::SocialTables{};
    game.state<core::RequestState>().records.clear();
}

void apply(Instance& controller, std::string_view kind, const Value& body) {
    if (kind == "private") social::scr_callback_user_get_private_data(controller, body);
    if (kind == "public") social::serverDataToUser(controller.game(), body);
    if (kind == "push") social::scr_callback_notification_remote(controller, body);
}

// Strict JSON text, as the store and the server are sent it: throws on a broken text.
bool writes_out(const Value& v) {
    try {
        (void)v.dump();
        return true;
    } catch (const Value::exception&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& f = fixture();
    Game& game = f.phone.game();
    const auto [kind, body] = fuzz::first_line(fuzz::text_of(data, size));
    reset(game);
    const Value decoded = core::json_decode_ext(std::string(body));
    const Value content = decoded.contains("content") ? decoded["content"] : Value();
    apply(*f.controller, kind, content);
    const core::CoreGlobals& g = core::globals(game);
    fuzz::require(writes_out(g.userData) && writes_out(g.dataUsuarios), "records write out");
    fuzz::require(writes_out(g.userNotifications), "the notification list writes out");
    fuzz::require(writes_out(social::social_tables(game).desafios), "challenges write out");
    return 0;
}
