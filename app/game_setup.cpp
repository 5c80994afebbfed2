/*
 * Wires the core, social, songs, ui and compete subsystems into one Game. setup_game prepares the
 * core, installs the hooks, registers the rooms and only then starts the first one, so that room
 * opens with its hooks in place. Several hooks are lambdas that read one subsystem's state on
 * behalf of another, which keeps the two from depending on each other directly. add_game_commands
 * is a separate step for scripted runs and gives a ScriptRunner its view of the same Game.
 */
#include "app/game_setup.h"

#include "compete/challenge_setup.h"
#include "compete/duel_fixture.h"
#include "compete/leaderboard.h"
#include "compete/quick_duel_menu.h"
#include "compete/reference_scores.h"
#include "compete/tournament_room.h"
#include "core/core_globals.h"
#include "core/czoapi.h"
#include "core/czoapi_transport.h"
#include "core/error_report.h"
#include "core/hooks.h"
#include "core/intro_room.h"
#include "core/playerprefs.h"
#include "core/testing_bot.h"
#include "core/utils.h"
#include "engine/game.h"
#include "social/account.h"
#include "social/czoapi_hooks.h"
#include "social/friend_cards.h"
#include "social/friend_search.h"
#include "social/friend_state_button.h"
#include "social/games_signin.h"
#include "social/notification_room.h"
#include "social/online_screen.h"
#include "social/private_sync.h"
#include "social/profile_room.h"
#include "social/push_router.h"
#include "social/request_errors.h"
#include "social/statistics_room.h"
#include "social/user_records.h"
#include "songs/catalogue.h"
#include "songs/difficulty_screen.h"
#include "songs/dlc.h"
#include "songs/dlc_index.h"
#include "songs/pack_queue.h"
#include "songs/play/autoplay.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_rooms.h"
#include "songs/play_settings.h"
#include "songs/script_commands.h"
#include "songs/song_globals.h"
#include "songs/song_list_room.h"
#include "songs/song_list_script.h"
#include "songs/song_state.h"
#include "songs/testing_cards.h"
#include "songs/testing_play.h"
#include "songs/tutorial/tutorial_room.h"
#include "ui/back_controller.h"
#include "ui/bar_layout.h"
#include "ui/home_room.h"
#include "ui/settings_room.h"
#include "ui/ui_setup.h"

namespace lf {

namespace {

// A room already registered under kFirstRoom is kept, and the usual intro room is then not added.
// The other rooms have no such check here.
void register_rooms(Game& game) {
    if (!game.rooms().exists(kFirstRoom)) game.rooms().add(core::intro_room());
    game.rooms().add(ui::home_room(songs::reset_play_settings_on_home));
    // The callback zeroes both counters on whichever Game it is handed, so the song list code can
    // clear them without reaching into the play globals itself.
    songs::register_song_list_room(game, [](Game& g) {
        songs::play_globals(g).acertadas = 0;
        songs::play_globals(g).acertadasp2 = 0;
    });
    songs::register_difficulty_room(game);
    game.rooms().add(social::profile_room(game));
    game.rooms().add(social::friend_search_room(game));
    // The online room is built up in layers before it is added: with_challenge_panels returns a
    // new RoomDef, and add_quick_duel changes that one in place. Further changes belong before the
    // move, since afterwards the local no longer holds the room.
    RoomDef online = compete::with_challenge_panels(social::online_room(game));
    compete::add_quick_duel(online);
    game.rooms().add(std::move(online));
    game.rooms().add(ui::settings_room());
    game.rooms().add(social::notification_room(game));
    game.rooms().add(social::statistics_room());
    songs::register_play_rooms(game);
    compete::register_tournament_room(game);
    compete::register_fixture_room(game);
    ui::register_coming_soon_rooms(game);
    songs::register_tutorial_room(game);
}

// What the account side asks of the song screens.
void register_social_song_hooks(Game& game) {
    // Taken by reference so that the assignments land in the game's own hooks and not in a local
    // copy.
    core::Hooks& h = core::hooks(game);
    h.callbacksGooglePlayServices = social::callbacksGooglePlayServices;
    h.cargarCancionesDesdeGoogle = songs::cargarCancionesDesdeGoogle;
    h.create_login_button = [](Game& g, double x, double y) -> Ref<Instance> {
        return g.world().create<social::obj_boton_login>(x, y);
    };
    social::RequestErrorHooks& errors = social::request_error_hooks(game);
    // Any value of jugando_torneo other than 0 counts as playing a tournament.
    errors.playing_tournament = [](Game& g) { return songs::play_settings(g).jugando_torneo != 0; };
    // Reaches the end screen through the world, so the caller needs no pointer to it. With no
    // obj_fin present nothing happens.
    errors.end_screens_post_failed = [](Game& g, bool online) {
        g.world().with<songs::obj_fin>([&](songs::obj_fin& fin) { fin.post_failed(online); });
    };
    social::social_tables(game).song_title = [](Game& g,
                                                int64_t song) -> std::optional<std::string> {
        const auto& titles = songs::globals(g).txt;
        // Song numbers index the titles from 0. With 3 titles, 0 to 2 give a title, while -1 and 3
        // give nullopt instead of reading outside the list.
        if (song < 0 || static_cast<size_t>(song) >= titles.size()) return std::nullopt;
        return titles[static_cast<size_t>(song)];
    };
}

void register_hooks(Game& game) {
    core::register_czoapi_hooks(game);
    social::register_startup_hooks(game);
    social::register_czoapi_hooks(game);
    social::register_private_sync_hooks(game);
    social::register_friend_state_buttons(game);
    social::register_friend_cards(game);
    social::register_statistics(game);
    social::register_online_rows(game);
    social::register_notification_hooks(game);
    ui::register_ui(game);
    songs::register_startup_hooks(game);
    songs::register_dlc_hooks(game);
    songs::register_catalogue_hooks(game);
    compete::register_startup_hooks(game);
    compete::register_leaderboard(game);
    compete::register_challenge_setup(game);
    register_social_song_hooks(game);
    core::register_error_reporting(game);
    // The sync's update question is answered where the exit question is.
    ui::BackHooks& back = ui::back_state(game).hooks;
    // Hands out the address of the flag inside the sync state, not its value, so whoever holds the
    // pointer sees and changes the live flag. The pointer must not outlive that state.
    back.update_question = [](Game& g) { return &social::sync_state(g).go_to_google_play; };
    back.refresh_pack_index = [](ui::obj_back& b) { songs::refresh_pack_index(b); };
    songs::register_pack_queue(game);
    // Core reports and guards song state it may not read itself.
    core::report_sources(game).numero_cancion = [](Game& g) {
        return songs::globals(g).numero_cancion;
    };
    // The test compares addresses, not contents: only the map_canciones object itself matches, and
    // a copy with equal entries does not. Callers have to pass the map by reference all the way.
    core::map_guard(game).is_song_map = [](Game& g, const Value& m) {
        return &m == &songs::globals(g).map_canciones;
    };
    // The test bot lets the lane buttons play by themselves.
    core::test_bot_hooks(game).self_play = songs::set_autoplay;
    songs::register_test_bot_cards(game);
    songs::register_testing_play(game);
}

}  // namespace

// Meant to run once for a Game, because a second call would add every room but the first again.
void setup_game(Game& game) {
    core::setup_core(game);
    register_hooks(game);
    register_rooms(game);
    // Opens the room by name, so register_rooms must have added it by now.
    game.start(kFirstRoom);
}

// The queries keep a reference to the game, so the Game has to outlive the runner.
void add_game_commands(ScriptRunner& runner, Game& game) {
    runner.add_query("store", [&game](const std::string& key) -> std::optional<Value> {
        // Asking for presence first lets a script tell a key that was never stored from one that
        // holds a value.
        if (!core::playerprefs_has(game, key)) return std::nullopt;
        return core::playerprefs_get(game, key);
    });
    runner.add_query("global", [&game](const std::string& name) -> std::optional<Value> {
        // The sources are asked in turn and the first that knows the name answers. A name known to
        // both core and songs therefore gives the core value, and the order matters when a new
        // global is added.
        if (auto v = core::global_value(game, name)) return v;
        if (auto v = core::czoapi_global_value(game, name)) return v;
        if (auto v = songs::play_global_value(game, name)) return v;
        return songs::global_value(game, name);
    });
    songs::add_script_commands(runner, game);
    songs::add_play_commands(runner, game);
    songs::add_song_list_queries(runner, game);
}

}  // namespace lf
