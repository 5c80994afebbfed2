// The shared request error handlers, row by row: what the player sees in each room, where the
// game goes, and how many holds of the loading overlay are left.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/czoapi.h"
#include "core/czoapi_transport.h"
#include "core/record_member.h"
#include "online_game.h"
#include "social/request_errors.h"
#include "songs/play_settings.h"
#include "songs/script_commands.h"
#include "ui/loading.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

using Handler = void (*)(Instance&, int, const std::string&, const std::string&);

// One case of a table, filled by position, so the field order matters. The defaults describe the
// plain outcome: the common handler, no box, no toast, one hold released and the room unchanged. A
// row of just a description and a room therefore still checks all of these.
struct Row {
    const char* what;
    const char* room;
    Handler handler = social::scr_callback_error;
    // Runs once the room is entered and marked as synced, just before the holds are taken, so it
    // can override that mark.
    std::function<void(OnlineGame&)> setup = {};
    std::optional<std::string> box = {};    // the message box's text; none: no box
    std::optional<std::string> toast = {};  // the toast's text; none: no toast
    int holds_left = 1;                     // of the two the request's screen took
    std::string room_after = "";            // "": the room stays
};

// Sets the controller's flag directly, so a row can choose between synced and unsynced without
// running a sync.
void set_synced(OnlineGame& g, int synced) {
    core::held_controller<core::obj_czoapi>(g.game())->sistemaIniciadoCorrectamente = synced;
}

int holds(Game& game) {
    auto loader = game.world().first<ui::obj_cargando>();
    return loader ? loader->cantidad_objetos_cargando : 0;
}

// A room that already exists is kept as it is; otherwise one with nothing but a name is added,
// enough to be entered.
void add_room(Game& game, const char* name) {
    if (game.rooms().exists(name)) return;
    RoomDef room;
    room.name = name;
    game.rooms().add(room);
}

// Builds a new game for each row, so rooms, boxes and holds cannot leak from one row to the next.
// A failed ASSERT leaves this function only; the caller's loop goes on with the next row.
void run_row(const Row& row) {
    SCOPED_TRACE(row.what);
    OnlineGame g("", {"network=true"});
    Game& game = g.game();
    for (const char* r : {"room_fixture", "room_online", "room_buscar_amigos", "room_menu"})
        add_room(game, r);
    game.run_frames(5);
    // The play room is reached by starting a song, the other rooms by a plain room change.
    if (std::string(row.room) == "room_cancion")
        ASSERT_FALSE(songs::start_song(game, {"1", "easy"}));
    else
        game.world().room_goto(row.room);
    game.run_frames(3);
    ASSERT_EQ(game.world().room_name(), row.room);
    set_synced(g, 1);
    if (row.setup) row.setup(g);
    // Two holds tell the outcomes apart: 1 left means the handler released its own, 2 means it
    // released none. With one always left, the pending room_online is not reached here; the last
    // test covers that.
    ui::scr_cargar(game, "Loading", true, "room_online");
    ui::scr_cargar(game, "Loading");
    auto caller = g.caller();
    // Called directly with a made-up failure, so no request has to be sent and the outcome depends
    // on the room and the setup alone.
    row.handler(*caller, 500, "Non 2xx status code", "The response status code was NOT 2xx");

    EXPECT_EQ(holds(game), row.holds_left);
    game.run_frames(2);
    // Screens still to be built greet with their under-construction box; the handler's is
    // the other one, in the room the game went to.
    std::optional<std::string> said;
    // Keeps the first box found, but a later one with the expected text replaces it, so the order
    // of boxes does not matter. In a row expecting no box nothing matches, and the first text
    // found makes the comparison fail.
    for (auto& b : game.world().every<ui::obj_scr_mensaje>())
        if (!b.as<ui::obj_mensaje_construccion>() && (!said || b->txt == row.box)) said = b->txt;
    EXPECT_EQ(said, row.box);
    const Toast* toast = game.platform().device().toasts().current();
    EXPECT_EQ(toast ? std::optional<std::string>(toast->text) : std::nullopt, row.toast);
    EXPECT_EQ(game.world().room_name(), row.room_after.empty() ? row.room : row.room_after);
    EXPECT_FALSE(core::czoapi_globals(game).llamaranking);
}

constexpr const char* kNeedsOnline = "Connect to the internet to use this function";

TEST(RequestErrors, TheCommonHandlerDecidesByRoom) {
    // Lives outside the rows because the hook of the play room row writes to it. It takes the
    // hook's argument, so it ends up true only if the hook was called with online true.
    bool told_end_screen = false;
    const Row rows[] = {
        {"a play room: the end screens give up their post, no box", "room_cancion",
         social::scr_callback_error,
         [&](OnlineGame& g) {
             social::request_error_hooks(g.game()).end_screens_post_failed =
                 [&](Game&, bool online) { told_end_screen = online; };
         }},
        {"the duel screen: its builder tells the player, no hold released",
         "room_fixture",
         social::scr_callback_error,
         {},
         "There is a problem with your internet, you will lose for this reason.",
         std::nullopt,
         2},
        {"the duel screen without its builder: nothing, no hold released", "room_fixture",
         social::scr_callback_error,
         [](OnlineGame& g) {
             // The room is the same as in the row above, but its builder is removed before the
             // handler runs, so the message must be missing too.
             if (auto builder = g.game().world().first_named("obj_crea_botones_fixture"))
                 builder->destroy();
         },
         std::nullopt, std::nullopt, 2},
        {"the friend search",
         "room_buscar_amigos",
         social::scr_callback_error,
         {},
         "There was an error, maybe this user does not exist yet, or already has a pending "
         "request from you, DO NOT put 'IDs' in 'username' && vice versa."},
        {"the online screen",
         "room_online",
         social::scr_callback_error,
         {},
         "There was an error, maybe this user does not exist yet, or already has a pending "
         "request from you, DO NOT put 'IDs' in 'username' && vice versa."},
        {"another room, online: nothing shown", "room_menu"},
        {"another room, offline", "room_menu", social::scr_callback_error,
         [](OnlineGame& g) { g.game().platform().device().set_network(false); }, kNeedsOnline},
        {"before any sync: home", "room_menu", social::scr_callback_error,
         [](OnlineGame& g) { set_synced(g, 0); }, std::nullopt, std::nullopt, 1, "room_inicio"},
        {"a tournament song: nothing at all", "room_menu", social::scr_callback_error,
         [](OnlineGame& g) {
             // Being unsynced alone would send the game home, as the row above shows. Setting both
             // proves that the tournament is decided first: the room and both holds stay.
             set_synced(g, 0);
             songs::play_settings(g.game()).jugando_torneo = 1;
         },
         std::nullopt, std::nullopt, 2},
    };
    for (const Row& row : rows)
        run_row(row);
    EXPECT_TRUE(told_end_screen);
}

// Each of these handlers releases one hold. The profile one also goes home, with a text that
// depends on the network; the other two stay in the room.
TEST(RequestErrors, TheOtherHandlers) {
    const Row rows[] = {
        {"a public profile, online: home",
         "room_menu",
         social::scr_callback_error_info,
         {},
         "There was an error, try again in a few seconds.",
         std::nullopt,
         1,
         "room_inicio"},
        {"a public profile, offline: home", "room_menu", social::scr_callback_error_info,
         [](OnlineGame& g) { g.game().platform().device().set_network(false); },
         "You do not have internet, reconnect and try again.", std::nullopt, 1, "room_inicio"},
        {"the quiet one with a toast",
         "room_menu",
         social::scr_callback_error_simple,
         {},
         std::nullopt,
         "There was a mistake"},
        {"the silent one", "room_menu", social::scr_callback_error_sin_mensaje},
    };
    for (const Row& row : rows)
        run_row(row);
}

// Releasing the overlay's last hold in an unsynced room must not take it to its pending room.
TEST(RequestErrors, TheReleaseCancelsTheOverlaysPendingRoom) {
    OnlineGame g("", {"network=true"});
    Game& game = g.game();
    add_room(game, "room_menu");
    // The overlay's pending room has to exist, or staying in room_menu would prove nothing.
    add_room(game, "room_online");
    game.run_frames(5);
    game.world().room_goto("room_menu");
    game.step();
    set_synced(g, 1);
    // A single hold this time, so the handler's release is the last one, the moment when the
    // overlay would go to its pending room.
    ui::scr_cargar(game, "Loading", true, "room_online");
    social::scr_callback_error(*g.caller(), -2, "Connection error", "");
    // Gives a room change that was not cancelled the frames it needs to happen.
    game.run_frames(3);
    EXPECT_EQ(holds(game), 0);
    EXPECT_EQ(game.world().room_name(), "room_menu");
}

}  // namespace
}  // namespace lf::test
