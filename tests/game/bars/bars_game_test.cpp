// The bars as a returning player meets them: the home room with both bars (kept as a
// screenshot), every bar label fitting its button in each of the eight languages, and the
// bottom bar's destinations reached with taps and left again with Back or the home tab.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/playerprefs.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/game/home/home_launch.h"
#include "ui/bar_buttons.h"
#include "ui/bar_label.h"
#include "ui/interface_bar.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/notification_setting.h"
#include "ui/overlay.h"
#include "ui/shop_buttons.h"
#include "ui/user_badge.h"

namespace lf::test {
namespace {

struct BarsGame : HomeTest {
    // Home, with the pack refresh's loader gone and the bars popped in.
    void reach_home(HomeLaunch& launch) {
        Game& g = launch.game;
        ASSERT_TRUE(launch.tap_play());
        ASSERT_TRUE(launch.run_until_room("room_inicio"));
        for (int i = 0; i < 600 && g.world().exists<ui::obj_oscuro>(); ++i)
            g.step();
        g.run_frames(150);  // the last of the fourteen has popped in by then
    }
    static void tap_at(Game& g, double x, double y) {
        g.input().pointer_down(0, x, y);
        g.step();
        g.input().pointer_up(0, x, y);
        g.step();
    }
    template <class T>
    static void tap(Game& g) {
        auto b = g.world().first<T>();
        ASSERT_TRUE(b) << "nothing to tap";
        tap_at(g, b->x, b->y);
    }
    // The under-construction box of a screen to come: waits for its OK and taps it.
    static void dismiss_box(Game& g) {
        for (int i = 0; i < 60 && !g.world().exists<ui::obj_scr_mensaje_ok>(); ++i)
            g.step();
        tap<ui::obj_scr_mensaje_ok>(g);
        for (int i = 0; i < 60 && g.world().exists<ui::obj_scr_mensaje>(); ++i)
            g.step();
        g.run_frames(15);  // the bars fade back in
    }
    static std::vector<std::string> selected(Game& g) {
        std::vector<std::string> out;
        for (auto& e : ui::bar_elements(g))
            if (e->selected) out.push_back(e->object_name());
        return out;
    }
};

TEST_F(BarsGame, TheHomeRoomShowsBothBars) {
    played_once();
    HomeLaunch launch(save, online(), true);
    Game& g = launch.game;
    reach_home(launch);
    for (auto& e : ui::bar_elements(g)) {
        SCOPED_TRACE(e->object_name());
        EXPECT_TRUE(e->mostrar);
        EXPECT_DOUBLE_EQ(e->image_xscale, e->escalaBoton) << "popped in";
    }
    EXPECT_EQ(selected(g), std::vector<std::string>{"obj_boton_home"});
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    const std::string file = std::string(ARTEFACT_DIR) + "/home-bars.png";
    ASSERT_TRUE(g.platform().screenshot(file, error)) << error;
}

// Each label's laid-out text against its button, with the drop-down open for its entries
// (kept as a screenshot too).
TEST_F(BarsGame, EveryBarLabelFitsItsButtonInEveryLanguage) {
    played_once();
    HomeLaunch launch(save, online(), true);
    Game& g = launch.game;
    reach_home(launch);
    auto badge = g.world().first<ui::obj_usuario>();
    tap_at(g, badge->x, badge->y);
    g.run_frames(30);
    ASSERT_TRUE(badge->open());
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    ASSERT_TRUE(g.platform().screenshot(std::string(ARTEFACT_DIR) + "/home-badge-open.png", error))
        << error;
    struct Label {
        std::function<Ref<Instance>()> button;
        ui::BarLabel label;
        double right_margin;  // the part of the button the text must keep clear of
    };
    World& w = g.world();
    std::vector<Label> labels = {
        {[&] { return w.first<ui::obj_boton_home>(); }, ui::obj_boton_home::label(), 0},
        {[&] { return w.first<ui::obj_boton_online>(); }, ui::obj_boton_online::label(), 0},
        {[&] { return w.first<ui::obj_boton_torneos>(); }, ui::obj_boton_torneos::label(), 0},
        {[&] { return w.first<ui::obj_boton_amigos>(); }, ui::obj_boton_amigos::label(), 6},
        {[&] { return w.first<ui::obj_usuario>(); }, ui::user_badge_caption(), 24},  // arrow
        {[&] { return w.first<ui::obj_boton_shop>(); },
         {.key = "tienda", .english = "Shop", .dy = 20, .scale = 0.4},
         0},
        // The player's name, as long as a name may be, shrinks to stay clear of the arrow.
        {[&] { return w.first<ui::obj_usuario>(); }, ui::user_badge_name(), 24},
    };
    for (auto& entry : w.every<ui::obj_parent_desplegable>())
        labels.push_back({[entry] { return Ref<Instance>(entry); },
                          {.key = entry->label_key,
                           .english = entry->label_english,
                           .dx_width_share = -0.27,
                           .scale = 0.43,
                           .halign = 0},
                          6});
    ASSERT_EQ(labels.size(), 10u);
    const std::string long_name(17, 'W');
    core::setUserValue(g, "username", long_name, false);
    const auto file = core::jsonToText(g, core::kTranslationFile);
    ASSERT_TRUE(file);
    for (const std::string& language : core::translation_languages()) {
        core::recorrerYGuardarClaves(g, *file, language);
        for (const Label& l : labels) {
            Ref<Instance> b = l.button();
            ASSERT_TRUE(b);
            const bool name = std::string(l.label.key).empty();
            const std::string text = name ? long_name : ui::bar_label_text(g, l.label);
            SCOPED_TRACE(language + ": " + text);
            if (!name) {
                EXPECT_NE(text, l.label.key) << "translated";
            }
            const ui::LabelSpan span = ui::bar_label_span(*b, l.label, text);
            const BoundingBox box = b->bbox();
            EXPECT_GT(span.right - span.left, 10) << "measured with the real font";
            EXPECT_GE(span.left, box.left);
            EXPECT_LE(span.right, box.right - l.right_margin);
        }
    }
}

TEST_F(BarsGame, EveryBottomBarDestinationIsReachedAndLeftAgain) {
    played_once();
    HomeLaunch launch(save, online());
    Game& g = launch.game;
    reach_home(launch);
    struct Trip {
        std::function<void(Game&)> go;
        const char* room;
        const char* tab;
        bool back_key;     // else the home tab
        bool coming_soon;  // a screen to come, which opens with its box
    };
    const Trip trips[] = {
        {tap<ui::obj_botonplay>, "room_menu", "obj_botonplay", true, false},
        {tap<ui::obj_botonplay>, "room_menu", "obj_botonplay", false, false},
        {tap<ui::obj_boton_online>, "room_online", "obj_boton_online", false, false},
        {tap<ui::obj_boton_torneos>, "room_torneos", "obj_boton_torneos", false, true},
    };
    for (const Trip& t : trips) {
        SCOPED_TRACE(std::string(t.room) + (t.back_key ? ", back with Back" : ", back home"));
        t.go(g);
        ASSERT_TRUE(launch.run_until_room(t.room, 5));
        if (t.coming_soon)
            dismiss_box(g);
        else
            g.run_frames(30);
        EXPECT_EQ(selected(g), std::vector<std::string>{t.tab});
        if (t.back_key)
            launch.back_key();
        else
            tap<ui::obj_boton_home>(g);
        ASSERT_TRUE(launch.run_until_room("room_inicio", 5));
        g.run_frames(90);
        EXPECT_EQ(selected(g), std::vector<std::string>{"obj_boton_home"});
    }
}

// The top bar's ways out: friends, the bell and the badge's entries, each to its screen (or the
// screen to come) and back home again with Back.
TEST_F(BarsGame, TheTopBarLeadsToItsScreensAndBackLeavesThem) {
    played_once();
    HomeLaunch launch(save, online());
    Game& g = launch.game;
    reach_home(launch);
    auto open_badge = [](Game& game) {
        auto badge = game.world().first<ui::obj_usuario>();
        tap_at(game, badge->x, badge->y);
        game.run_frames(30);
    };
    struct Trip {
        const char* what;
        std::function<void(Game&)> go;
        const char* room;
        bool coming_soon;
    };
    const Trip trips[] = {
        {"friends", tap<ui::obj_boton_amigos>, "room_online", false},
        {"the bell", tap<ui::obj_boton_notificaciones>, "room_notificaciones", false},
        {"my details",
         [&](Game& game) {
             open_badge(game);
             tap<ui::obj_datos_usuario>(game);
         },
         "room_datos_usuario", false},
        {"my statistics",
         [&](Game& game) {
             open_badge(game);
             tap<ui::obj_boton_estadistic>(game);
         },
         "room_estadisticas", false},
        {"configuration",
         [&](Game& game) {
             open_badge(game);
             tap<ui::obj_boton_configuracion>(game);
         },
         "room_configuracion", false},
    };
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.what);
        t.go(g);
        ASSERT_TRUE(launch.run_until_room(t.room, 5));
        if (t.coming_soon) dismiss_box(g);
        g.run_frames(30);
        for (int i = 0; i < 3 && g.world().room_name() != "room_inicio"; ++i) {
            launch.back_key();  // my details go back through the settings screen
            g.run_frames(20);
            if (g.world().exists<ui::obj_mensaje_construccion>()) dismiss_box(g);
        }
        if (std::string(t.room) == "room_online") tap<ui::obj_boton_home>(g);
        ASSERT_TRUE(launch.run_until_room("room_inicio", 30));
        g.run_frames(30);
        EXPECT_FALSE(g.world().first<ui::obj_usuario>()->open());
    }
}

TEST_F(BarsGame, TheConfigurationScreenHoldsSharingTheLinksAndTheSupportTicket) {
    played_once();
    // A system that asks before a game may post notifications.
    std::vector<std::string> settings = online();
    settings.push_back("notification_permission=denied");
    HomeLaunch launch(save, settings, true);
    Game& g = launch.game;
    reach_home(launch);
    auto badge = g.world().first<ui::obj_usuario>();
    tap_at(g, badge->x, badge->y);
    g.run_frames(30);
    tap<ui::obj_boton_configuracion>(g);
    ASSERT_TRUE(launch.run_until_room("room_configuracion", 5));
    g.run_frames(60);
    World& w = g.world();
    EXPECT_FALSE(w.exists<ui::obj_mensaje_construccion>());
    for (const char* name : {"obj_botoncompartir", "obj_instagram", "obj_CZS", "obj_whatsapp",
                             "obj_consulta", "obj_config_notific"}) {
        auto panel = w.first_named(name);
        ASSERT_TRUE(panel) << name;
        EXPECT_TRUE(panel->visible) << name;
        EXPECT_GT(panel->y, 60) << name << " stands below the title bar";
        EXPECT_LT(panel->y + panel->sprite_height() / 2, kCanvasHeight) << name;
    }
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    EXPECT_TRUE(g.platform().screenshot(std::string(ARTEFACT_DIR) + "/settings-room.png", error))
        << error;

    // The notification setting: the first tap asks for the permission, the next turns it on.
    auto setting = w.first<ui::obj_config_notific>();
    tap_at(g, setting->x, setting->y);
    EXPECT_EQ(setting->activo, 0);
    g.run_frames(5);
    EXPECT_EQ(g.platform().device().notification_permission(), Permission::Granted);
    tap_at(g, setting->x, setting->y);
    EXPECT_EQ(setting->activo, 1);
    EXPECT_EQ(core::playerprefs_get(g, "config_notificaciones"), 1);
    g.run_frames(5);
    EXPECT_TRUE(
        g.platform().screenshot(std::string(ARTEFACT_DIR) + "/settings-notifications.png", error))
        << error;
}

}  // namespace
}  // namespace lf::test
