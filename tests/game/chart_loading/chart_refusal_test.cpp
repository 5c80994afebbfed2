// A chart that cannot be played takes the player to the song list, where the message shows.
#include <gtest/gtest.h>

#include "chart_game.h"
#include "songs/chart_loader.h"

namespace lf::songs {
namespace {

using test::ChartGame;

// The leading 3 is the message kind, which ChartGame puts before the text when it records a
// message.
constexpr const char* kMessage =
    "3 There was an error downloading the song, try again in a few seconds";

TEST(ChartRefusal, GoesToTheSongListAndShowsTheMessageThere) {
    struct Case {
        const char* what;
        const char* path;
        std::string text;  // saved under path; empty: no file
    };
    // The third case promises two yellow notes, but its position list has one entry of 4, the
    // value yellow_chart() writes for yellow, and one of 3.
    const Case cases[] = {
        {"missing file", "enganchado40hard.ini", ""},
        {"no yellow note", "enganchado41hard.ini",
         "[cant]\nnotas=1\nnotasverdes=1\n[posicionnotas]\n1=1\n[notasverdes]\n0=1\n"},
        {"position list against the counts", "enganchado42hard.ini",
         "[cant]\nnotas=2\nnotasamarillas=2\n[posicionnotas]\n1=4\n2=3\n"},
        {"empty path", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Using one name for all cases is fine, because every ChartGame starts by wiping its
        // folder.
        ChartGame g("refusal");
        if (!c.text.empty()) g.save(c.path, c.text);
        EXPECT_FALSE(cargar_cancion_ini(g.game(), c.path));
        EXPECT_TRUE(g.logged(std::string("WARNING: chart ") + c.path));
        // The refusal only asks for the room change, so the message has to wait for the step
        // below.
        EXPECT_TRUE(g.messages.empty()) << "shown before the song list opened";
        g.game().step();
        EXPECT_EQ(g.room(), "room_menu");
        EXPECT_EQ(g.messages, (std::vector<std::string>{kMessage}));
        // A further frame must not show the message again.
        g.game().step();
        EXPECT_EQ(g.messages.size(), 1u);
    }
}

// The play driver loads its chart while its room is being set up.
class obj_loads_on_create : public Instance {
  public:
    // Loading in on_create puts the refusal in the middle of a room change, when another change is
    // being carried out.
    LF_OBJECT(obj_loads_on_create)
    void on_create() override { loaded = cargar_cancion_ini(*this, "enganchado40hard.ini"); }
    std::optional<Chart> loaded;
};

TEST(ChartRefusal, RefusedWhileARoomOpensStillReachesTheSongList) {
    ChartGame g("roomsetup");
    RoomDef room;
    room.name = "room_loads";
    room.instances.push_back({0, 0, "", [](World& w, double x, double y, double depth, int) {
                                  return Ref<Instance>(w.create<obj_loads_on_create>(x, y, depth));
                              }});
    g.game().rooms().add(room);
    g.game().world().room_goto("room_loads");
    // The first step finishes opening room_loads, although its chart was refused meanwhile. The
    // change to the song list follows in the second step and must not get lost.
    g.game().step();
    EXPECT_EQ(g.room(), "room_loads");
    g.game().step();
    EXPECT_EQ(g.room(), "room_menu");
    EXPECT_EQ(g.messages, (std::vector<std::string>{kMessage}));
}

TEST(ChartRefusal, TwoRefusalsInOneFrameShowOneMessage) {
    ChartGame g("twice");
    EXPECT_FALSE(cargar_cancion_ini(g.game(), "enganchado40hard.ini"));
    EXPECT_FALSE(cargar_cancion_ini(g.game(), "enganchado40hard.ini"));
    g.game().step();
    // Both refusals lead to the same room change, and the player should read one message, not two.
    EXPECT_EQ(g.messages.size(), 1u);
}

TEST(ChartRefusal, ShippedChartLoadsAndStaysInTheRoom) {
    ChartGame g("shipped");
    auto chart = cargar_cancion_ini(g.game(), "enganchado0easy.ini");
    ASSERT_TRUE(chart);
    EXPECT_GT(chart->notas.amarillas.total, 0);
    // The same step that carries out a refusal's room change shows here that none was requested.
    g.game().step();
    EXPECT_EQ(g.room(), "room_inicio");
    EXPECT_TRUE(g.messages.empty());
}

}  // namespace
}  // namespace lf::songs
