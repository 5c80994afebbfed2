// Radio options: the difficulty group writes the play settings' difficulty and the shown best
// score, the players group only marks its frame, the quick duel's boxes hand their choice on;
// a group never touches another; selection at the press (or at the release when asked), and a
// drift cancel that only undoes the shrink.
#include "ui/radio_option.h"
#include "core/core_globals.h"
#include "core/user_data.h"
#include "families_fixture.h"

namespace lf::test {
namespace {

class RadioOptionTest : public FamiliesTest {
  protected:
    template <class T>
    Ref<T> option(double px, double py) {
        auto made = game.world().create<T>(px, py, 0);
        return made;
    }
    // Lets the options grow in from scale 0.
    void settle() { frames(12); }
    core::CoreGlobals& gl() { return core::globals(game); }
};

// Follows one selection through the group: the chosen option goes to frame 1 and the others to 0,
// while its difficulty and its cuanto are copied into the globals.
TEST_F(RadioOptionTest, PressingHardWritesTheDifficultyAndScoreAndUnselectsTheOthers) {
    go("room_dificultad");
    auto easy = option<ui::obj_botoneasy>(20, 300);
    auto normal = option<ui::obj_botonnormal>(130, 300);
    auto hard = option<ui::obj_botonhard>(240, 300);
    EXPECT_EQ(normal->image_index, 1) << "normal selects itself as it is made";
    EXPECT_EQ(gl().duel.dificultad_string, "normal");
    EXPECT_EQ(gl().duel.dificultad_numero, 2);
    EXPECT_EQ(easy->categoria, "dificultad");
    settle();
    // cuanto is the score this option puts into record when selected, so it has to be set before
    // the press.
    hard->cuanto = 48210;

    down(260, 310);
    EXPECT_EQ(gl().duel.dificultad_string, "hard") << "selected at the press";
    EXPECT_EQ(gl().duel.dificultad_numero, 3);
    EXPECT_DOUBLE_EQ(gl().record, 48210);
    EXPECT_EQ(hard->image_index, 1);
    EXPECT_EQ(easy->image_index, 0);
    EXPECT_EQ(normal->image_index, 0);
    up(260, 310);
    EXPECT_EQ(hard->image_index, 1);
    EXPECT_DOUBLE_EQ(hard->image_xscale, 1);

    // Selection does not toggle. A second tap on the chosen option leaves both the frame and the
    // setting as they were.
    tap(260, 310);
    EXPECT_EQ(hard->image_index, 1) << "pressing it again keeps it selected";
    EXPECT_EQ(gl().duel.dificultad_string, "hard");

    // No cuanto was given to easy, so record falls back from 48210 to 0 instead of keeping hard's
    // score.
    tap(40, 310);
    EXPECT_EQ(gl().duel.dificultad_string, "easy");
    EXPECT_EQ(gl().duel.dificultad_numero, 1);
    EXPECT_DOUBLE_EQ(gl().record, 0);
    EXPECT_EQ(hard->image_index, 0);
}

// What ties options together is categoria: selecting in "players" clears the frames of that group
// alone. The difficulty option in the same room is there to catch a clear that reaches too far.
TEST_F(RadioOptionTest, GroupsAreIndependentAndPlayersOnlyMarkTheirFrame) {
    go("room_dificultad");
    auto normal = option<ui::obj_botonnormal>(130, 100);
    auto one = option<ui::obj_player1>(100, 500);
    auto two = option<ui::obj_player2>(260, 500);
    EXPECT_EQ(one->image_index, 1) << "one player is the default";
    EXPECT_EQ(two->categoria, "players");
    settle();
    tap(260, 500);
    EXPECT_EQ(two->image_index, 1);
    EXPECT_EQ(one->image_index, 0);
    EXPECT_EQ(normal->image_index, 1) << "another group is left alone";
    EXPECT_EQ(gl().duel.dificultad_string, "normal");
}

// The quick-duel button as the boxes find it: by its name, with its two numbers.
class obj_aleatorio : public ui::obj_parent_botones {
  public:
    // The class name matters, since the boxes look the button up by it; renaming the class would
    // cut it off from them.
    LF_OBJECT(obj_aleatorio)
    void visit_fields(FieldVisitor& v) override {
        obj_parent_botones::visit_fields(v);
        // The && ends the visit as soon as the visitor returns false for dificultad. cantidad is
        // inherited, but it is offered here too so that it can be reached by name.
        v.visit("dificultad", dificultad) && v.visit("cantidad", cantidad);
    }
    double dificultad = 0;
};

TEST_F(RadioOptionTest, AQuickDuelBoxHandsItsDifficultyAndCostOnOnce) {
    go("room_online");
    auto quick = game.world().create<obj_aleatorio>(180, 700, 0);
    auto easy = option<ui::obj_aleatorio_cuadro_easy>(60, 300);
    auto normal = option<ui::obj_aleatorio_cuadro_normal>(180, 300);
    auto hard = option<ui::obj_aleatorio_cuadro_hard>(300, 300);
    EXPECT_EQ(hard->categoria, "duelo_aleatorio");
    EXPECT_EQ(hard->costo, 3);
    settle();

    // One tap has four effects: the box's own mark, the clearing of the other boxes, the two
    // numbers on the quick-duel button, and the stored user value aleatorio_dificultad.
    tap(300, 300);
    EXPECT_EQ(hard->seleccionado, 1);
    EXPECT_EQ(hard->image_index, 1);
    EXPECT_EQ(easy->seleccionado, 0);
    EXPECT_DOUBLE_EQ(quick->dificultad, 3);
    EXPECT_EQ(quick->cantidad, 3);
    EXPECT_EQ(core::getUserValue(game, "aleatorio_dificultad"), Value(3));

    tap(60, 300);
    EXPECT_EQ(easy->seleccionado, 1);
    EXPECT_EQ(hard->seleccionado, 0);
    EXPECT_EQ(hard->image_index, 0);
    EXPECT_EQ(quick->cantidad, 1);

    // The 9 is a marker. If the tap on the already selected box handed its cost on again, cantidad
    // would return to 1.
    quick->cantidad = 9;
    tap(60, 300);
    EXPECT_EQ(quick->cantidad, 9) << "the selected box does nothing again";
    EXPECT_EQ(normal->image_index, 0);
    // No obj_botonnormal is made in this test, so "normal" is what the setting held before the
    // boxes were tapped.
    EXPECT_EQ(gl().duel.dificultad_string, "normal") << "the boxes write no play setting";
}

class obj_boton_ok_seleccion_canciones : public ui::obj_parent_botones, public ui::DifficultyTaker {
  public:
    LF_OBJECT(obj_boton_ok_seleccion_canciones)
};

TEST_F(RadioOptionTest, OnTheOnlineScreenTheDifficultyAlsoGoesToTheSendButton) {
    go("room_online");
    // The send button must exist before the options: obj_botonnormal selects itself while it is
    // being made, and the button gets "normal" at that moment without a tap.
    auto send = game.world().create<obj_boton_ok_seleccion_canciones>(180, 700, 0);
    option<ui::obj_botonnormal>(130, 300);
    EXPECT_EQ(send->dificultad_seleccionada, "normal");
    option<ui::obj_botoneasy>(20, 300);
    settle();
    tap(40, 310);
    EXPECT_EQ(send->dificultad_seleccionada, "easy");
    // The same kind of button in another room receives nothing even when hard is tapped, so the
    // field stays empty. The hand-over depends on the room being room_online.
    go("room_a");
    auto elsewhere = game.world().create<obj_boton_ok_seleccion_canciones>(180, 700, 0);
    option<ui::obj_botonhard>(240, 300);
    settle();
    tap(260, 310);
    EXPECT_EQ(elsewhere->dificultad_seleccionada, "");
}

TEST_F(RadioOptionTest, AnOptionAskedToSelectOnReleaseWaitsForIt) {
    go("room_dificultad");
    auto normal = option<ui::obj_botonnormal>(130, 300);
    auto easy = option<ui::obj_botoneasy>(20, 300);
    // This can be set after creation because it matters only at the press. The press then just
    // shrinks the option, and frame, group and setting change together at the release.
    easy->onReleased = true;
    settle();
    down(40, 310);
    EXPECT_EQ(easy->image_index, 0);
    EXPECT_EQ(normal->image_index, 1);
    EXPECT_DOUBLE_EQ(easy->image_xscale, ui::kPressedScale);
    up(40, 310);
    EXPECT_EQ(easy->image_index, 1);
    EXPECT_EQ(normal->image_index, 0);
    EXPECT_EQ(gl().duel.dificultad_string, "easy");
}

struct Drift {
    double press_below_creation;
    bool stays_shrunk;
};

TEST_F(RadioOptionTest, TheDriftRuleMeasuresFromTheCreationYAndOnlyUndoesTheShrink) {
    // The limit is inclusive: 20 pixels from the creation y still counts as held, and 21 cancels.
    // At 60 the press still lands on the option, so it is the rule that undoes the shrink and not
    // a miss.
    const Drift cases[] = {{15, true}, {20, true}, {21, false}, {60, false}};
    for (const Drift& c : cases) {
        SCOPED_TRACE(c.press_below_creation);
        // Going through another room drops the options of the previous round, so each case starts
        // with a fresh pair.
        go("room_a");
        go("room_dificultad");
        // Making normal puts the setting back to "normal". Without it, "hard" left over from the
        // round before would satisfy the check even if this press did nothing.
        option<ui::obj_botonnormal>(130, 100);
        auto hard = option<ui::obj_botonhard>(240, 300);
        settle();
        down(260, 300 + c.press_below_creation);
        EXPECT_EQ(gl().duel.dificultad_string, "hard") << "the press has selected already";
        frames(2);
        EXPECT_DOUBLE_EQ(hard->image_xscale, c.stays_shrunk ? ui::kPressedScale : 1);
        EXPECT_EQ(hard->_pressed, c.stays_shrunk ? 1 : 0);
        // The cancel clears _pressed and the scale but not the choice, so the option is still
        // selected after the release.
        up(260, 300 + c.press_below_creation);
        EXPECT_EQ(hard->image_index, 1);
    }

    // An option moved after it was made (the quick-duel boxes are placed later) measures from
    // where it was made.
    go("room_a");
    go("room_dificultad");
    auto moved = option<ui::obj_botonhard>(240, 500);
    settle();
    // Moved only after creation, so the present y and the creation y differ. The press at 310 is
    // 10 from where the option stands but 190 from 500, far over the limit of 20.
    moved->y = 300;
    down(260, 310);
    frames(1);
    EXPECT_EQ(moved->image_index, 1);
    EXPECT_DOUBLE_EQ(moved->image_xscale, 1) << "190 px from the creation y: the shrink is undone";
}

}  // namespace
}  // namespace lf::test
