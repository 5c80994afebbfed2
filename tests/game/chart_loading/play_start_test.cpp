// Starting a song from a script fills the play settings as its card and the Play button do;
// entering the home room resets the mode and the difficulty.
#include <gtest/gtest.h>

#include "chart_game.h"
#include "core/core_globals.h"
#include "core/translate.h"
#include "engine/scenario/script.h"
#include "songs/play_settings.h"
#include "songs/script_commands.h"
#include "songs/song_globals.h"

namespace lf::songs {
namespace {

using test::ChartGame;
using test::yellow_chart;

// Reads a setting by the name scripts use, so the tests also cover that lookup. An unknown name is
// reported and gives an empty Value, which lets the test continue.
Value global(ChartGame& g, const std::string& name) {
    auto v = global_value(g.game(), name);
    EXPECT_TRUE(v) << name;
    return v.value_or(Value());
}

TEST(PlayStart, BuiltInSongOnHard) {
    ChartGame g("builtin");
    // start_song() returns nothing on success and a value when it refuses.
    ASSERT_EQ(start_song(g.game(), {"3", "hard"}), std::nullopt);
    EXPECT_EQ(global(g, "numero_cancion"), 3);
    // The song number followed by the difficulty number: song 3 on hard, which is 3, gives
    // cancion33. Song 0 on easy gives cancion01.
    EXPECT_EQ(global(g, "cual"), "cancion33");
    EXPECT_EQ(global(g, "archivo"), "enganchado3hard.ini");
    // A built-in song names a sound of the game; a pack song, as in the next test, names a file in
    // its folder, and kind tells the two apart.
    EXPECT_EQ(global(g, "soundfile_musica"), "musica3");
    EXPECT_EQ(play_settings(g.game()).soundfile_musica.kind, SongMusic::Kind::sound);
    EXPECT_EQ(global(g, "dificultad_string"), "hard");
    EXPECT_EQ(global(g, "dificultad_numero"), 3);
    EXPECT_EQ(global(g, "texto_band"), "Circuit Breaker");
    // The card's own label: the translated prefix, which carries its space, then the number.
    EXPECT_EQ(global(g, "texto_remix_popup"), core::getTranslate(g.game(), "enganchado") + "3");
    EXPECT_EQ(global(g, "cancion_instalada"), 1);
    // The room changes with the next step and not inside start_song().
    g.game().step();
    EXPECT_EQ(g.room(), "room_cancion");
}

TEST(PlayStart, TwoPlayersAndPackSongs) {
    ChartGame g("twoplayers");
    ASSERT_EQ(start_song(g.game(), {"0", "easy", "2p"}), std::nullopt);
    EXPECT_EQ(global(g, "cual"), "cancion01");
    g.game().step();
    EXPECT_EQ(g.room(), "room_dosjugadores");

    g.add_pack(9, "normal", yellow_chart(2));
    // Starting again replaces the earlier song's settings completely, here from the two-player
    // screen.
    ASSERT_EQ(start_song(g.game(), {"9", "normal"}), std::nullopt);
    EXPECT_EQ(global(g, "archivo"), "dlc/musica9_dlc/enganchado9normal.ini");
    EXPECT_EQ(global(g, "soundfile_musica"), "dlc/musica9_dlc/musica9.ogg");
    EXPECT_EQ(play_settings(g.game()).soundfile_musica.kind, SongMusic::Kind::file);
    EXPECT_EQ(global(g, "cual"), "cancion92");
}

TEST(PlayStart, RefusesWhatCannotStart) {
    ChartGame g("refused");
    // A pack that is known but not installed has no music to play.
    globals(g.game()).map_canciones["musica12_descriptor"] =
        Value{{"name", "musica12_dlc"}, {"version", 0}};
    // In order: no difficulty, an unknown one, an unknown mode, a song that is no number, a
    // fraction, a song with no pack, a pack not installed, and one argument too many.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"3"},
                                               {"3", "expert"},
                                               {"3", "hard", "3p"},
                                               {"x", "hard"},
                                               {"2.5", "hard"},
                                               {"8", "hard"},
                                               {"12", "hard"},
                                               {"3", "hard", "2p", "more"}}) {
        EXPECT_NE(start_song(g.game(), args), std::nullopt) << args[0];
    }
    // A room change requested by mistake would take place in this step.
    g.game().step();
    EXPECT_EQ(g.room(), "room_inicio");
    // A refusal must come before anything is filled in. Song 3 with a bad mode, for example, must
    // not leave its number or music behind.
    EXPECT_EQ(global(g, "cual"), "");
    EXPECT_EQ(global(g, "soundfile_musica"), "");
    EXPECT_EQ(global(g, "numero_cancion"), "");
}

// The smallest host a script runner needs: it steps the game and keeps the printed lines. It holds
// a reference, so the game must outlive it.
class Host : public ScriptHost {
  public:
    explicit Host(Game& game) : game_(game) {}
    Game& game() override { return game_; }
    void step() override { game_.step(); }
    void print(const std::string& line) override { printed.push_back(line); }
    std::vector<std::string> printed;

  private:
    Game& game_;
};

TEST(PlayStart, ScriptCommandOpensThePlayRoom) {
    ChartGame g("script");
    Host host(g.game());
    ScriptRunner runner(host);
    add_script_commands(runner, g.game());
    // The script checks the room right after play, with no waiting line between the two.
    auto ok = runner.run(parse_script("s", "play 6 normal\nexpect room room_cancion\n"));
    EXPECT_TRUE(ok.ok) << ok.error;
    auto bad = runner.run(parse_script("s", "play 6 medium\n"));
    EXPECT_FALSE(bad.ok);
    // The error carries the usage line, so the script's writer sees which words are accepted.
    EXPECT_NE(bad.error.find("usage: play N easy|normal|hard [2p]"), std::string::npos)
        << bad.error;
}

TEST(PlaySettings, HomeResetKeepsTheSong) {
    ChartGame g("reset");
    ASSERT_EQ(start_song(g.game(), {"5", "hard", "2p"}), std::nullopt);
    auto& duel = core::globals(g.game()).duel;
    // Everything the reset must clear is set to something else first, so a reset that skips a
    // field is noticed.
    duel.multiplayer = duel.instaplay = 1;
    play_settings(g.game()).jugando_torneo = 1;
    core::globals(g.game()).editando = true;
    reset_play_settings_on_home(g.game());
    for (const char* name : {"soundfile_musica", "archivo"})
        EXPECT_EQ(global(g, name), "") << name;
    for (const char* name : {"multiplayer", "instaplay", "jugando_torneo"})
        EXPECT_EQ(global(g, name), 0) << name;
    EXPECT_EQ(global(g, "editando"), false);
    EXPECT_EQ(global(g, "dificultad_string"), "normal");
    EXPECT_EQ(global(g, "dificultad_numero"), 2);
    // The difficulty is back at 2, but cual still ends in the 3 of the hard start: the reset does
    // not build it again.
    EXPECT_EQ(global(g, "cual"), "cancion53");
    EXPECT_EQ(global(g, "numero_cancion"), 5);
    EXPECT_EQ(global(g, "texto_band"), "Skyline Chase");
}

TEST(PlaySettings, DifficultyNumbers) {
    EXPECT_EQ(getDifficultNumberByString("easy"), 1);
    EXPECT_EQ(getDifficultNumberByString("normal"), 2);
    EXPECT_EQ(getDifficultNumberByString("hard"), 3);
    // Matching is exact, capitals included, and 0 stands for an unknown name.
    EXPECT_EQ(getDifficultNumberByString("Hard"), 0);
    EXPECT_EQ(getDifficultNumberByString(""), 0);
}

}  // namespace
}  // namespace lf::songs
