/*
 * Applies the reply of the user/private request to the social tables and lets the open room know.
 * The version check comes before any table is touched; then the player's record, tournaments,
 * friends and challenges are filled from the reply's user map, the connected users from their own
 * member, and triggerUserEvents closes. Each way out of the reply callback releases one loading
 * hold, so the asker opens one first. The start-up sync shares that callback but has its own error
 * callback, which takes the player offline.
 */
#include "social/private_sync.h"

#include <charconv>
#include <vector>

#include "core/controllers.h"
#include "core/czoapi.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/account.h"
#include "social/czoapi_user.h"
#include "social/request_errors.h"
#include "social/sync_steps.h"
#include "social/user_records.h"
#include "ui/loading.h"

namespace lf::social {

namespace {

constexpr const char* kGameEngineVersion = "3";

std::optional<double> number_of(const std::string& text) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be a number: "3" passes, while "3b" stops early and gives nothing.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string text_of(const Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<int64_t>());
    if (v.is_number()) return v.dump();
    return "";
}

constexpr const char* kSyncErrorKey = "error_obtener_informacion";
constexpr const char* kSyncErrorText = "There was an error getting the user's information.";

void show_sync_error(Game& game) {
    core::getTranslate(game, kSyncErrorKey, kSyncErrorText, 1, 3);
}

}  // namespace

SyncState& sync_state(Game& game) {
    return game.state<SyncState>();
}

bool checkGameVersion(Game& game, const Value& engine_version) {
    const std::string server = text_of(engine_version);
    // Numbers compare as numbers ("10" is newer than "3"); other texts as texts.
    auto ours = number_of(kGameEngineVersion), theirs = number_of(server);
    // Ours is 3: a server 10 or "3.1" is newer, 3 is not. "3b" is no number, so the texts are
    // compared, and "3" < "3b" makes it newer.
    const bool newer = ours && theirs ? *theirs > *ours : std::string(kGameEngineVersion) < server;
    if (!newer) return true;
    const std::string question = core::getTranslate(
        game, "version_vieja",
        "Do you have an old version of the game, to play online you have to update, do you "
        "want to update now?");
    sync_state(game).go_to_google_play = game.platform().device().dialogs().ask_question(question);
    return false;
}

// Every live instance of an object of later screens, by its name.
std::vector<Ref<Instance>> named(World& w, const char* name) {
    std::vector<Ref<Instance>> out;
    for (const Ref<Instance>& inst : w.every<Instance>())
        if (inst && std::string(inst->object_name()) == name) out.push_back(inst);
    return out;
}

void tell_room(Game& game) {
    World& w = game.world();
    const std::string room = w.room_name();
    if (room == "room_intro") continueToInicio(game);
    if (room == "room_estadisticas")
        for (auto& popup : named(w, "obj_info_usuario"))
            popup->event_user(kProfileRefreshEvent);
    // The requests row is told first, because the lower rows read its count when they choose their
    // height.
    if (room == "room_online")
        for (const char* builder : {"obj_crea_botones_aceptar_amigos", "obj_muestra_amigos",
                                    "obj_crea_botones_ultimos_conectados"})
            for (auto& inst : named(w, builder))
                inst->event_user(2);
    // The duel fixture sets itself up again from the current challenge in the next frame.
    for (auto& fixture : named(w, "obj_crea_botones_fixture"))
        fixture->alarm[0] = 1;
}

void triggerUserEvents(Instance& self) {
    Game& game = self.game();
    if (auto czoapi = core::held_controller<core::obj_czoapi>(game);
        czoapi && !czoapi->sistemaIniciadoCorrectamente)
        czoapi->sistemaIniciadoCorrectamente = 1;
    setUserOnline(game, true);
    // The tables are filled by now, so the rows and popups told here read the new data. The
    // player's own profile is filled this way, through the popup's refresh event, not by a
    // callback of its own.
    tell_room(game);
    if (!game.world().first_named("obj_info_usuario")) self.event_user(2);
    ui::scr_descargar(game);
}

void scr_callback_user_get_private_data(Instance& self, const Value& reply) {
    Game& game = self.game();
    const Value version = core::member_of(reply, "engine_version");
    if (version.is_null())
        core::print(game, 2, "The sync reply has no engine_version; applied as it is");
    // A reply without a version is let through. On a refusal the hold is released here because
    // triggerUserEvents, which otherwise does it, is not reached.
    if (!version.is_null() && !checkGameVersion(game, version)) {
        ui::scr_descargar(game);
        game.world().room_goto("room_inicio");
        return;
    }
    const Value user = core::member_of(reply, "user");
    if (user.is_object()) {
        serverDataToUser(game, user);
        updateUserTournamentValues(game, user);
        processFriends(game, user);
        processChallenges(game, user);
    } else {
        core::print(game, 2, "The sync reply has no map 'user'; the player's tables are kept");
    }
    // Runs even without a user map, so the connected users are processed while the player's tables
    // keep their old contents.
    processConnectedUsers(game, core::member_of(reply, "connected"));
    triggerUserEvents(self);
}

void scr_callback_error_getPrivateData(Instance& self, int code, const std::string& title,
                                       const std::string&) {
    Game& game = self.game();
    core::print(game, 2, "user/private failed:", code, title);
    setUserOnline(game, false);
    // This call may set off a room change, so the test for a pending one has to follow it.
    continueToInicio(game);
    // The title room's loader goes with the room change, and a loader opened for the text
    // would hold every button back with nothing left to release it: the box waits for the
    // next room.
    if (game.world().room_change_pending())
        box_in_next_room(game, core::getTranslate(game, kSyncErrorKey, kSyncErrorText));
    else
        show_sync_error(game);
}

void register_private_sync_hooks(Game& game) {
    // Lets code in core start the sync through a stored function, without including the social
    // headers. The hook must be set before it is first called.
    core::hooks(game).start_private_sync = [](Instance& caller) {
        czoapi_user_get_private_data(caller, scr_callback_user_get_private_data,
                                     scr_callback_error_getPrivateData);
    };
}

}  // namespace lf::social
