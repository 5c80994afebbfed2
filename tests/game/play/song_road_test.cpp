// The whole road of a song in the running game: started as the Play button starts it, played
// to its end by the auto-player, its best score in the store.
#include <gtest/gtest.h>

#include "app/game_setup.h"
#include "core/print.h"
#include "engine/scenario/script.h"
#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/play_rooms.h"
#include "songs/script_commands.h"
#include "tests/support/game_script_host.h"

namespace lf::test {

namespace {

// Goes through the game's full set-up instead of choosing services one by one, then runs 400
// frames so that the script begins on a game already under way. A platform that fails to open
// throws with its own error text.
void open_game(Game& game, const std::filesystem::path& save) {
    PlatformSetup ps;
    ps.save_dir = save;
    ps.data_dir = LANEFALL_SOURCE_DATA_DIR;
    std::string error;
    auto platform = Platform::open(game.platform_host(), ps, error);
    if (!platform) throw std::runtime_error(error);
    game.attach_platform(std::move(platform));
    core::set_debug_output(game, [](const std::string&) {});
    setup_game(game);
    songs::register_play_rooms(game);
    game.run_frames(400);
}

}  // namespace

TEST(SongRoad, AScriptStartsASongAndTheAutoPlayerPlaysItToItsEnd) {
    // Declared before the game so that it is destroyed after it, while the game may still be using
    // the folder.
    TempDir save("play-script");
    Game game;
    open_game(game, save.path());
    GameHost host(game);
    ScriptRunner runner(host);
    add_game_commands(runner, game);
    songs::add_script_commands(runner, game);
    songs::add_play_commands(runner, game);
    // Commands run in order, so the expectations see the state after 5400 frames, which is 90
    // seconds at sixty frames a second. The score key ends in 61: song 6, then the difficulty
    // digit for easy.
    const Script script = parse_script("road.txt",
                                       "play 6 easy\n"
                                       "autoplay on\n"
                                       "frames 5400\n"
                                       "expect room room_cancion\n"
                                       "expect store canciones_puntaje_maxcancion61 > 1000\n"
                                       "expect store canciones_reproducida_6 == 1\n");
    const ScriptRunner::Result result = runner.run(script);
    EXPECT_TRUE(result.ok) << result.error;
    // A word autoplay does not know must come back as a failed result, not pass unnoticed.
    EXPECT_FALSE(runner.run(parse_script("bad.txt", "autoplay maybe\n")).ok);
}

}  // namespace lf::test
