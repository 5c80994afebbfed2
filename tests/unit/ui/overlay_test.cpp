// The darkening overlay's fades, which one closes, and the camera freeze of the scrolled rooms;
// the counted loading overlay.
#include "ui/overlay.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

using OverlayTest = UiTest;

// Counts the steps until the condition holds. It is tested before each step, so a condition that
// is already true gives 0. The cap of 1000 turns one that never comes true into a failed
// comparison instead of a hang.
int frames_until(Game& game, const std::function<bool()>& done) {
    int n = 0;
    while (!done() && n < 1000)
        game.step(), ++n;
    return n;
}

TEST_F(OverlayTest, FadesInOver25FramesAndOutOver17FromWhereverItIs) {
    auto opener = button(0, 0, true);
    auto full = ui::scr_oscurecer(*opener);
    // Ten frames reach 0.4, so the fade in gains 0.04 a frame and needs 25 for the full 1. Going
    // out, 0.06 a frame fits both counts: 1 / 0.06 rounds up to 17 frames and 0.4 / 0.06 rounds up
    // to 7.
    EXPECT_EQ(frames_until(game, [&] { return full->stop; }), 25);
    full->event_user(1);
    EXPECT_EQ(frames_until(game, [&] { return !full.exists(); }), 17);

    // The second overlay is closed while still fading in, which shows that the fade out starts
    // from the current darkness.
    auto half = ui::scr_oscurecer(*opener);
    frames(10);
    half->event_user(1);
    EXPECT_EQ(frames_until(game, [&] { return !half.exists(); }), 7) << "from 0.4, not from 1";
}

// OverlayHolder supplies the oscuro field in which a caller keeps its own overlay. That field is
// how the close can tell whose overlay to take.
struct Holder : Instance, ui::OverlayHolder {
    LF_OBJECT(Holder)
};

TEST_F(OverlayTest, ClosingTakesTheCallersOwnElseTheNewest) {
    auto holder = game.world().create<Holder>(0, 0, 50);
    auto other = button(0, 0, true);
    // The returned overlay is stored by the caller. The overlays opened for the other button are
    // not stored, so closing on its behalf falls back to the newest one.
    holder->oscuro = ui::scr_oscurecer(*holder);
    auto older = ui::scr_oscurecer(*other);
    auto newest = ui::scr_oscurecer(*other);
    // With false the overlay is gone on return, without a frame in between. The holder's overlay
    // is the oldest of the three, so taking the newest here would be the wrong choice.
    ui::scr_oscuro_cerrar(*holder, false);
    EXPECT_FALSE(holder->oscuro.exists());
    EXPECT_TRUE(older.exists() && newest.exists());
    EXPECT_EQ(game.world().count<ui::obj_oscuro>(), 2);
    ui::scr_oscuro_cerrar(*other, false);
    EXPECT_FALSE(newest.exists());
    EXPECT_TRUE(older.exists());
    ui::scr_oscuro_cerrar(*other, false);
    ui::scr_oscuro_cerrar(*other, false);  // none left: nothing happens
    EXPECT_EQ(game.world().count<ui::obj_oscuro>(), 0);
}

TEST_F(OverlayTest, TheHomeCameraStaysFrozenUntilTheLastOverlayGoes) {
    std::vector<bool> calls;
    // The recorder replaces the camera hook: false is logged for a freeze and true for a release.
    // It holds calls by reference, so it must not be called after this test's body ends.
    ui::overlay_camera(game).scr_puedo_mover_view = [&](Game&, bool move) {
        calls.push_back(move);
    };
    auto a = ui::scr_oscurecer(*button(0, 0, true));
    EXPECT_TRUE(calls.empty()) << "room_a has no scrolled camera";
    // Removed at once, before the room changes, so that no leftover overlay counts in the second
    // half.
    a->event_user(0);
    go("room_inicio");
    auto opener = button(0, 0, true);
    auto first = ui::scr_oscurecer(*opener);
    auto second = ui::scr_oscurecer(*opener);
    // Closing the second overlay reports nothing, because the first still exists. The list holds
    // one false per opening, and the single true comes when the first has finished fading, for
    // which 20 frames are enough.
    second->event_user(0);
    EXPECT_EQ(calls, (std::vector<bool>{false, false}));
    first->event_user(1);
    frames(20);
    EXPECT_EQ(calls, (std::vector<bool>{false, false, true}));
}

using LoadingTest = UiTest;

TEST_F(LoadingTest, ThreeHoldsCloseAtTheThirdReleaseWithTheirOwnDarkeningOnly) {
    // The box brings its own darkening, so two overlays in total means that three holds share one.
    // A release that closed the newest or all overlays could take the box's by mistake.
    auto box = game.world().create<ui::obj_scr_mensaje>(0, 0);
    for (int i = 0; i < 3; ++i)
        ui::scr_cargar(game, "espera");
    EXPECT_EQ(game.world().count<ui::obj_cargando>(), 1);
    EXPECT_EQ(game.world().first<ui::obj_cargando>()->cantidad_objetos_cargando, 3);
    EXPECT_EQ(game.world().count<ui::obj_oscuro>(), 2);
    // The counter goes 3, 2, 1 and the loader stays. The third release brings it to 0 and removes
    // the loader together with its darkening before any frame is run.
    ui::scr_descargar(game);
    ui::scr_descargar(game);
    EXPECT_TRUE(game.world().exists<ui::obj_cargando>());
    EXPECT_EQ(game.world().count<ui::obj_oscuro>(), 2) << "the box keeps its darkening";
    ui::scr_descargar(game);
    EXPECT_FALSE(game.world().exists<ui::obj_cargando>());
    EXPECT_EQ(game.world().count<ui::obj_oscuro>(), 1);
    EXPECT_TRUE(box->oscuro.exists());
}

TEST_F(LoadingTest, APendingRoomIsTakenAtTheCloseUnlessCancelled) {
    // Each case gives the cancel flag, the room asked for and the room the game must end up in. An
    // unknown room name counts as no room: the game stays in room_a.
    struct Case {
        bool cancel;
        std::string room, lands;
    };
    for (const Case& c :
         {Case{false, "room_inicio", "room_inicio"}, Case{true, "room_inicio", "room_a"},
          Case{false, "room_missing", "room_a"}}) {
        SCOPED_TRACE(c.room + (c.cancel ? " cancelled" : ""));
        // Every round starts from room_a, as the first one leaves the game in room_inicio.
        go("room_a");
        ui::scr_cargar(game, "x", true, c.room);
        ui::scr_descargar(game, c.cancel);
        frames(1);
        EXPECT_EQ(game.world().room_name(), c.lands);
    }
}

TEST_F(LoadingTest, AHoldWithoutTextKeepsTheTextAndAStrayReleaseOnlyLogs) {
    ui::scr_cargar(game, "descarg_list_canc");
    // A hold with nullopt still counts, which is why three releases follow, but it leaves the
    // earlier text in place. A later hold that does bring a text replaces it.
    ui::scr_cargar(game, std::nullopt);
    auto loader = game.world().first<ui::obj_cargando>();
    EXPECT_EQ(loader->texto, "descarg_list_canc");
    ui::scr_cargar(game, "otro");
    EXPECT_EQ(loader->texto, "otro");
    for (int i = 0; i < 3; ++i)
        ui::scr_descargar(game);
    // An unrelated overlay is opened first, so a release with nothing to release would be caught
    // if it closed the newest overlay anyway.
    auto opener = button(0, 0, true);
    ui::scr_oscurecer(*opener);
    ui::scr_descargar(game);
    EXPECT_EQ(lines_with("Quise descargar pero no habia objetos cargando"), 1);
    EXPECT_EQ(game.world().count<ui::obj_oscuro>(), 1) << "no overlay is touched";
}

TEST_F(LoadingTest, ARoomChangeRemovesTheLoaderWithoutTakingItsRoom) {
    // The hold has room_cancion pending. The room change removes the loader without a release, so
    // the pending room must be dropped; the two extra frames give a late jump the time to show.
    ui::scr_cargar(game, "x", true, "room_cancion");
    go("room_inicio");
    EXPECT_FALSE(game.world().exists<ui::obj_cargando>());
    frames(2);
    EXPECT_EQ(game.world().room_name(), "room_inicio");
}

}  // namespace
}  // namespace lf::test
