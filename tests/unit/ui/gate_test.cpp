// The modal gate under each element that holds buttons back.
#include "ui/gate.h"
#include "ui/bar_button_base.h"
#include "ui/focus_hint.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

// Elements of later screens that the gate knows by name.
class obj_texto : public Instance {
  public:
    // The gate test never gives this class any state or behaviour: creating one instance is enough
    // to change the gate's answer, so the class name is what counts and must keep its spelling.
    LF_OBJECT(obj_texto)
};
class obj_botduelo_solo : public Instance {
  public:
    LF_OBJECT(obj_botduelo_solo)
};

// Stands in for an element of the interface bars. It inherits the real bar base, so the gate
// treats it as a bar element and not as a room button.
class obj_test_bar : public ui::obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_test_bar)
    void on_create() override {
        // The base runs first so that the sprite set below is the one that stays. The sprite must
        // be among those the fixture loads, because the lookup result is dereferenced straight
        // away.
        obj_parent_boton_interfaz::on_create();
        sprite_index = *game().sprites().find("spr_boton_menu");
    }
};

// A tutorial's focus hint and the one button it points at.
class obj_tuto : public ui::obj_tuto_base {
  public:
    LF_OBJECT(obj_tuto)
};
class obj_test_focused : public obj_test_boton {
  public:
    LF_OBJECT(obj_test_focused)
};

struct GateTest : UiTest {
    // Whether a press on the button at (100, 100) is accepted now.
    bool accepts(ui::obj_parent_botones& b) {
        // The press is latched and asked about without a game step in between, so no step event of
        // an instance can change the answer. The release is latched as well, which leaves pointer
        // 0 up for the next call in the same test.
        game.input().pointer_down(0, 100, 100);
        game.input().latch();
        const bool yes = ui::scr_puedo(b);
        game.input().pointer_up(0, 100, 100);
        game.input().latch();
        return yes;
    }
};

TEST_F(GateTest, TheLoaderAndTheKeyboardRefuseEveryButton) {
    // This button has everything in its favour: it lies far in front and is confirmatory. A
    // refusal below therefore shows that neither depth nor the flag gets past the loader or the
    // text field.
    auto confirm = button(100, 100, true, -20000);
    confirm->boton_confirmatorio = true;
    ui::scr_cargar(game, std::nullopt);
    EXPECT_FALSE(accepts(*confirm));
    ui::scr_descargar(game);
    EXPECT_TRUE(accepts(*confirm));
    // The loader is already released here, so the refusal that follows comes from obj_texto alone.
    game.world().create<obj_texto>(0, 0);
    EXPECT_FALSE(accepts(*confirm));
}

TEST_F(GateTest, AMessageBoxLetsOnlyConfirmatoryButtonsAboveItsOverlayThrough) {
    game.world().create<ui::obj_scr_mensaje>(0, 0);
    // A lower depth is nearer to the viewer. This button is in front of everything else in the
    // test and is still refused, because it lacks boton_confirmatorio.
    auto plain = button(100, 100, true, -20000);
    // One step in front of the box's own depth is enough for a confirmatory button, while the one
    // at depth 0 has the same flag and fails on depth alone.
    auto above = button(100, 100, true, ui::kMessageBoxDepth - 1);
    above->boton_confirmatorio = true;
    auto below = button(100, 100, true, 0);
    below->boton_confirmatorio = true;
    EXPECT_FALSE(accepts(*plain));
    EXPECT_TRUE(accepts(*above));
    EXPECT_FALSE(accepts(*below)) << "drawn behind the box's darkening";
}

TEST_F(GateTest, ThePopupAboveItsOverlayWorksAndTheScreenBehindDoesNot) {
    auto popup_button = button(100, 100, true, -501);
    auto behind = button(100, 100, true, 0);
    // The opener stands at (300, 700), away from the tested point. Its overlay lies one depth
    // behind it, at -500 + 1 = -499, so -501 is in front of the darkening and 0 is behind it.
    auto opener = button(300, 700, true, -500);
    ui::scr_oscurecer(*opener);  // depth -499
    EXPECT_TRUE(accepts(*popup_button));
    EXPECT_FALSE(accepts(*behind));
}

TEST_F(GateTest, TheFrontmostOverlayDecidesWhateverTheirOrder) {
    // At depth 0 the button is in front of the overlay at 10 but behind the one at -100. A gate
    // that stopped at the first overlay it found would accept the press, so the smallest overlay
    // depth has to be the one compared.
    auto b = button(100, 100, true, 0);
    auto back = button(300, 700, true, 9);
    auto front = button(300, 700, true, -101);
    ui::scr_oscurecer(*back);   // depth 10, found first
    ui::scr_oscurecer(*front);  // depth -100, in front of b
    EXPECT_FALSE(accepts(*b));
}

TEST_F(GateTest, AVisibleBarElementOverARoomButtonBlocksItAndAHiddenOneDoesNot) {
    auto room = button(100, 100, false, 0);
    // The bar element shares both position and depth with the room button, so it blocks by being a
    // visible bar element over that point and not by lying in front.
    auto bar = game.world().create<obj_test_bar>(100, 100, 0);
    EXPECT_FALSE(accepts(*room));
    bar->mostrar = false;
    EXPECT_TRUE(accepts(*room));
}

TEST_F(GateTest, BarButtonsWaitWhileAnyOverlayExists) {
    // Bar buttons do not follow the depth comparison used for popups: this one is at -30000 and
    // the overlay ends up at 501, far behind it, yet the overlay's mere existence refuses the
    // press.
    auto bar = game.world().create<obj_test_bar>(100, 100, -30000);
    bar->interfazButton = true;
    EXPECT_TRUE(accepts(*bar));
    auto opener = button(300, 700, true, 500);
    ui::scr_oscurecer(*opener);
    EXPECT_FALSE(accepts(*bar)) << "even with the overlay far behind it";
}

TEST_F(GateTest, TheQuickDuelSearchLetsOnlyConfirmatoryButtonsThrough) {
    // Both buttons share position and depth, which leaves boton_confirmatorio as the one
    // difference between the two answers.
    auto plain = button(100, 100, true);
    auto confirm = button(100, 100, true);
    confirm->boton_confirmatorio = true;
    game.world().create<obj_botduelo_solo>(0, 0);
    EXPECT_FALSE(accepts(*plain));
    EXPECT_TRUE(accepts(*confirm));
}

TEST_F(GateTest, TheFocusHintLetsOnlyTheObjectItNamesReact) {
    auto plain = button(100, 100, true);
    auto confirm = button(100, 100, true);
    confirm->boton_confirmatorio = true;
    // The flag and the hint's objeto are set in the create callback. The hint refers to its button
    // by object name as a string, so renaming the class means changing that string too.
    auto focused = game.world().create<obj_test_focused>(
        100, 100, 0, [](obj_test_focused& b) { b.click_gui = 1; });
    auto hint =
        game.world().create<obj_tuto>(0, 0, 0, [](obj_tuto& h) { h.objeto = "obj_test_focused"; });
    EXPECT_FALSE(accepts(*plain));
    EXPECT_FALSE(accepts(*confirm)) << "not even a confirmatory one";
    EXPECT_TRUE(accepts(*focused));
    hint->destroy();
    // The hint is destroyed and a step is run before asking again; both ordinary buttons must then
    // work without any further reset.
    game.step();
    EXPECT_TRUE(accepts(*plain));
    EXPECT_TRUE(accepts(*confirm));
}

TEST_F(GateTest, HiddenInvisibleAndInertButtonsAreRefused) {
    auto b = button(100, 100, true);
    EXPECT_TRUE(accepts(*b));
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three lambdas have three different types and the braced list would not deduce.
    for (auto set : {+[](ui::obj_parent_botones& x) { x.mostrar = false; },
                     +[](ui::obj_parent_botones& x) { x.visible = false; },
                     +[](ui::obj_parent_botones& x) { x.isButton = false; }}) {
        // A fresh button each round keeps the cases apart: just one of the three flags is off, so
        // each flag must be enough for a refusal by itself.
        auto other = button(100, 100, true);
        set(*other);
        EXPECT_FALSE(accepts(*other));
    }
}

TEST_F(GateTest, TheKeyboardAndTheOverlayHideBadges) {
    auto b = button(100, 100, true);
    b->cantidad_notificaciones = 3;
    EXPECT_TRUE(ui::badge_shown(*b));
    auto opener = button(300, 700, true);
    auto overlay = ui::scr_oscurecer(*opener);
    EXPECT_FALSE(ui::badge_shown(*b));
    // User event 0 removes the overlay at once: no frame is stepped before the badge is expected
    // back. The text field created next hides it again with no overlay present.
    overlay->event_user(0);
    EXPECT_TRUE(ui::badge_shown(*b));
    game.world().create<obj_texto>(0, 0);
    EXPECT_FALSE(ui::badge_shown(*b));
}

}  // namespace
}  // namespace lf::test
