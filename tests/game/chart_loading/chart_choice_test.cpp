// Which file a song's chart comes from: the save area first, then the shipped charts, then
// the song's pack; and only whole song numbers and known difficulties make a path.
#include <gtest/gtest.h>

#include "chart_game.h"
#include "core/core_globals.h"
#include "songs/chart_loader.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"

namespace lf::songs {
namespace {

using test::ChartGame;
using test::yellow_chart;

std::string choose(ChartGame& g, const Value& song, const std::string& difficulty) {
    core::globals(g.game()).duel.dificultad_string = difficulty;
    return scr_cargar_archivo(g.game(), song);
}

TEST(ChartChoice, ShippedSavedAndPackFiles) {
    ChartGame g("choice");
    EXPECT_EQ(choose(g, 3, "hard"), "enganchado3hard.ini");
    EXPECT_EQ(play_settings(g.game()).archivo, "enganchado3hard.ini");

    // A pack without a chart of its own, a pack with one, a pack whose chart has no notes.
    g.add_pack(8, "hard", "");
    EXPECT_EQ(choose(g, 8, "hard"), "enganchado8hard.ini");
    g.add_pack(9, "hard", yellow_chart(2));
    EXPECT_EQ(choose(g, 9, "hard"), "dlc/musica9_dlc/enganchado9hard.ini");
    EXPECT_EQ(play_settings(g.game()).archivo, "dlc/musica9_dlc/enganchado9hard.ini");
    g.add_pack(10, "easy", "[cant]\nnotas=0\n");
    EXPECT_EQ(choose(g, 10, "easy"), "enganchado10easy.ini");

    // A chart saved under the plain name wins over the pack's and over the shipped one.
    g.save("enganchado9hard.ini", yellow_chart(3));
    g.add_pack(3, "hard", yellow_chart(4));
    g.save("enganchado3hard.ini", yellow_chart(5));
    EXPECT_EQ(choose(g, 9, "hard"), "enganchado9hard.ini");
    EXPECT_EQ(choose(g, 3, "hard"), "enganchado3hard.ini");
    auto chart = cargar_cancion_ini(g.game(), "enganchado3hard.ini");
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->notas.amarillas.total, 5);
}

TEST(ChartChoice, SavedFileWithoutCountsFallsThroughToThePack) {
    ChartGame g("nocant");
    g.add_pack(9, "normal", yellow_chart(2));
    g.save("enganchado9normal.ini", "[posicionnotas]\n1=4\n");
    EXPECT_EQ(choose(g, 9, "normal"), "dlc/musica9_dlc/enganchado9normal.ini");
}

TEST(ChartChoice, OutsideValuesNeverShapeAPath) {
    ChartGame g("outside");
    // A descriptor whose name is not a pack name is not followed.
    globals(g.game()).map_canciones["musica11_descriptor"] =
        Value{{"name", "../../etc"}, {"version", 1}};
    EXPECT_EQ(choose(g, 11, "hard"), "enganchado11hard.ini");
    struct Case {
        Value song;
        const char* difficulty;
    };
    for (const Case& c :
         {Case{Value("3/../../x"), "hard"}, Case{Value(2.5), "hard"}, Case{Value(-1), "hard"},
          Case{Value(""), "hard"}, Case{Value(3), "../../x"}, Case{Value(3), ""}}) {
        play_settings(g.game()).archivo = "before";
        EXPECT_EQ(choose(g, c.song, c.difficulty), "") << c.song.dump() << c.difficulty;
        EXPECT_EQ(play_settings(g.game()).archivo, "");
    }
    // A whole number in any form is fine.
    EXPECT_EQ(choose(g, Value("4"), "easy"), "enganchado4easy.ini");
    EXPECT_EQ(choose(g, Value(4.0), "easy"), "enganchado4easy.ini");
}

}  // namespace
}  // namespace lf::songs
