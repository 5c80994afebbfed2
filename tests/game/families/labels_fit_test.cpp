// Every label of the title bars and the radio options, drawn in each of the eight languages,
// must lie inside its button's art: the pixels the label changes (a frame with it against one
// without) are measured against the button's box. A screen of them in German is kept too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/anim_controller.h"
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

constexpr int kPadding = 3;  // a label keeps this far from the art's edge

// A box that starts inside out, so the first pixel added sets all four edges. With no pixel added,
// right stays at -1, which is what empty() tests. right and bottom are the last changed pixels
// themselves, not one past them.
struct Ink {
    int left = kCanvasWidth, top = kCanvasHeight, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

// Both frames must be full canvases stored row by row. If only the pixels (10, 20) and (14, 18)
// differ, the result is left 10, right 14, top 18, bottom 20.
Ink changed(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    Ink ink;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * kCanvasWidth + x;
            if (a[i] == b[i]) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

// Hides the concrete button type so that different types fit in one table. label hands out the
// button's own string by reference, which lets the test blank it. It must be given a button from
// the same case's make, since it casts to that type without a check.
struct LabelCase {
    std::function<Ref<ui::obj_parent_botones>(World&)> make;
    std::function<std::string&(ui::obj_parent_botones&)> label;
};

template <class T>
LabelCase title() {
    return {[](World& w) { return Ref<ui::obj_parent_botones>(w.create<T>(0, 100, 0)); },
            [](ui::obj_parent_botones& b) -> std::string& { return static_cast<T&>(b).texto; }};
}

// Differs from title() only in where the button is placed.
template <class T>
LabelCase option() {
    return {[](World& w) { return Ref<ui::obj_parent_botones>(w.create<T>(120, 400, 0)); },
            [](ui::obj_parent_botones& b) -> std::string& { return static_cast<T&>(b).texto; }};
}

struct LabelsFit : ::testing::Test {
    Phone phone{"families-labels", PhoneOptions{{}, true, {}}};
    Game& game = phone.game();
    // Not owned, and null when the video is not the offscreen renderer; SetUp then fails and the
    // test body does not run. It is declared after game because members are initialised in order
    // and this one reads game.
    OffscreenRenderer* canvas = dynamic_cast<OffscreenRenderer*>(&game.platform().video());

    void SetUp() override {
        ASSERT_NE(canvas, nullptr);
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
    // Loads the texts of one language into the running game. The tests call it before making their
    // buttons, so that the labels come from that language.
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
    for (const std::string& language : core::translation_languages()) {
        speak(language);
        for (const LabelCase& c : cases) {
            auto button = c.make(game.world());
            game.run_frames(12);  // options grow in from scale 0
            // A reference to the button's own string, while text below is a copy, so the failure
            // message still shows the words after the label is blanked.
            std::string& label = c.label(*button);
            const std::string text = label;
            SCOPED_TRACE(language + " " + button->object_name() + " \"" + text + "\"");
            ASSERT_FALSE(text.empty());
            // The frame with the label has to be read before the clear, and one step then draws
            // the frame without it. Anything else that changed between the two would count as ink,
            // so the growing-in must be over by now.
            const std::vector<Rgba> with = canvas->read_canvas();
            label.clear();
            game.step();
            const Ink ink = changed(with, canvas->read_canvas());
            ASSERT_FALSE(ink.empty()) << "the label is drawn";
            // The edges are checked one by one, so a failure tells which side the text runs over.
            // For art from 18 to 125, the ink may reach from 21 to 122.
            const BoundingBox art = button->bbox();
            EXPECT_GE(ink.left, art.left + kPadding);
            EXPECT_LE(ink.right, art.right - kPadding);
            EXPECT_GE(ink.top, art.top + kPadding);
            EXPECT_LE(ink.bottom, art.bottom - kPadding);
            // The next button of the same kind is made at the same spot, so this one must go first
            // or it would be part of the next measurement.
            button->destroy();
        }
    }
}

// Nothing is measured here: the test fails only if the picture cannot be written, and the layout
// is left to be judged by eye.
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
    // One option is selected so that the picture shows that state beside the unselected ones.
    w.create<ui::obj_aleatorio_cuadro_normal>(180, 330, 0)->selectButton();
    w.create<ui::obj_aleatorio_cuadro_hard>(290, 330, 0);
    w.create<ui::obj_menu_nuevo_duelo>(180, 420, 0);
    // More than the 12 frames the other test allows for the options to grow to full size.
    game.run_frames(15);
    const auto dir = std::filesystem::path(ARTEFACT_DIR);
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot((dir / "families-de.png").string(), error)) << error;
}

}  // namespace
}  // namespace lf::test
