// Every label of the title bars and the radio options, laid out in each of the eight languages
// as the button draws it (font, scale, the drawing's wrap), must lie inside its button's art.
// A screen of them in the longest language is kept as an artefact.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/anim_controller.h"
#include "core/draw_text.h"
#include "core/palette.h"
#include "core/translate.h"
#include "platform/video/offscreen_renderer.h"
#include "tests/support/phone/phone.h"
#include "ui/panels.h"
#include "ui/radio_option.h"
#include "ui/title_buttons.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

constexpr double kPadding = 4;  // text keeps this far from the art's edge

struct Rect {
    double left, top, right, bottom;
};

// Where a label is drawn: its anchor, alignment, font and scale.
struct Placement {
    double x, y;
    int halign, valign, font;
    double scale;
};

struct LabelCase {
    const char* what;
    std::function<Ref<ui::obj_parent_botones>(World&)> make;
    std::function<std::string(ui::obj_parent_botones&)> text;
    std::function<Placement(ui::obj_parent_botones&)> place;
};

template <class T>
LabelCase title() {
    return {"title", [](World& w) { return Ref<ui::obj_parent_botones>(w.create<T>(0, 100, 0)); },
            [](ui::obj_parent_botones& b) { return static_cast<T&>(b).texto; },
            [](ui::obj_parent_botones& b) {
                return Placement{b.x + ui::kTitleTextX, b.y + ui::kTitleTextY, 0, 1, 2,
                                 ui::kTitleTextScale};
            }};
}

template <class T>
LabelCase option() {
    return {"option",
            [](World& w) { return Ref<ui::obj_parent_botones>(w.create<T>(100, 400, 0)); },
            [](ui::obj_parent_botones& b) { return static_cast<T&>(b).texto; },
            [](ui::obj_parent_botones& b) {
                const auto& o = static_cast<ui::obj_parent_seleccionable&>(b);
                if (o.categoria == ui::kDifficultyGroup)
                    return Placement{b.x + b.sprite_width() / 2, b.y + 22, 1, 1, 2, 0.46};
                if (o.categoria == ui::kQuickDuelGroup)
                    return Placement{b.x, b.y + 15, 1, 1, 0, 0.43};
                return Placement{b.x + 20, b.y, 1, 1, 2, 0.53};
            }};
}

Rect lay_out(Renderer& r, const std::string& text, const Placement& p) {
    r.state().font = p.font;
    const double wrap = core::kTextWrap / p.scale;
    const double w = r.string_width(text, wrap) * p.scale;
    const double h = r.string_height(text, wrap) * p.scale;
    const double left = p.halign == 0 ? p.x : p.halign == 1 ? p.x - w / 2 : p.x - w;
    const double top = p.valign == 0 ? p.y : p.valign == 1 ? p.y - h / 2 : p.y - h;
    return {left, top, left + w, top + h};
}

struct LabelsFit : ::testing::Test {
    Phone phone{"families-labels", PhoneOptions{{}, true, {}}};
    Game& game = phone.game();

    void SetUp() override {
        for (const char* name : {"room_inicio", "room_dificultad"}) {
            RoomDef room;
            room.name = name;
            game.rooms().add(room);
        }
        ui::register_ui(game);
        core::init_fonts(game);
        game.start("room_dificultad");
        core::create_anim_controller(game);
    }
    void speak(const std::string& language) {
        const auto text = core::jsonToText(game, core::kTranslationFile);
        ASSERT_TRUE(text);
        core::recorrerYGuardarClaves(game, *text, language);
    }
};

TEST_F(LabelsFit, EveryTitleAndOptionLabelFitsItsButtonInEveryLanguage) {
    const LabelCase cases[] = {
        title<ui::obj_titulo_amigos>(),
        title<ui::obj_titulo_buscar_amigos>(),
        title<ui::obj_titulo_configuraciones>(),
        title<ui::obj_titulo_datos_usuario>(),
        title<ui::obj_titulo_desafios>(),
        title<ui::obj_titulo_estadisticas>(),
        title<ui::obj_titulo_notific>(),
        title<ui::obj_titulo_ranking>(),
        title<ui::obj_titulo_iniciar_desafio>(),
        title<ui::obj_titulo_selec_canciones>(),
        option<ui::obj_botoneasy>(),
        option<ui::obj_botonnormal>(),
        option<ui::obj_botonhard>(),
        option<ui::obj_player1>(),
        option<ui::obj_player2>(),
        option<ui::obj_aleatorio_cuadro_easy>(),
        option<ui::obj_aleatorio_cuadro_normal>(),
        option<ui::obj_aleatorio_cuadro_hard>(),
    };
    Renderer& r = game.platform().video();
    for (const std::string& language : core::translation_languages()) {
        speak(language);
        for (const LabelCase& c : cases) {
            auto button = c.make(game.world());
            game.run_frames(12);  // options grow in from scale 0
            const std::string text = c.text(*button);
            SCOPED_TRACE(language + " " + button->object_name() + " \"" + text + "\"");
            ASSERT_FALSE(text.empty());
            const Rect t = lay_out(r, text, c.place(*button));
            const BoundingBox art = button->bbox();
            EXPECT_GE(t.left, art.left + kPadding);
            EXPECT_LE(t.right, art.right - kPadding);
            EXPECT_GE(t.top, art.top + kPadding);
            EXPECT_LE(t.bottom, art.bottom - kPadding);
            button->destroy();
        }
    }
}

TEST_F(LabelsFit, AScreenOfTitlesAndOptionsIsKeptInGerman) {
    speak("de");
    World& w = game.world();
    w.create<ui::obj_titulo_notific>(0, 0, 0);
    w.create<ui::obj_botoneasy>(18, 90, 0);
    w.create<ui::obj_botonnormal>(128, 90, 0);
    w.create<ui::obj_botonhard>(238, 90, 0);
    w.create<ui::obj_player1>(95, 220, 0);
    w.create<ui::obj_player2>(265, 220, 0);
    w.create<ui::obj_aleatorio_cuadro_easy>(70, 330, 0);
    w.create<ui::obj_aleatorio_cuadro_normal>(180, 330, 0)->selectButton();
    w.create<ui::obj_aleatorio_cuadro_hard>(290, 330, 0);
    w.create<ui::obj_menu_nuevo_duelo>(180, 420, 0);
    game.run_frames(15);
    const auto dir = std::filesystem::path(ARTEFACT_DIR);
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot((dir / "families-de.png").string(), error)) << error;
}

}  // namespace
}  // namespace lf::test
