// The bars: tabs and the previous tab, the per-room table, the pop-in on the home room, the
// top bar's slide with its clamp and follow, scrolling back to the top, and the user badge's
// drop-down with the statistics entry.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/user_data.h"
#include "platform/root/platform.h"
#include "tests/unit/ui/ui_fixture.h"
#include "ui/back_controller.h"
#include "ui/bar_buttons.h"
#include "ui/bar_layout.h"
#include "ui/bar_placeholders.h"
#include "ui/bars.h"
#include "ui/interface_bar.h"
#include "ui/message_box.h"
#include "ui/move_view.h"
#include "ui/share.h"
#include "ui/shop.h"
#include "ui/shop_buttons.h"
#include "ui/user_badge.h"

namespace lf::test {
namespace {

// Every room the bars name, each holding the bars the way the game lays them out.
class BarsTest : public UiTest {
  public:
    using UiTest::down;
    using UiTest::frames;
    using UiTest::game;
    using UiTest::go;
    using UiTest::move;
    using UiTest::tap;
    using UiTest::up;
    // Runs before a test enters its first room, so each test can go straight to a room by name.
    // room_a is there as a room the bars' table does not name. back is created once and holds the
    // registry of bar elements that later room changes update.
    BarsTest() {
        for (const char* room :
             {"room_inicio", "room_menu", "room_online", "room_torneos", "room_dificultad",
              "room_cancion", "room_dosjugadores", "room_estadisticas", "room_configuracion",
              "room_datos_usuario", "room_notificaciones", "room_fixture", "room_a"}) {
            RoomDef def;
            def.name = room;
            ui::add_bars(def);
            game.rooms().add(std::move(def));
        }
        back = ui::create_obj_back(game);
    }
    template <class T>
    Ref<T> one() {
        return game.world().first<T>();
    }
    // Presses at the element's current position, so one that has slid is still hit. ASSERT_TRUE
    // returns only from this helper: the calling test goes on after a missing element.
    template <class T>
    void tap_on() {
        auto b = one<T>();
        ASSERT_TRUE(b);
        tap(b->x, b->y);
    }
    void offline() { game.platform().device().set_network(false); }

    Ref<ui::obj_back> back;
};

// TestBody is pure virtual in GoogleTest's base class, so the empty override lets a test build
// this fixture as a local object and give each table row its own game. SetUp and TearDown are not
// run on such an object; whatever a row needs has to come from the constructors.
struct BarsRig : BarsTest {
    void TestBody() override {}
};

TEST_F(BarsTest, EachScreenSelectsItsTabAndTheTabLeftIsRemembered) {
    go("room_inicio");
    frames(60);  // popped in
    auto home = one<ui::obj_boton_home>();
    auto play = one<ui::obj_botonplay>();
    auto bar = one<ui::obj_interfaz>();
    EXPECT_TRUE(home->selected);
    EXPECT_EQ(home->image_index, 1);
    EXPECT_FALSE(play->selected);

    // Selects play without a room change, which leaves home as the previous tab; the tap on home
    // then reverses the two.
    ui::ui_select_button(*play);
    EXPECT_EQ(bar->previousSelected, home.as<ui::obj_parent_boton_interfaz>());
    tap_on<ui::obj_boton_home>();
    EXPECT_EQ(game.world().room_name(), "room_inicio") << "home on the home room stays";
    EXPECT_TRUE(home->selected);
    EXPECT_EQ(home->image_index, 1);
    EXPECT_FALSE(play->selected);
    EXPECT_EQ(play->image_index, 0);
    EXPECT_EQ(bar->previousSelected, play.as<ui::obj_parent_boton_interfaz>());

    // Top-bar members select nothing; offline taps leave the screen as it is.
    offline();
    tap_on<ui::obj_boton_amigos>();
    EXPECT_TRUE(one<ui::obj_scr_mensaje>()) << "necesita_online";
    EXPECT_FALSE(one<ui::obj_boton_amigos>()->selected);
    frames(60);
    one<ui::obj_scr_mensaje>()->alarm[1] = 1;  // close the box
    frames(30);
    tap_on<ui::obj_boton_torneos>();
    EXPECT_EQ(lines_with("Mostrando Toast: Connect to the internet to play online"), 1);
    EXPECT_FALSE(one<ui::obj_boton_torneos>()->selected);
    EXPECT_TRUE(home->selected);
    EXPECT_EQ(game.world().room_name(), "room_inicio");

    // Online, each tab leads to its screen, where it is the only one selected.
    game.platform().device().set_network(true);
    // The steps form a chain: each one starts in the room the one before it reached, and the last
    // returns to where the chain began, so each tap has a real room change to make.
    struct Step {
        std::function<void(BarsTest&)> tap;
        const char* room;
        const char* selected;
    };
    const Step steps[] = {
        {[](BarsTest& t) { t.tap_on<ui::obj_botonplay>(); }, "room_menu", "obj_botonplay"},
        {[](BarsTest& t) { t.tap_on<ui::obj_boton_torneos>(); }, "room_torneos",
         "obj_boton_torneos"},
        {[](BarsTest& t) { t.tap_on<ui::obj_boton_online>(); }, "room_online", "obj_boton_online"},
        {[](BarsTest& t) { t.tap_on<ui::obj_boton_home>(); }, "room_inicio", "obj_boton_home"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.room);
        s.tap(*this);
        frames(20);
        EXPECT_EQ(game.world().room_name(), s.room);
        // Gathers the names of all selected elements instead of checking one, so a tab that stays
        // lit beside the new one fails the comparison as well.
        std::vector<std::string> selected;
        for (auto& e : ui::bar_elements(game))
            if (e->selected) selected.push_back(e->object_name());
        EXPECT_EQ(selected, std::vector<std::string>{s.selected});
    }
}

TEST_F(BarsTest, EachRoomShowsHidesOrDimsTheBarsByItsRow) {
    // The room in from decides the state the bars arrive with: after room_cancion both are hidden,
    // after room_inicio both are shown. A room outside the table keeps that state, which is why
    // room_a ends hidden in one row and shown in the other.
    struct Row {
        const char* from;
        const char* room;
        bool rival;
        // after 15 frames: shown, and alpha of the top badge and the home tab
        bool top_shown;
        double top_alpha;
        bool bottom_shown;
        double bottom_alpha;
    };
    const Row rows[] = {
        {"room_cancion", "room_dificultad", false, true, ui::kDimmedBarAlpha, false, 0},
        {"room_cancion", "room_inicio", false, true, 1, true, 1},
        {"room_cancion", "room_menu", false, true, 1, true, 1},
        {"room_cancion", "room_torneos", false, true, 1, true, 1},
        {"room_inicio", "room_cancion", false, false, 0, false, 0},
        {"room_inicio", "room_dosjugadores", false, false, 0, false, 0},
        {"room_inicio", "room_estadisticas", false, false, 0, false, 0},
        {"room_inicio", "room_notificaciones", false, false, 0, false, 0},
        {"room_inicio", "room_datos_usuario", false, false, 0, false, 0},
        {"room_inicio", "room_configuracion", false, false, 0, false, 0},
        {"room_inicio", "room_fixture", false, false, 0, false, 0},
        {"room_cancion", "room_online", false, false, 0, true, 1},
        {"room_inicio", "room_online", true, false, 0, true, 1},    // keeps the shown bar
        {"room_cancion", "room_online", true, false, 0, false, 0},  // keeps the hidden bar
        {"room_cancion", "room_a", false, false, 0, false, 0},      // not in the table
        {"room_inicio", "room_a", false, true, 1, true, 1},
        {"room_dificultad", "room_menu", false, true, 1, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.room + (r.rival ? " with a rival" : ""));
        BarsRig t;
        t.go("room_inicio");
        t.go(r.from);
        t.frames(15);
        // Set after the from room has been entered, so only the room under test sees the rival.
        // With a rival, room_online hides the top bar but leaves the bottom bar as it was; without
        // one it shows the bottom bar.
        if (r.rival) core::globals(t.game).duel.id_enemigo = Value(7);
        t.go(r.room);
        auto badge = t.one<ui::obj_usuario>();
        auto home = t.one<ui::obj_boton_home>();
        if (std::string(r.room) == "room_dificultad") {
            EXPECT_DOUBLE_EQ(badge->image_alpha, ui::kDimmedBarAlpha) << "at once";
            EXPECT_FALSE(badge->cambiar_estado);
        }
        t.frames(15);
        EXPECT_EQ(badge->mostrar, r.top_shown);
        EXPECT_NEAR(badge->image_alpha, r.top_alpha, 1e-9);
        EXPECT_EQ(home->mostrar, r.bottom_shown);
        EXPECT_NEAR(home->image_alpha, r.bottom_alpha, 1e-9);
        EXPECT_EQ(t.one<ui::obj_boton_amigos>()->mostrar, r.top_shown);
        EXPECT_EQ(t.one<ui::obj_boton_online>()->mostrar, r.bottom_shown);
    }
}

// Also a bar left at once from the home room, before its pop-in began, is there elsewhere.
TEST_F(BarsTest, TheDimmedTopBarOfTheDifficultyScreenStillReacts) {
    go("room_inicio");
    go("room_cancion");
    go("room_dificultad");
    frames(20);
    auto badge = one<ui::obj_usuario>();
    // A dimmed bar must not count as hidden for input: mostrar is still true in this room, and the
    // press has to open the drop-down.
    tap(badge->x, badge->y);
    EXPECT_TRUE(badge->open());
    EXPECT_TRUE(one<ui::obj_boton_estadistic>());
}

// mostrar is the target and flips within the call, while image_alpha needs up to 12 frames to get
// there. "abajo" names the bottom bar and "arriba" the top one; with no name the call takes both.
TEST_F(BarsTest, ShowAndHideTakeOneBarOrBoth) {
    go("room_inicio");
    frames(60);
    auto badge = one<ui::obj_usuario>();
    auto home = one<ui::obj_boton_home>();
    ui::scr_ocultar_ui(game, "abajo");
    EXPECT_TRUE(badge->mostrar);
    EXPECT_FALSE(home->mostrar);
    ui::scr_ocultar_ui(game);
    EXPECT_FALSE(badge->mostrar);
    ui::scr_mostrar_ui(game, "arriba");
    EXPECT_TRUE(badge->mostrar);
    EXPECT_FALSE(home->mostrar);
    frames(12);
    EXPECT_DOUBLE_EQ(home->image_alpha, 0);
    ui::scr_mostrar_ui(game);
    EXPECT_TRUE(home->mostrar);
    frames(12);
    EXPECT_DOUBLE_EQ(home->image_alpha, 1);
}

TEST_F(BarsTest, TheRegistryForgetsElementsThatAreGone) {
    go("room_inicio");
    const size_t first = back->objetos_interfaz.size();
    go("room_menu");  // a new play tab and bar controller; the home room's are gone
    // The returned list is not used. What counts is the registry after the call: it has as many
    // entries as in the home room, since each replaced element drops one and adds one.
    ui::bar_elements(game);
    EXPECT_EQ(back->objetos_interfaz.size(), first);
    for (auto& r : back->objetos_interfaz)
        EXPECT_TRUE(r.exists());
    EXPECT_EQ(game.world().count<ui::obj_boton_home>(), 1) << "one persistent home tab";
}

// The frame (after entering the home room) at which each registered element starts to grow
// and reaches its own scale.
TEST_F(BarsTest, TheHomeRoomPopsTheBarsInOneAfterAnother) {
    // Enters the home room and steps 120 frames, noting for each element the first frame with a
    // scale between 0 and 1 and the first at its full escalaBoton. Both vectors are refilled with
    // -1, so a second run does not keep the first one's frames.
    auto measure = [this](std::vector<int>& starts, std::vector<int>& ends) {
        go("room_inicio");
        const auto elements = ui::bar_elements(game);
        starts.assign(elements.size(), -1);
        ends.assign(elements.size(), -1);
        for (int f = 1; f <= 120; ++f) {
            game.step();
            for (size_t i = 0; i < elements.size(); ++i) {
                const double s = elements[i]->image_xscale;
                // An element that stays at scale 1 or above never meets this, so its start remains
                // -1; the second visit uses that to tell which elements did not pop in.
                if (starts[i] < 0 && s > 0 && s < 1) starts[i] = f;
                if (ends[i] < 0 && s == elements[i]->escalaBoton) ends[i] = f;
            }
        }
        return elements;
    };
    std::vector<int> starts, ends;
    auto elements = measure(starts, ends);
    ASSERT_EQ(elements.size(), 14u);
    // 15 frames, then 0.5 s, then 0.05 s an element, each growing for 0.15 s.
    EXPECT_EQ(starts[0], 15 + 30);
    for (size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(elements[i]->object_name());
        // At 60 frames a second 0.05 s is 3 frames, so the last element, number 13, starts at 45 +
        // 39 = 84 and is full at 92, inside the 120 frames measured.
        EXPECT_EQ(starts[i], starts[0] + 3 * static_cast<int>(i));
        // 0.15 s is 9 growing frames and the start is the first of them, so the end lies 8 frames
        // later: 45 to 53 for the first element.
        EXPECT_EQ(ends[i] - starts[i], 9 - 1);
    }
    // On a second visit only the room's own new elements pop in; the others keep their scale.
    go("room_menu");
    elements = measure(starts, ends);
    for (size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(elements[i]->object_name());
        const std::string name = elements[i]->object_name();
        const bool fresh = name == "obj_botonplay" || name == "obj_interfaz" ||
                           name == "obj_diamantes" || name == "obj_estrellitas" ||
                           name == "obj_shop_add_more" || name == "obj_avatar";
        EXPECT_EQ(starts[i] > 0, fresh);
    }
}

TEST_F(BarsTest, TheTopBarSlidesWithTheScrollClampedAtASeventh) {
    go("room_menu");
    auto bar = one<ui::obj_interfaz>();
    auto badge = one<ui::obj_usuario>();
    const double rest = badge->yy;
    EXPECT_DOUBLE_EQ(bar->cantidadYMax, 120);
    View& cam = game.world().views[0];
    frames(61);  // the follow after creation has run out
    // The finger stays down through the whole table, because the bar follows the camera only while
    // it is held or for a short time after.
    game.input().pointer_down(0, 180, 400);
    game.step();
    struct Move {
        double camera_y;
        double donde;
    };
    // dondeY takes on the camera's movement since the last followed position and is kept between
    // -120 and 0. So 503 stops at -120, and going from 600 back to 550 raises the bar by 50 to
    // -70. Positions 2 and 0 move nothing and do not become the new reference: 3 still counts as 3
    // from 0.
    const Move held[] = {{2, 0}, {3, -3}, {503, -120}, {600, -120}, {550, -70}, {0, -70}};
    for (const Move& m : held) {
        SCOPED_TRACE(m.camera_y);
        cam.camera_y = m.camera_y;
        game.step();
        EXPECT_DOUBLE_EQ(bar->dondeY, m.donde);
        EXPECT_DOUBLE_EQ(badge->y, rest + m.donde);
    }
    // After the finger lifts the bar follows a glide for 60 frames, then stops.
    cam.camera_y = 30;
    game.input().pointer_up(0, 180, 400);
    game.step();
    // The camera has gone up by 520, so -70 + 520 would be 450, and the clamp stops it at 0.
    EXPECT_DOUBLE_EQ(bar->dondeY, 0) << "up from 550, where it last followed";
    cam.camera_y = 130;
    game.step();
    EXPECT_DOUBLE_EQ(bar->dondeY, -100) << "follows while the glide goes on";
    frames(60);
    const double kept = bar->dondeY;
    // Had the bar still followed, the 120 up from 130 would have brought it back to 0.
    cam.camera_y = 10;
    frames(2);
    EXPECT_DOUBLE_EQ(bar->dondeY, kept) << "60 frames after the release it no longer follows";
    // The next room starts with the bar in its place.
    go("room_inicio");
    // The bar controller is a new object in each room, while the badge is the same one as before
    // and has to be put back at its yy.
    EXPECT_DOUBLE_EQ(one<ui::obj_interfaz>()->dondeY, 0);
    EXPECT_DOUBLE_EQ(badge->y, rest);
}

TEST_F(BarsTest, HomeAndPlayOnTheirOwnScreensScrollBackToTheTop) {
    struct Row {
        const char* room;
        std::function<void(BarsTest&)> tap;
        int cameras;
    };
    const Row rows[] = {
        {"room_inicio", [](BarsTest& t) { t.tap_on<ui::obj_boton_home>(); }, 1},
        {"room_menu", [](BarsTest& t) { t.tap_on<ui::obj_botonplay>(); }, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        BarsRig t;
        t.go(r.room);
        t.frames(60);
        std::vector<Ref<ui::obj_move_view>> cams;
        for (int i = 0; i < r.cameras; ++i) {
            cams.push_back(t.game.world().create<ui::obj_move_view>(0, 0));
            // Scrolling back has to work with canMoveCamera off too, and on room_menu it has to
            // take both cameras, not just the first one found.
            cams.back()->canMoveCamera = false;
            cams.back()->y = 400;
        }
        // The controller is made anew at each room start, so one that survives the tap shows there
        // was no restart; the room name alone would read the same either way.
        const auto marker = t.one<ui::obj_interfaz>();
        r.tap(t);
        t.frames(20);
        EXPECT_EQ(t.game.world().room_name(), r.room);
        EXPECT_TRUE(marker.exists()) << "the room was not reloaded";
        for (auto& c : cams)
            EXPECT_DOUBLE_EQ(c->y, 0);
    }
}

// The drop-down of the user badge: what opens it, what closes it, and what a room start does.
TEST_F(BarsTest, TheBadgeDropDownOpensAndClosesByItsRules) {
    struct Row {
        const char* what;
        std::function<void(BarsTest&, ui::obj_usuario&)> act;
        bool open_after;
    };
    const Row rows[] = {
        {"a press on its top part", [](BarsTest& t, ui::obj_usuario& b) { t.tap(b.x, b.y + 10); },
         false},
        {"a press on the open area below the top part",
         [](BarsTest& t, ui::obj_usuario& b) { t.tap(b.x + 88, b.y + 60); }, true},
        {"a press off it", [](BarsTest& t, ui::obj_usuario&) { t.tap(300, 500); }, false},
        {"a release off it",
         [](BarsTest& t, ui::obj_usuario& b) {
             // The press lands where a full tap leaves the list open, so it is the release outside
             // that closes it. The move goes straight to the input and the release follows at
             // once.
             t.down(b.x + 88, b.y + 60);
             t.game.input().pointer_move(0, 300, 500);
             t.up(300, 500);
         },
         false},
        {"a finger that leaves it while held",
         [](BarsTest& t, ui::obj_usuario& b) {
             // The finger is not lifted here: the list must close while it is still down, once it
             // has moved well below the badge.
             t.down(b.x, b.y + 60);
             t.move(b.x, b.y + 240);
         },
         false},
        {"a room start", [](BarsTest& t, ui::obj_usuario&) { t.go("room_menu"); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        BarsRig t;
        t.go("room_inicio");
        t.frames(90);
        auto badge = t.one<ui::obj_usuario>();
        t.tap(badge->x, badge->y);
        ASSERT_TRUE(badge->open());
        t.frames(20);
        std::vector<double> steps;
        // Offsets are taken from the badge, so they hold wherever it stands: the first entry is 52
        // below it and each next one 50 further.
        for (auto& e : badge->entradas)
            steps.push_back(e->y - badge->y);
        EXPECT_EQ(steps, (std::vector<double>{52, 102, 152, 202}));
        EXPECT_STREQ(badge->entradas[3]->object_name(), "obj_compartir_despleg");
        EXPECT_DOUBLE_EQ(badge->fondo_escala, 1.25);
        r.act(t, *badge);
        EXPECT_EQ(badge->open(), r.open_after);
        t.frames(30);
        // obj_compartir_despleg is not counted under obj_parent_desplegable, so it is added
        // separately: 3 + 1 makes the 4 entries of an open list.
        const int entries = t.game.world().count<ui::obj_parent_desplegable>() +
                            t.game.world().count<ui::obj_compartir_despleg>();
        EXPECT_EQ(entries, r.open_after ? 4 : 0);
        if (!r.open_after) {
            EXPECT_DOUBLE_EQ(badge->fondo_escala, 0);
        }
    }
}

TEST_F(BarsTest, MyStatisticsNeedANetworkAndAServerIdAndNeverAskForUserZero) {
    struct Row {
        bool network;
        Value id;
        bool goes;
    };
    // An id is accepted only when it converts to a positive whole number: "42" and 42.0 both
    // become 42, while "abc", 0, -7 and 1e300, which is far beyond 64 bits, are turned down.
    const Row rows[] = {
        {true, Value(), false},      {true, Value(0), false},   {true, Value(""), false},
        {true, Value("abc"), false}, {false, Value(42), false}, {true, Value(42), true},
        {true, Value("42"), true},   {true, Value(42.0), true}, {true, Value(1e300), false},
        {true, Value(-7), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id.dump() + (r.network ? " online" : " offline"));
        BarsRig t;
        t.go("room_inicio");
        t.frames(90);
        t.game.platform().device().set_network(r.network);
        core::setUserValue(t.game, "id_usuario", r.id, false);
        auto badge = t.one<ui::obj_usuario>();
        t.tap(badge->x, badge->y);
        t.frames(20);
        auto stats = t.one<ui::obj_boton_estadistic>();
        ASSERT_TRUE(stats);
        t.tap(stats->x, stats->y);
        t.frames(2);
        EXPECT_EQ(t.game.world().room_name(), r.goes ? "room_estadisticas" : "room_inicio");
        EXPECT_EQ(t.one<ui::obj_scr_mensaje>().exists(), !r.goes) << "necesita_online";
        // A refused row must leave the requested id at 0 and not pass on a bad value; an accepted
        // one stores the number 42, whatever type the id came in.
        EXPECT_EQ(core::globals(t.game).user_id_request_actual, Value(r.goes ? 42 : 0));
    }
}

TEST_F(BarsTest, ARoomWithoutTheBarsWorksWithoutThem) {
    // Added under a name the constructor already used, this definition takes the place of the
    // earlier one, so room_torneos has no bars here.
    RoomDef bare;
    bare.name = "room_torneos";
    game.rooms().add(std::move(bare));
    // No room with bars is entered before this one: the home tab persists across rooms, and an
    // earlier visit would bring it along.
    go("room_torneos");
    frames(5);
    ui::scr_oculta_muestra_ui(game);
    ui::scr_ocultar_ui(game, "abajo");
    EXPECT_FALSE(one<ui::obj_interfaz>());
    EXPECT_TRUE(ui::scr_check_rooms_interfaz(game) == false);
}

TEST_F(BarsTest, ClosingTheShopGivesTheTabBackToTheScreensOwnButton) {
    go("room_inicio");
    go("room_torneos");
    frames(30);
    tap_on<ui::obj_boton_shop>();
    ASSERT_TRUE(one<ui::obj_shop_menu>());
    EXPECT_TRUE(one<ui::obj_boton_shop>()->selected);
    EXPECT_FALSE(one<ui::obj_boton_torneos>()->selected);
    // User event 0 starts the closing, and the menu is gone within the 60 frames below. Handing
    // the selection back also has to clear the shop's own tab, which the last check covers.
    one<ui::obj_shop_menu>()->event_user(0);
    frames(60);
    EXPECT_FALSE(one<ui::obj_shop_menu>());
    EXPECT_TRUE(one<ui::obj_boton_torneos>()->selected);
    EXPECT_FALSE(one<ui::obj_boton_shop>()->selected);
}

TEST_F(BarsTest, FriendsAndTheBellTakeTheirBadgeCountsAtEachRoomStart) {
    go("room_inicio");
    auto& g = core::globals(game);
    g.friendsNotificationsUnread = 3;
    g.userNotificationsUnread = 2;
    EXPECT_EQ(one<ui::obj_boton_amigos>()->cantidad_notificaciones, 0) << "only at a room start";
    go("room_menu");
    EXPECT_EQ(one<ui::obj_boton_amigos>()->cantidad_notificaciones, 3);
    EXPECT_EQ(one<ui::obj_boton_notificaciones>()->cantidad_notificaciones, 2);
}

// A screen to come where the bars are hidden keeps a way back: its title button, which Back
// presses too.
TEST_F(BarsTest, AComingSoonScreenSaysSoAndBackLeavesIt) {
    struct Row {
        const char* room;
        const char* back_to;
    };
    const Row rows[] = {{"room_estadisticas", "room_menu"},  // where it was entered from
                        {"room_configuracion", "room_inicio"},
                        {"room_notificaciones", "room_inicio"},
                        {"room_datos_usuario", "room_configuracion"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        BarsRig t;
        // Puts the coming-soon rooms in place of the plain ones the fixture added under the same
        // names.
        for (const char* room : {"room_estadisticas", "room_configuracion", "room_notificaciones",
                                 "room_datos_usuario"})
            t.game.rooms().add(ui::coming_soon_room(room));
        // Each screen is entered from room_menu, so only the statistics row, whose way back is the
        // previous room, returns there; the others lead to a fixed room.
        t.go("room_menu");
        t.go(r.room);
        t.frames(30);
        ASSERT_TRUE(t.one<ui::obj_mensaje_construccion>());
        t.one<ui::obj_mensaje_construccion>()->alarm[1] = 1;
        t.frames(30);
        t.game.input().key_down(key::Backspace);
        t.game.step();
        t.game.input().key_up(key::Backspace);
        t.frames(2);
        EXPECT_EQ(t.game.world().room_name(), r.back_to);
    }
}

// The testers' under-construction switch: friends holds the player back with the box unless
// its testers' flag lets it through; with the switch off it always acts.
TEST_F(BarsTest, TheTestersSwitchHoldsTheFriendsTabBackUnlessItsFlagLetsItThrough) {
    struct Row {
        bool switch_on, probando_room;
        const char* room_after;
    };
    const Row rows[] = {
        {true, false, "room_inicio"}, {true, true, "room_online"}, {false, false, "room_online"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.switch_on << r.probando_room);
        BarsRig t;
        t.go("room_inicio");
        t.frames(120);
        // Without a network the friends tab stops at its own online message, which would hide what
        // the switch does.
        t.game.platform().device().set_network(true);
        core::czoapi_globals(t.game).underConstruction = r.switch_on;
        t.one<ui::obj_boton_amigos>()->probando_room = r.probando_room;
        t.tap_on<ui::obj_boton_amigos>();
        t.frames(2);
        EXPECT_EQ(t.game.world().room_name(), r.room_after);
        EXPECT_EQ(t.one<ui::obj_mensaje_construccion>().exists(),
                  std::string(r.room_after) == "room_inicio");
    }
}

TEST_F(BarsTest, TheSummaryButtonLeadsHome) {
    // Started away from the home room, so that arriving there shows the tap has worked.
    go("room_menu");
    ASSERT_TRUE(game.world().create<ui::obj_resumen>(180, 600));
    frames(2);
    tap(180, 600);
    frames(2);
    EXPECT_EQ(game.world().room_name(), "room_inicio");
}

}  // namespace
}  // namespace lf::test
