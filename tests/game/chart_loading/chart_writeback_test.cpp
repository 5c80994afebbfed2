// The editor's single-value changes land in the save area's copy of the chart; JSON files.
#include <gtest/gtest.h>

#include "chart_game.h"
#include "platform/files/ini_file.h"
#include "songs/chart_loader.h"
#include "songs/chart_writeback.h"
#include "songs/json_file.h"
#include "songs/play_settings.h"

namespace lf::songs {
namespace {

using test::ChartGame;

TEST(ChartWriteback, ChangesOneValueOfTheChartInTheSaveArea) {
    ChartGame g("writeback");
    // The write functions take no path: they change the chart named by archivo.
    play_settings(g.game()).archivo = "enganchado2normal.ini";
    const auto shipped = open_chart(g.files(), "charts/enganchado2normal.ini");
    ASSERT_TRUE(shipped);
    // The first argument picks the colour list and the second the key in it: 2 and 4 lead to
    // notasazules, key 4. The Palito call writes to the matching duracion list.
    ASSERT_TRUE(reemplazarValorNota(g.game(), 2, 4, 31.5));
    ASSERT_TRUE(reemplazarValorPalito(g.game(), 2, 5, 12));
    // The lookup must now find the copy in the save area ahead of the shipped chart.
    ASSERT_TRUE(g.files().save_root() / "enganchado2normal.ini" ==
                *g.files().find_for_read("enganchado2normal.ini"));

    const auto saved = IniFile::load(g.files(), "enganchado2normal.ini");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->read_number("notasazules", "4"), 31.5);
    EXPECT_EQ(saved->read_number("notasazulesduracion", "5"), 12);
    // Everything else is the shipped chart's, which itself is untouched.
    EXPECT_EQ(saved->read_number("notasazules", "3"), shipped->read_number("notasazules", "3"));
    EXPECT_EQ(saved->read_number("cant", "notas"), shipped->read_number("cant", "notas"));
    // Opened afresh from the data, so that a change to the shipped file itself would show.
    const auto again = open_chart(g.files(), "charts/enganchado2normal.ini");
    EXPECT_EQ(again->to_text(), shipped->to_text());
    EXPECT_TRUE(g.logged("INFO: enganchado2normal.ini notasazules 4 was"));

    // Colours 4 and -1 are out of range and are refused, not wrapped or clamped.
    EXPECT_FALSE(reemplazarValorNota(g.game(), 4, 0, 1));
    EXPECT_FALSE(reemplazarValorNota(g.game(), -1, 0, 1));
    // Without a chart name there is nothing to write to, even for a valid colour.
    play_settings(g.game()).archivo.clear();
    EXPECT_FALSE(reemplazarValorPalito(g.game(), 0, 1, 1));
}

TEST(OpenJson, DecodesOrWarns) {
    ChartGame g("json");
    g.save("a.json", R"({"b": [1, 2]})");
    g.save("bad.json", "{not json");
    auto a = openJson(g.game(), "a.json");
    ASSERT_TRUE(a);
    EXPECT_EQ((*a)["b"][1], 2);
    EXPECT_FALSE(openJson(g.game(), "bad.json"));
    EXPECT_TRUE(g.logged("WARNING: Error al abrir el json bad.json"));
    // A missing file gives an empty result, as broken JSON does.
    EXPECT_FALSE(openJson(g.game(), "missing.json"));
}

}  // namespace
}  // namespace lf::songs
