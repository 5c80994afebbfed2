// The title-bar buttons: each member's label and target, the action at the press, Back, the
// statistics title's way back, and the two online-screen titles that slide panels instead.
#include "ui/title_buttons.h"
#include "core/core_globals.h"
#include "families_fixture.h"
#include "ui/back_controller.h"
#include "ui/back_key.h"
#include "ui/bar_button_base.h"

namespace lf::test {
namespace {

using TitleButtonsTest = FamiliesTest;
using Maker = Ref<ui::obj_parent_boton_titulos> (*)(World&);

// Gives every title type a plain function with the same signature, so that a table row can name
// the type to create.
template <class T>
Ref<ui::obj_parent_boton_titulos> make(World& w) {
    return w.create<T>(0, 0, 0);
}

struct TitleRow {
    Maker make;
    const char* text;  // the key (no translations are loaded here) or the fixed label
    const char* target;
};

TEST_F(TitleButtonsTest, EachTitleGoesToItsRoomAtThePressAndDraggingOffDoesNotUndoIt) {
    const TitleRow rows[] = {
        {make<ui::obj_titulo_amigos>, "amigos", "room_inicio"},
        {make<ui::obj_titulo_buscar_amigos>, "buscar_amigos", "room_online"},
        {make<ui::obj_titulo_configuraciones>, "configuracion", "room_inicio"},
        {make<ui::obj_titulo_datos_usuario>, "Mis datos", "room_configuracion"},
        {make<ui::obj_titulo_desafios>, "online", "room_inicio"},
        {make<ui::obj_titulo_notific>, "notificaciones", "room_inicio"},
        {make<ui::obj_titulo_ranking>, "Ranking", "room_inicio"},
    };
    for (const TitleRow& row : rows) {
        // Each round starts in a room that no row has as its target, so arriving at the target
        // proves that the press caused the change.
        go("room_a");
        auto title = row.make(game.world());
        SCOPED_TRACE(title->object_name());
        EXPECT_EQ(title->texto, row.text);
        EXPECT_EQ(title->roomGoTo, row.target);
        EXPECT_EQ(title->click_gui, 1);
        EXPECT_DOUBLE_EQ(title->sprite_width(), 360);
        down(20, 20);
        EXPECT_EQ(room(), row.target) << "the press itself leaves";
        // The drag ends well away from the title. By then the room has changed, and neither the
        // move nor the release may bring the old one back.
        move(300, 500);
        up(300, 500);
        EXPECT_EQ(room(), row.target);
    }
}

TEST_F(TitleButtonsTest, TheChallengesTitleIsDrawnInFront) {
    auto title = game.world().create<ui::obj_titulo_desafios>(0, 0, 0);
    EXPECT_DOUBLE_EQ(title->depth, -800);
}

TEST_F(TitleButtonsTest, TheStatisticsTitleLeadsBackToTheRoomItWasEnteredFrom) {
    auto fresh = game.world().create<ui::obj_titulo_estadisticas>(0, 0, 0);
    EXPECT_EQ(fresh->roomGoTo, "room_inicio") << "no room was left yet";
    ui::create_obj_back(game);
    // The target is read when the title is made, so the room to return to must be left before the
    // title is created.
    go("room_online");
    go("room_estadisticas");
    auto title = game.world().create<ui::obj_titulo_estadisticas>(0, 0, 0);
    EXPECT_EQ(title->roomGoTo, "room_online");
    go("room_menu");
    EXPECT_EQ(title.exists(), false);
    // Entering again from room_menu changes the way back: a new title leads there and no longer to
    // room_online.
    go("room_estadisticas");
    game.world().create<ui::obj_titulo_estadisticas>(0, 0, 0);
    ui::back_action(game);
    // back_action alone is not enough here; the room is checked after a step has run.
    game.step();
    EXPECT_EQ(room(), "room_menu") << "Back fires the title button";
}

class obj_test_barra : public ui::obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_test_barra)
};

TEST_F(TitleButtonsTest, TheOnlineTitlesSlideEveryNonBarInstanceAndTheSetUpOneDropsTheRival) {
    ui::create_obj_back(game);
    go("room_online");
    auto card = button(500, 300, false);
    // abajo is set in the creation callback, and mostrar is turned off so that the set-up title
    // switching it back on can be seen.
    auto bar = game.world().create<obj_test_barra>(100, 800, 0, [](auto& b) { b.abajo = true; });
    bar->mostrar = false;
    auto setup = game.world().create<ui::obj_titulo_iniciar_desafio>(400, 0, 0);
    auto songs = game.world().create<ui::obj_titulo_selec_canciones>(600, 0, 0);
    core::DuelState& duel = core::globals(game).duel;
    duel.id_enemigo = Value(7);
    duel.nombre_enemigo = Value("ana");

    // The song title slides by 200, taking the card from 500 to 300. xstart moves along with x, so
    // anything measured from the start position stays in step.
    songs->event_user(10);
    EXPECT_DOUBLE_EQ(card->x, 300);
    EXPECT_DOUBLE_EQ(card->xstart, 300);
    EXPECT_DOUBLE_EQ(bar->x, 100) << "bar elements stay";
    EXPECT_FALSE(bar->mostrar) << "the song title leaves the bars alone";
    EXPECT_EQ(duel.id_enemigo, Value(7));

    // This title slides by 400: the card goes from 300 to -100. The title itself was already moved
    // by the song title, so it goes 400, 200, -200.
    setup->event_user(10);
    EXPECT_DOUBLE_EQ(card->x, -100);
    EXPECT_DOUBLE_EQ(setup->x, -200);
    EXPECT_TRUE(bar->mostrar);
    EXPECT_TRUE(bar->cambiar_estado) << "the bottom bar fades in";
    // The rival's fields end up set but holding a null value, which is not the same as unset, so
    // both parts are checked.
    EXPECT_TRUE(duel.id_enemigo && duel.id_enemigo->is_null());
    EXPECT_TRUE(duel.nombre_enemigo && duel.nombre_enemigo->is_null());
    EXPECT_EQ(room(), "room_online");
}

TEST_F(TitleButtonsTest, ATapOnASlidingTitleSlidesOnceTheReleaseFindsItGone) {
    go("room_online");
    auto songs = game.world().create<ui::obj_titulo_selec_canciones>(0, 0, 0);
    tap(20, 20);
    // A single slide takes the title from 0 to -200; a second one, at the release or in the frames
    // that follow, would show as -400.
    EXPECT_DOUBLE_EQ(songs->x, -200);
    EXPECT_EQ(songs->_pressed, 0);
    frames(2);
    EXPECT_DOUBLE_EQ(songs->x, -200);
}

}  // namespace
}  // namespace lf::test
