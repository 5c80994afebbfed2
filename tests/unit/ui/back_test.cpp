// The room controller: the Back key row by row (screens of later work stand in as named fakes),
// the room-start hooks in their order, dialog replies matched by id, the survey timer, and the
// ambient sparkles that never reach a play room.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "platform/root/platform.h"
#include "tests/unit/ui/ui_fixture.h"
#include "ui/back_controller.h"
#include "ui/effects.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/overlay.h"
#include "ui/title_bar_button.h"

namespace lf::test {
namespace {

// A screen object of later work: its name, and the user events it received.
class FakeScreenObject : public Instance {
  public:
    // The name belongs to the instance and not to the class, so this one class can stand in for
    // any object the controller looks up by name.
    const char* object_name() const override { return name.c_str(); }
    // Recorded as name:index, so obj_gui_menu:8 is user event 8 on that object.
    void on_user_event(int index) override {
        events->push_back(name + ":" + std::to_string(index));
    }
    std::string name;
    // Not owned. It points at the fixture's list, which all fakes share so that the order across
    // objects is kept, and it must be set before an event arrives.
    std::vector<std::string>* events = nullptr;
};

// The using lines make these members public, since the lambdas in the tables reach them through a
// BackRig reference, which protected access would not allow.
class BackTest : public UiTest {
  public:
    using UiTest::game;
    using UiTest::go;
    BackTest() {
        for (const char* room : {"room_menu", "room_dificultad", "room_online", "room_dosjugadores",
                                 "room_fixture", "room_torneos"})
            add_room(room);
        back = ui::create_obj_back(game);
    }
    void fake(const std::string& name) {
        // Name and list are filled in by the callback given to create, so a fake is complete by
        // the time create returns.
        game.world().create<FakeScreenObject>(0, 0, 0, [&](FakeScreenObject& f) {
            f.name = name;
            f.events = &events;
        });
    }
    // The first step sees the key go down and the second sees it released, so a call is one whole
    // press and the next call starts a new one.
    void press_back() {
        game.input().key_down(key::Backspace);
        game.step();
        game.input().key_up(key::Backspace);
        game.step();
    }
    const Toast* toast() { return game.platform().device().toasts().current(); }

    Ref<ui::obj_back> back;
    std::vector<std::string> events;
};

// A fresh game of its own for each case of a table.
struct BackRig : BackTest {
    // The test base class leaves TestBody pure virtual, and a rig is constructed by hand, so it
    // needs a body. The framework does not run SetUp on such an object, so what a rig needs has to
    // come from the constructors.
    void TestBody() override {}
};

TEST_F(BackTest, TheBackKeyTakesTheFirstRowThatMatches) {
    struct Row {
        const char* what;
        const char* room;
        // May be null for a row that needs nothing beyond its room; the loop tests it before
        // calling, because calling an empty std::function throws.
        std::function<void(BackRig&)> setup;
        std::function<void(BackRig&)> check;
    };
    auto no_question = [](BackRig& t) {
        EXPECT_EQ(t.game.platform().device().dialogs().current(), nullptr);
        EXPECT_FALSE(t.back->salir);
    };
    // Compares the whole list, so an extra event fails as well, and an empty list means that
    // nothing was told. The expected list is captured by value because it outlives this call.
    auto got = [](std::vector<std::string> expected) {
        return [expected](BackRig& t) { EXPECT_EQ(t.events, expected); };
    };
    auto in_room = [](const char* room) {
        return [room](BackRig& t) { EXPECT_EQ(t.game.world().room_name(), room); };
    };
    auto toasted = [](const char* text) {
        return [text](BackRig& t) {
            // A failed ASSERT returns from this lambda only, which is enough to keep the next line
            // from using a null toast.
            ASSERT_NE(t.toast(), nullptr);
            EXPECT_EQ(t.toast()->text, text);
        };
    };
    auto darken = [](BackRig& t) { ui::scr_oscurecer(*t.back); };
    auto loader = [](BackRig& t) { ui::scr_cargar(t.game, std::string("...")); };
    // Marks a duel as running. It takes the Back key away from the pause button in a song and
    // turns the way out of the fixture into a toast.
    auto duel = [](BackRig& t) { core::globals(t.game).duel.instaplay = 1; };
    // Several rows set up two matches at once to fix the priority. With both the tuning panel and
    // the shop open only the panel gets its event; a tip over the difficulty popup or an overlay
    // over the tournaments keeps the event from the object beneath. The fixture room has three
    // outcomes: home, a toast, or staying once the duel is decided.
    const std::vector<Row> rows = {
        {"tuning panel open", "room_menu",
         [](BackRig& t) {
             t.fake("obj_gui_menu");
             t.fake("obj_shop_menu");
         },
         got({"obj_gui_menu:8"})},
        {"quick-duel search", "room_inicio", [](BackRig& t) { t.fake("obj_botduelo_solo"); },
         no_question},
        {"shop open", "room_menu", [](BackRig& t) { t.fake("obj_shop_menu"); },
         [](BackRig& t) {
             EXPECT_EQ(t.events, std::vector<std::string>{"obj_shop_menu:0"});
             EXPECT_EQ(t.game.world().room_name(), "room_menu");
         }},
        {"home asks", "room_inicio", nullptr,
         [](BackRig& t) {
             const Dialog* d = t.game.platform().device().dialogs().current();
             ASSERT_NE(d, nullptr);
             EXPECT_EQ(d->text, "Exit?");
             ASSERT_TRUE(t.back->salir);
             EXPECT_EQ(*t.back->salir, d->id);
         }},
        {"home under an overlay", "room_inicio", darken, no_question},
        {"song list", "room_menu", nullptr, in_room("room_inicio")},
        {"song list loading", "room_menu", loader, toasted("Wait a moment")},
        {"difficulty", "room_dificultad", [](BackRig& t) { t.fake("obj_popup_menu"); },
         got({"obj_popup_menu:0"})},
        {"difficulty with a tip", "room_dificultad",
         [](BackRig& t) {
             t.fake("obj_popup_menu");
             t.fake("obj_frases");
         },
         toasted("Wait a moment")},
        {"online loading", "room_online", darken,
         [](BackRig& t) { EXPECT_TRUE(t.game.world().exists<ui::obj_scr_mensaje>()); }},
        {"online idle", "room_online", nullptr,
         [](BackRig& t) { EXPECT_FALSE(t.game.world().exists<ui::obj_scr_mensaje>()); }},
        {"song", "room_cancion", [](BackRig& t) { t.fake("obj_botonpausa"); },
         got({"obj_botonpausa:0"})},
        {"two players", "room_dosjugadores", [](BackRig& t) { t.fake("obj_botonpausa"); },
         got({"obj_botonpausa:0"})},
        {"duel song", "room_cancion",
         [duel](BackRig& t) {
             duel(t);
             t.fake("obj_botonpausa");
         },
         got({})},
        {"fixture with a player", "room_fixture", nullptr, in_room("room_inicio")},
        {"fixture quick duel", "room_fixture", duel,
         toasted("Starting a duel, you can not go back")},
        {"fixture decided", "room_fixture",
         [](BackRig& t) { core::globals(t.game).duel.fixture_finalizado = 1; },
         in_room("room_fixture")},
        {"tournaments", "room_torneos", [](BackRig& t) { t.fake("obj_torneos_volver"); },
         got({"obj_torneos_volver:10"})},
        {"tournaments under an overlay", "room_torneos",
         [darken](BackRig& t) {
             t.fake("obj_torneos_volver");
             darken(t);
         },
         got({})},
        {"title bar", "room_a",
         [](BackRig& t) {
             t.game.world().create<ui::obj_parent_boton_titulos>(
                 0, 0, 0, [](auto& b) { b.roomGoTo = "room_menu"; });
         },
         in_room("room_menu")},
        {"nothing to go back to", "room_a", nullptr, in_room("room_a")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BackRig t;
        // The room comes first, so the objects made by the setup belong to the room in which the
        // key is pressed.
        t.go(row.room);
        if (row.setup) row.setup(t);
        t.press_back();
        row.check(t);
    }
}

TEST_F(BackTest, RoomStartRunsItsStepsInOrderAndRoomEndNamesTheRoomLeft) {
    std::vector<std::string> order;
    ui::BackHooks& h = ui::back_state(game).hooks;
    // Each step is noted with the room name it sees, which also shows that actual_room is already
    // the new room when the hooks run.
    auto note = [&](const char* step) {
        return [&, step](Game& g) {
            order.push_back(std::string(step) + "@" + core::globals(g).actual_room);
        };
    };
    h.create_custom_user = note("account");
    h.updateUserNameOnServer = note("rename");
    h.scr_oculta_muestra_ui = note("bars");
    // The state inside the hook differs from the state afterwards: estrellas is not yet -1 here
    // but is once the room has started, and the loader already covers the screen.
    h.refresh_pack_index = [&](ui::obj_back& b) {
        order.push_back("refresh");
        EXPECT_NE(b.estrellas, -1) << "the sparkles start after the refresh";
        EXPECT_TRUE(game.world().exists<ui::obj_cargando>()) << "behind the loader";
    };
    core::globals(game).updateServer = {true, true};
    core::globals(game).duel.id_enemigo = Value(7);
    go("room_cancion");
    go("room_inicio");
    // The first three steps run in both rooms, while the refresh runs only on reaching home and
    // comes after them.
    EXPECT_EQ(order,
              (std::vector<std::string>{"account@room_cancion", "rename@room_cancion",
                                        "bars@room_cancion", "account@room_inicio",
                                        "rename@room_inicio", "bars@room_inicio", "refresh"}));
    EXPECT_EQ(ui::back_state(game).room_anterior, "room_cancion");
    EXPECT_EQ(back->estrellas, -1);
    EXPECT_FALSE(core::globals(game).duel.id_enemigo);
    // Stands for a refresh that succeeded. The home room then goes on to the song of the day,
    // which is last in the order in place of the refresh.
    back->canciones_actualizadas = 1;
    order.clear();
    h.build_song_of_the_day = note("song of the day");
    // The hooks run at room start, so home has to be left and entered again.
    go("room_a");
    go("room_inicio");
    EXPECT_EQ(order.back(), "song of the day@room_inicio") << "no refresh once one succeeded";
}

TEST_F(BackTest, TheHomeRefreshSaysWhetherNewSongsWereFound) {
    struct Case {
        int nuevas_canciones;
        const char* loader_text;
    };
    for (const Case& c : {Case{0, "Downloading songs list"}, Case{1, "New songs found"}}) {
        SCOPED_TRACE(c.loader_text);
        BackRig t;
        std::string shown;
        // The loader's text is read while the hook runs, when the loader is known to be up.
        // Without a loader the string stays empty and the comparison fails.
        ui::back_state(t.game).hooks.refresh_pack_index = [&](ui::obj_back&) {
            auto loader = t.game.world().first<ui::obj_cargando>();
            if (loader) shown = loader->texto.value_or("");
        };
        // Set before the room is entered, because the text is chosen during the room start.
        t.back->nuevas_canciones = c.nuevas_canciones;
        t.go("room_inicio");
        EXPECT_EQ(shown, c.loader_text);
    }
}

TEST_F(BackTest, ADialogReplyClearsOnlyTheQuestionItAnswers) {
    int update = -1;
    ui::back_state(game).hooks.update_question = [&](Game&) { return &update; };
    struct Case {
        const char* what;
        int reply;
        bool yes;
        bool ends, exit_kept, update_kept;
    };
    // Three different ids, so that a reply can match the exit question, the update question or
    // neither.
    constexpr int kExit = 41, kUpdate = 42, kOther = 43;
    // Ending the game takes both the exit id and a yes. A no still clears the exit question, since
    // it has been answered, and an unknown id leaves both questions waiting even with a yes.
    for (const Case& c : {Case{"exit yes", kExit, true, true, false, true},
                          Case{"exit no", kExit, false, false, false, true},
                          Case{"another dialog", kOther, true, false, true, true},
                          Case{"update answered", kUpdate, false, false, false, false}}) {
        SCOPED_TRACE(c.what);
        BackRig t;
        int pending_update = kUpdate;
        // The hook hands out a pointer, so the controller clears the pending id in place; the
        // variable must live until the step is done.
        ui::back_state(t.game).hooks.update_question = [&](Game&) { return &pending_update; };
        t.back->salir = kExit;
        // The reply waits in the queue and is matched by id during the next step.
        t.game.async_queue().push(AsyncKind::Dialog,
                                  Value{{"id", c.reply}, {"status", c.yes}, {"type", "question"}});
        t.game.step();
        EXPECT_EQ(t.game.platform().device().end_requested(), c.ends);
        EXPECT_EQ(t.back->salir.has_value(), c.exit_kept);
        EXPECT_EQ(pending_update == kUpdate, c.update_kept);
    }
}

TEST_F(BackTest, TheSurveyWaitsForAListedRoomAndOpensOnce) {
    EXPECT_EQ(back->alarm[ui::kSurveyAlarm], ui::kSurveyDefaultFrames) << "armed at creation";
    int panels = 0;
    ui::back_state(game).hooks.create_rating_panel = [&](Game&, double x, double y) {
        ++panels;
        // 180 is the middle of the 360 wide display.
        EXPECT_EQ(x, 180);
        EXPECT_EQ(y, 334);
    };
    // Without a network the survey is put off, so this is needed for the panel to open at all; the
    // last part of the test leaves it out.
    game.platform().device().set_network(true);
    go("room_cancion");
    back->alarm[ui::kSurveyAlarm] = 2;
    frames(3);
    EXPECT_EQ(panels, 0) << "never during a song";
    // The alarm of 2 fires in the second frame and is set to the retry time; the third frame has
    // already counted one off.
    EXPECT_EQ(back->alarm[ui::kSurveyAlarm], ui::kSurveyRetryFrames - 1);
    go("room_inicio");
    ui::scr_oscurecer(*back);
    // One full retry period is enough for the alarm to fire again, this time in a listed room but
    // under the overlay.
    frames(ui::kSurveyRetryFrames);
    EXPECT_EQ(panels, 0) << "never over an overlay";
    ui::scr_oscuro_cerrar(*back, false);
    // Two periods are run so that the alarm fires at least once after the overlay has closed,
    // wherever its count stood.
    frames(2 * ui::kSurveyRetryFrames);
    EXPECT_EQ(panels, 1);
    frames(4 * ui::kSurveyRetryFrames);
    EXPECT_EQ(panels, 1) << "at most once a run";
    BackRig offline;
    offline.go("room_inicio");
    // An alarm of 1 fires in the very next step, so the retry time is seen whole, with nothing
    // counted off yet.
    offline.back->alarm[ui::kSurveyAlarm] = 1;
    offline.game.step();
    EXPECT_EQ(offline.back->alarm[ui::kSurveyAlarm], ui::kSurveyRetryFrames) << "offline: later";
}

TEST_F(BackTest, SparklesComeInTheListedRoomsAndNeverInAPlayRoom) {
    // Made anew after each room change, so that every room under test has a sprite for the
    // sparkles.
    auto target = [this] {
        game.world().create<obj_test_boton>(180, 400, 0);  // something with a sprite
    };
    for (const char* room : {"room_inicio", "room_menu", "room_online", "room_intro"}) {
        SCOPED_TRACE(room);
        go(room);
        target();
        int seen = 0;
        for (int i = 0; i < 200; ++i, game.step())
            seen += game.world().count<ui::obj_estrella>() > 0;
        EXPECT_GT(seen, 0);
    }
    for (const char* room : {"room_cancion", "room_dosjugadores"}) {
        SCOPED_TRACE(room);
        go(room);
        target();
        // Looks before each step, so the first frame after the room change is covered too, and
        // runs twice as long as the loop above.
        for (int i = 0; i < 400; ++i, game.step())
            ASSERT_FALSE(game.world().exists<ui::obj_estrella>()) << "frame " << i;
        // The 0 is the off state, in contrast to the -1 found in the home room, and a negative
        // alarm is one that no longer counts down.
        EXPECT_EQ(back->estrellas, 0);
        EXPECT_LT(back->alarm[ui::kSparkleAlarm], 0) << "the timer has stopped";
    }
}

}  // namespace
}  // namespace lf::test
