// The cloud popup's owner protocol and the small kit buttons.
#include "ui/cloud_popup.h"
#include "ui/gate.h"
#include "ui/kit_buttons.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

// Counts the user events it receives.
class obj_owner : public Instance {
  public:
    LF_OBJECT(obj_owner)
    void on_user_event(int index) override { ++events[index]; }
    // One counter per user event, indexed directly by the event number, so events must stay within
    // 0 to 15.
    int events[16] = {};
};

// A button that counts the confirmations it receives (user event 11).
class obj_confirmed : public obj_test_boton {
  public:
    LF_OBJECT(obj_confirmed)
    void on_user_event(int index) override {
        // Event 11 is counted and then still passed to the button base, as are all other events,
        // so the button keeps its normal behaviour.
        if (index == 11) ++confirmations;
        obj_test_boton::on_user_event(index);
    }
    int confirmations = 0;
};

struct PopupTest : UiTest {
    // setConfig has to follow the creation: it names the owner and says which of the OK and cancel
    // buttons the popup will have. An empty owner is allowed.
    Ref<ui::obj_creanubes> popup(Ref<obj_owner> owner, bool ok, bool cancel) {
        auto p = game.world().create<ui::obj_creanubes>(0, 300, -5000);
        p->setConfig(owner, ok, cancel, "busca_contrinc", "buscando_oponentes_online");
        return p;
    }
};

TEST_F(PopupTest, CancelOnlyShowsNoOkAndTellsTheOwnerOnceWhenItCloses) {
    auto owner = game.world().create<obj_owner>(0, 0);
    auto p = popup(owner, false, true);
    EXPECT_EQ(game.world().count<ui::obj_encuesta_nube>(), 3);
    // The buttons are not there from the start. After 31 frames the cancel button exists, and the
    // missing OK is then a result of the configuration and not of asking too early.
    frames(31);
    EXPECT_FALSE(game.world().exists<ui::obj_boton_ok>());
    auto cancel = game.world().first<ui::obj_boton_no>();
    ASSERT_TRUE(cancel);
    EXPECT_DOUBLE_EQ(cancel->y, 540);
    frames(30);  // grown in
    tap(cancel->x, cancel->y);
    // Closing takes many frames, and 60 cover all of it. A count of exactly 1 shows that the owner
    // is told once and not on every closing frame.
    frames(60);
    EXPECT_EQ(owner->events[11], 1);
    EXPECT_EQ(owner->events[10], 0);
    EXPECT_FALSE(p.exists());
    EXPECT_FALSE(cancel.exists());
}

TEST_F(PopupTest, OkTellsALiveOwnerAndStaysElseItCloses) {
    auto owner = game.world().create<obj_owner>(0, 0);
    auto p = popup(owner, true, false);
    // 31 frames for the button to appear and 30 for it to grow in, as in the cancel test, but in
    // one go.
    frames(61);
    auto ok = game.world().first<ui::obj_boton_ok>();
    ASSERT_TRUE(ok);
    tap(ok->x, ok->y);
    EXPECT_EQ(owner->events[10], 1);
    frames(5);
    // tween_borro at 0 means that the closing has not begun, so the same OK button can be tapped
    // again. With the owner destroyed, the second tap finds nobody to tell and starts the closing
    // itself.
    EXPECT_EQ(p->tween_borro, 0) << "the owner closes it when it wishes";
    owner->destroy();
    tap(ok->x, ok->y);
    frames(3);
    EXPECT_EQ(p->tween_borro, 1);
}

TEST_F(PopupTest, WhileAPopupIsOpenOnlyConfirmatoryButtonsReact) {
    // At -20000 the button is well in front of the popup's -5000. It is refused for not being
    // confirmatory, so depth does not help here. The popup has no owner and still holds the button
    // back.
    auto behind = button(100, 100, true, -20000);
    popup({}, true, true);
    game.input().pointer_down(0, 100, 100);
    game.input().latch();
    EXPECT_FALSE(ui::scr_puedo(*behind));
}

TEST_F(PopupTest, TheSmallButtonsFireTheirTargetsEvents) {
    auto target = game.world().create<obj_owner>(0, 0, 40);
    // The sprite is set in the create callback so that the cross has an area to tap from the
    // beginning.
    auto cross = game.world().create<ui::obj_cruz>(100, 100, 0, [](ui::obj_cruz& c) {
        c.sprite_index = *c.game().sprites().find("spr_boton_chico");
    });
    cross->cual = target;
    frames(1);
    // The cross places itself one depth in front of its target, 40 - 1 = 39, and does so within
    // its first frame.
    EXPECT_EQ(cross->depth, 39);
    tap(100, 100);
    EXPECT_EQ(target->events[10], 1);

    auto confirm = game.world().create<ui::obj_confirm>(250, 400, 0, [](ui::obj_confirm& c) {
        c.sprite_index = *c.game().sprites().find("spr_boton_chico");
    });
    // The two buttons send different events: the cross sends 10 to cual, and the confirm button
    // sends 11 to cualsigo.
    auto confirmed = game.world().create<obj_confirmed>(0, 0);
    confirm->cualsigo = confirmed;
    tap(250, 400);
    EXPECT_EQ(confirmed->confirmations, 1);
    target->destroy();
    tap(100, 100);  // a cross without its target does nothing
}

}  // namespace
}  // namespace lf::test
