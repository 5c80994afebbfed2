/*
 * Answers start-up's questions about the player's account from the userData record and carries out
 * the login and room changes that follow. Start-up reaches most of these functions through the
 * Hooks table, so register_startup_hooks has to run before they are called that way.
 */
#include "social/account.h"

#include <cstdio>
#include <ctime>

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "core/user_controller.h"
#include "core/user_data.h"
#include "engine/game.h"

namespace lf::social {

// A token that is absent, empty or not text counts as no account.
bool have_user(Game& game) {
    const Value token = core::member_of(core::globals(game).userData, "api_token");
    return token.is_string() && !token.get<std::string>().empty();
}

std::string generateRandomName(Game& game) {
    // The seeded draw spans all six digits, so games started in the same second draw apart; the
    // clock's second keeps apart games that share a seed.
    const long long seconds = static_cast<long long>(std::time(nullptr));
    // With seconds ending in 123 and a draw of 950000 the sum is 1073000; the remainder 73000
    // prints as "User073000".
    const long long number = (seconds % 1000 * 1000 + game.rng().irandom(0, 999999)) % 1000000;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%06lld", number);
    return std::string("User") + digits;
}

void loginWithoutGoogle(Instance& controller) {
    Game& game = controller.game();
    core::playerprefs_set(game, "is_user_logged_before", false);
    // Another kind of instance skips these flags but still gets the user event below.
    if (auto* c = dynamic_cast<core::obj_userController*>(&controller)) {
        c->logging = false;
        c->isUserLoggedBefore = false;
    }
    core::globals(game).isLogged = false;
    controller.event_user(0);
    if (auto& release = core::hooks(game).scr_descargar) release(game);
}

// Outside room_intro nothing happens, so a late call can't pull the player out of another room. A
// session count of 0 leads to the tutorial, 1 to room_inicio.
void continueToInicio(Game& game) {
    World& w = game.world();
    if (w.room_name() != "room_intro") return;
    const Value count = core::member_of(core::globals(game).userData, "cantidad_sesiones");
    w.room_goto(core::number_or_zero(count) < 1 ? "room_tutorial" : "room_inicio");
}

void set_gcm_token(Game& game, const Value& token) {
    core::setUserValue(game, "_gcm_token", token);
}

void setUserOnline(Game& game, bool flag) {
    core::globals(game).userData["is_connected"] = flag;
}

void register_startup_hooks(Game& game) {
    core::Hooks& h = core::hooks(game);
    h.have_user = have_user;
    h.generateRandomName = generateRandomName;
    h.loginWithoutGoogle = loginWithoutGoogle;
    h.continueToInicio = continueToInicio;
    h.set_gcm_token = set_gcm_token;
}

}  // namespace lf::social
