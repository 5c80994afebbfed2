// The online screen's panels on one game: a rival picked before entering opens the set-up at
// once and its title leads back; the panel switch, refused while a quick-duel opponent is
// being met; the vertical drag, which the reload puts back at the start.
#include <gtest/gtest.h>

#include "compete/challenge_panel.h"
#include "core/core_globals.h"
#include "online_game.h"
#include "social/online_screen.h"
#include "social/online_scroller.h"
#include "social/user_records.h"
#include "ui/back_controller.h"
#include "ui/bar_buttons.h"
#include "ui/list_builder.h"
#include "ui/loading.h"
#include "ui/panels.h"
#include "ui/title_buttons.h"

namespace lf::test {
namespace {

// Holds one running game and gives the tests short ways to drive its online room. Building it
// steps the game until the player's own id is known and the intro room is left, so a test can call
// open() straight away.
struct Screen {
    OnlineGame g{"", {}, false};

    // Both waits use EXPECT because the ASSERT macros return from the function, which a
    // constructor does not allow.
    Screen() {
        EXPECT_TRUE(g.step_until([&] { return social::own_id(game()).has_value(); }, 600));
        EXPECT_TRUE(g.step_until([&] { return world().room_name() != "room_intro"; }, 600));
    }
    Game& game() { return g.game(); }
    World& world() { return game().world(); }
    core::DuelState& duel() { return core::globals(game()).duel; }
    // A room with no loader object counts as idle, and so does one whose loader has a count of
    // zero.
    bool idle() {
        auto loader = world().first<ui::obj_cargando>();
        return !loader || loader->cantidad_objetos_cargando == 0;
    }
    // A failed ASSERT here returns from open() only. The calling test carries on, with the failure
    // recorded.
    void open() {
        world().room_goto(social::kOnlineRoom);
        ASSERT_TRUE(g.step_until([&] { return world().room_name() == social::kOnlineRoom; }));
        ASSERT_TRUE(g.step_until([&] { return idle(); }));
    }
    // Searches every line gathered since the game started, so a match may come from long before
    // the call.
    bool said(const std::string& text) {
        for (const auto& l : g.lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    bool bottom_bar_shown() { return world().first<ui::obj_boton_home>()->mostrar; }
    template <class T>
    Ref<T> one() {
        // EXPECT does not stop the test, so an empty reference still reaches the caller.
        auto found = world().first<T>();
        EXPECT_TRUE(found);
        return found;
    }
};

TEST(OnlinePanels, ARivalPickedBeforeEnteringOpensTheSetUpAndItsTitleLeadsBack) {
    Screen s;
    s.open();
    EXPECT_EQ(s.duel().multiplayer, 0);
    // One kPanelStep left of the centre is where the set-up panel waits while closed.
    EXPECT_DOUBLE_EQ(s.one<ui::obj_menu_nuevo_duelo>()->x, kCanvasWidth / 2 - compete::kPanelStep);
    EXPECT_TRUE(s.bottom_bar_shown());

    // As the profile popup's challenge button leaves it.
    s.duel().id_enemigo = Value(77);
    s.duel().nombre_enemigo = Value("rival");
    // The rival is set while the room is already open, so the room is restarted to run its entry
    // again.
    s.world().room_restart();
    s.game().run_frames(3);
    EXPECT_EQ(s.duel().multiplayer, 1);
    EXPECT_DOUBLE_EQ(s.one<ui::obj_menu_nuevo_duelo>()->x, kCanvasWidth / 2);
    EXPECT_FALSE(s.bottom_bar_shown());

    auto title = s.one<ui::obj_titulo_iniciar_desafio>();
    title->on_click();
    s.game().run_frames(2);
    EXPECT_DOUBLE_EQ(s.one<ui::obj_menu_nuevo_duelo>()->x, kCanvasWidth / 2 - compete::kPanelStep);
    // Leaving the set-up stores a null value and does not empty the holder, so both are checked,
    // and in this order, since the second test looks inside the holder.
    EXPECT_TRUE(s.duel().id_enemigo && s.duel().id_enemigo->is_null());
    EXPECT_TRUE(s.bottom_bar_shown());
}

TEST(OnlinePanels, TheSwitchSlidesTheRequestsPanelInUnlessAnOpponentIsBeingMet) {
    Screen s;
    s.open();
    auto scroller = s.one<social::obj_mouseymultiplayer>();
    auto main_panel = s.one<ui::obj_menu_duelos_activos>();
    auto requests = s.one<ui::obj_menu_aceptar_amigo>();
    auto tab = s.one<social::obj_boton_amigos_OLD>();
    ASSERT_TRUE(scroller && main_panel && requests && tab);
    // The scroller keeps its panel as the common parent type, so the reference is converted before
    // comparing.
    EXPECT_EQ(scroller->actual, main_panel.as<ui::obj_parent_menues>());

    ui::back_state(s.game()).back->encontre = 1;
    tab->on_click();
    // Forty frames would let a slide finish, so an unmoved panel shows that the tap was refused
    // and not merely slow.
    s.game().run_frames(40);
    EXPECT_TRUE(s.said("Starting a duel, you can not go back"));
    EXPECT_DOUBLE_EQ(requests->x, social::kHiddenPanelX);
    EXPECT_EQ(scroller->cualview, 1);

    // Only the flag changes before the same tap is repeated, so the flag alone explains the
    // different result.
    ui::back_state(s.game()).back->encontre = 0;
    tab->on_click();
    s.game().run_frames(40);
    EXPECT_DOUBLE_EQ(requests->x, scroller->x);
    EXPECT_EQ(requests->mostrando, 1);
    EXPECT_DOUBLE_EQ(main_panel->x, social::kHiddenPanelX);
    EXPECT_EQ(main_panel->mostrando, 0);
    EXPECT_EQ(scroller->actual, requests.as<ui::obj_parent_menues>());
    EXPECT_EQ(scroller->cualview, 2);
    EXPECT_EQ(scroller->posicion, "aceptaramigos");
    EXPECT_EQ(tab->seleccionado, 1);
    EXPECT_TRUE(s.world().views[2].visible) << "the tab shows its view";
}

TEST(OnlinePanels, TheScreenScrollsWithinItsLimitAndTheReloadPutsItBack) {
    Screen s;
    s.open();
    auto scroller = s.one<social::obj_mouseymultiplayer>();
    ASSERT_TRUE(scroller);
    s.game().run_frames(2);
    ASSERT_EQ(scroller->unavez, 1) << "the limit comes from the main panel's builder";
    const double limit = scroller->drag.yfinal;
    // With a limit of zero the check after the drag would pass without any scrolling.
    EXPECT_GT(limit, 0);

    // A long drag up: the view follows the finger, then is held at the limit.
    InputState& in = s.game().input();
    in.pointer_down(0, 180, 700);
    s.game().step();
    // The finger goes from 700 to 100 in moves of 20 with a step after each, so the game sees a
    // drag of 600 and not one jump.
    for (double y = 700; y >= 100; y -= 20) {
        in.pointer_move(0, 180, y);
        s.game().step();
    }
    in.pointer_up(0, 180, 100);
    // The frames after the release let the movement come to rest before the position is compared
    // with the limit.
    s.game().run_frames(120);
    EXPECT_NEAR(scroller->y, limit, 1);
    EXPECT_DOUBLE_EQ(s.world().views[1].camera_y, scroller->y);

    s.game().run_frames(4 * 60);  // the reload's lock from the screen's first sync
    // No step follows the click, so on_click itself must put both the scroller and the camera
    // back.
    s.one<social::obj_boton_reload>()->on_click();
    EXPECT_DOUBLE_EQ(scroller->y, 0);
    EXPECT_DOUBLE_EQ(s.world().views[1].camera_y, 0);
}

}  // namespace
}  // namespace lf::test
