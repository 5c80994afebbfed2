// The chart editor of a testing run: recording a chart with A, S, D and F and writing it, the
// refusal of one the loader would refuse, and the adjusting mode's drag written into the chart at
// once.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/core_globals.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/play/autoplay.h"
#include "songs/play/chart_delete_button.h"
#include "songs/play/chart_save_button.h"
#include "songs/play/note.h"
#include "songs/play/play_globals.h"

namespace lf::test {
namespace {

constexpr const char* kChart = "enganchado0normal.ini";  // song 0, normal

PlaySetup editor_setup(const std::string& chart = kChart, bool offscreen = false) {
    PlaySetup s = with_chart(chart);
    s.overrides = {"hardware_keyboard_attached=true"};
    s.offscreen = offscreen;
    return s;
}

// The play room opened again with the editor's switches as a tester sets them.
void reopen(PlayRig& rig, bool recording) {
    core::globals(rig.game()).testing = true;
    core::globals(rig.game()).editando = recording;
    rig.game().world().room_restart();
    rig.frames(2);
}

void hold_key(Game& g, int code, int frames) {
    g.input().key_down(code);
    g.run_frames(frames);
    g.input().key_up(code);
    g.step();
}

bool in_save_area(Game& g, const std::string& name = kChart) {
    return std::filesystem::exists(g.platform().files().save_root() / name);
}

std::optional<IniFile> saved_chart(Game& g, const std::string& name = kChart) {
    if (!in_save_area(g, name)) return std::nullopt;
    return IniFile::load(g.platform().files(), name);
}

TEST(ChartEditor, RecordsGreenRedGreenAndTheWrittenChartPlays) {
    PlayRig rig("editor-record", editor_setup());
    Game& g = rig.game();
    reopen(rig, true);
    for (int i = 0; i < 400 && !rig.driver()->music_started; ++i)
        g.step();
    rig.frames(30);
    hold_key(g, 'a', 2);
    rig.frames(20);
    hold_key(g, 's', 1);
    rig.frames(20);
    hold_key(g, 'a', 30);
    rig.frames(60);
    EXPECT_FALSE(g.world().exists<songs::obj_nota>()) << "no note falls while recording";
    // Without a yellow note the chart would never load again: it is not written.
    hold_key(g, 'r', 1);
    EXPECT_FALSE(in_save_area(g));
    hold_key(g, 'f', 1);
    hold_key(g, 'r', 1);

    auto file = saved_chart(g);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->read_number("posicionnotas", "1"), 1);
    EXPECT_EQ(file->read_number("posicionnotas", "2"), 2);
    EXPECT_EQ(file->read_number("posicionnotas", "3"), 1);
    EXPECT_EQ(file->read_number("posicionnotas", "4"), 4);
    EXPECT_EQ(file->read_number("notasverdesduracion", "1"), 2);
    EXPECT_EQ(file->read_number("notasverdesduracion", "2"), 30);
    EXPECT_EQ(file->read_number("notasrojasduracion", "1"), 1);
    const double first = file->read_number("notasverdes", "0", -1);
    const double red = file->read_number("notasrojas", "0", -1);
    const double second = file->read_number("notasverdes", "1", -1);
    EXPECT_GT(first, 0);
    EXPECT_NEAR(red - first, 23.0 / 60, 0.02);
    EXPECT_NEAR(second - red, 22.0 / 60, 0.02);
    EXPECT_EQ(file->read_number("cant", "notas"), 4);
    EXPECT_EQ(file->read_number("cant", "notasverdes"), 2);
    EXPECT_EQ(file->read_number("cant", "notasamarillas"), 1);
    EXPECT_EQ(file->read_number("cant", "notasrojas"), 1);
    EXPECT_EQ(file->read_number("cant", "notasazules", -1), 0);

    // Saving again with the save button writes the same chart, not twice the notes.
    auto save = g.world().first<songs::obj_guardar>();
    ASSERT_TRUE(save);
    std::filesystem::remove(g.platform().files().save_root() / kChart);
    g.input().pointer_down(0, save->x, save->y);
    g.step();
    g.input().pointer_up(0, save->x, save->y);
    g.step();
    EXPECT_EQ(saved_chart(g)->read_number("cant", "notas"), 4);
    // The delete button takes the chart out of the save area again.
    auto bin = g.world().first<songs::obj_borrar>();
    ASSERT_TRUE(bin);
    g.input().pointer_down(0, bin->x, bin->y);
    g.step();
    g.input().pointer_up(0, bin->x, bin->y);
    g.step();
    EXPECT_FALSE(in_save_area(g));
    hold_key(g, 'r', 1);

    // Played as an ordinary song, the auto-player hits the four recorded notes.
    reopen(rig, false);
    ASSERT_NE(rig.driver(), nullptr);
    EXPECT_EQ(rig.driver()->cantNotasTotal, 4);
    songs::set_autoplay(g, true);
    rig.frames(60 * 8);
    EXPECT_EQ(songs::play_globals(g).acertadas, 4);
    EXPECT_EQ(songs::play_globals(g).miss, 0);
}

TEST(ChartEditor, AnEmptyRecordingIsNotWritten) {
    PlayRig rig("editor-empty", editor_setup());
    Game& g = rig.game();
    reopen(rig, true);
    rig.frames(200);
    auto save = g.world().first<songs::obj_guardar>();
    ASSERT_TRUE(save) << "the save button shows while recording";
    g.input().pointer_down(0, save->x, save->y);
    g.step();
    g.input().pointer_up(0, save->x, save->y);
    g.step();
    hold_key(g, 'r', 1);
    EXPECT_FALSE(in_save_area(g));
    EXPECT_NE(rig.driver(), nullptr) << "and the song goes on";

    // Outside the recording mode there is no save button, and R writes nothing either.
    reopen(rig, false);
    EXPECT_FALSE(g.world().exists<songs::obj_guardar>());
    EXPECT_FALSE(g.world().exists<songs::obj_borrar>());
    hold_key(g, 'r', 1);
    EXPECT_FALSE(in_save_area(g));
}

TEST(ChartEditor, DraggingANote96PxUpAt8PxAFrameWritesItTwoTenthsOfASecondLater) {
    const std::string chart = "enganchado0easy.ini";
    PlaySetup setup = editor_setup(chart, true);
    setup.difficulty = "easy";
    PlayRig rig("editor-drag", setup, {{1, 3.0, 0}, {2, 3.0, 0}, {4, 4.0, 40}});
    Game& g = rig.game();
    reopen(rig, false);
    for (int i = 0; i < 600 && g.world().count<songs::obj_nota>() < 2; ++i)
        g.step();
    rig.frames(40);
    hold_key(g, 'e', 1);
    ASSERT_TRUE(rig.driver()->editando);
    ASSERT_EQ(rig.driver()->pausa, 1);
    songs::obj_nota* green = nullptr;
    g.world().with<songs::obj_nota>([&](songs::obj_nota& n) {
        if (n.tipo == 0) green = &n;
    });
    ASSERT_NE(green, nullptr);
    ASSERT_DOUBLE_EQ(green->velocidad_y, 8);
    const double x = green->x, y = green->y;
    g.input().pointer_down(0, x, y);
    g.step();
    for (int i = 1; i <= 12; ++i) {
        g.input().pointer_move(0, x, y - 8 * i);
        g.step();
    }
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    const std::string shot = std::string(ARTEFACT_DIR) + "/editor-adjusting.png";
    ASSERT_TRUE(g.platform().screenshot(shot, error)) << error;
    g.input().pointer_up(0, x, y - 96);
    g.step();
    auto file = saved_chart(g, chart);
    ASSERT_TRUE(file);
    EXPECT_NEAR(file->read_number("notasverdes", "0"), 3.2, 1e-9);
    EXPECT_NEAR(file->read_number("notasrojas", "0"), 3.0, 1e-9) << "the other note stays";

    // E again plays on, without the editor's labels.
    hold_key(g, 'e', 1);
    EXPECT_FALSE(rig.driver()->editando);
    EXPECT_EQ(rig.driver()->pausa, 0);
}

}  // namespace
}  // namespace lf::test
