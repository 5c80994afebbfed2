// Followers (made, registered, placed and glided; gone ones skipped), the swiped cards' bands
// and drag, and the panels that hide outside their band.
#include "core/core_globals.h"
#include "families_fixture.h"
#include "ui/follower.h"
#include "ui/panels.h"
#include "ui/swiped_card.h"

namespace lf::test {
namespace {

using FollowersTest = FamiliesTest;

// The offset is the follower's place less the leader's at the time it is made: 130 - 100 = 30 and
// 60 - 100 = -40 for a. The test then moves the leader and expects that same offset to be added
// back.
TEST_F(FollowersTest, AFollowerIsMadeAtItsOffsetAndPlacedWithItsLeadersVisibility) {
    auto leader = button(100, 100, false);
    auto a = ui::scr_crear_y_seguir<obj_test_boton>(130, 60, *leader);
    auto b = ui::scr_crear_y_seguir<obj_test_boton>(90, 140, *leader);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->cualsigo, leader.as<ui::obj_parent_botones>());
    EXPECT_DOUBLE_EQ(a->xdif, 30);
    EXPECT_DOUBLE_EQ(a->ydif, -40);
    ASSERT_EQ(leader->obj_seguidor.size(), 2u);

    // Destroying b leaves its entry in obj_seguidor, so the placement below walks a list whose
    // second entry points at nothing and has to step over it. Code that reads the list must allow
    // for this, as its size counts gone followers too.
    b->destroy();
    frames(1);
    // With the leader at x 200, a lands on 200 + 30 = 230 and 100 - 40 = 60. Visibility is copied
    // in the same pass.
    leader->x = 200;
    leader->visible = false;
    ui::acomodarObjetosHijos(*leader);
    EXPECT_DOUBLE_EQ(a->x, 230);
    EXPECT_DOUBLE_EQ(a->y, 60);
    EXPECT_FALSE(a->visible);
    EXPECT_EQ(leader->obj_seguidor.size(), 2u) << "entries are never removed";

    // The leader's new y puts the target at 300 - 40 = 260. User event 12 starts the glide, and
    // eight frames are enough for it to finish.
    leader->y = 300;
    a->event_user(12);
    frames(8);
    EXPECT_NEAR(a->y, 260, 1e-6) << "the glide back to the leader";
}

TEST_F(FollowersTest, RegisteringTwiceGivesTwoEntriesAndNewFollowerTouchesOnlyTheLeader) {
    auto leader = button(100, 100, false);
    auto other = button(150, 100, false);
    ui::newFollower(*leader, *other);
    // Nothing checks for duplicates, so the same follower gets a second entry with the same dx of
    // 150 - 100 = 50. The link back, cualsigo, stays unset here, while scr_crear_y_seguir does set
    // it.
    ui::newFollower(*leader, *other);
    ASSERT_EQ(leader->obj_seguidor.size(), 2u);
    EXPECT_DOUBLE_EQ(leader->obj_seguidor[1].dx, 50);
    EXPECT_FALSE(other->cualsigo.exists());

    auto orphan = ui::scr_crear_y_seguir<obj_test_boton>(120, 100, *leader);
    leader->destroy();
    frames(1);
    // The x is moved away from the place the old offset would give (100 + 20 = 120), so a glide
    // that still ran would show as a change from 0.
    orphan->x = 0;
    orphan->event_user(12);
    frames(8);
    EXPECT_DOUBLE_EQ(orphan->x, 0) << "a follower whose leader is gone does not glide";
}

class SwipedCardTest : public FamiliesTest {
  protected:
    template <class T>
    Ref<T> card(double px, double py) {
        auto c = game.world().create<T>(px, py, 0, [](T& t) { t.sprite_index = sprite(t); });
        c->cantidad = 3;
        c->nro_boton = 1;
        return c;
    }
    // The lookup's result is dereferenced without a check, so spr_cuadro_amigo must be among the
    // loaded sprites.
    static int sprite(Instance& i) { return *i.game().sprites().find("spr_cuadro_amigo"); }
    // A drag from (x0, y) to (x0 + dx, y) in four moves.
    void drag(double x0, double py, double dx) {
        down(x0, py);
        // The last of the four moves already reaches the release point. A drag of -60 from 200
        // goes through 185, 170, 155 and 140, so the release adds no distance.
        for (int i = 1; i <= 4; ++i)
            move(x0 + dx * i / 4, py);
        up(x0 + dx, py);
    }
};

TEST_F(SwipedCardTest, EachCardTakesItsBandAndNoTaps) {
    std::vector<Ref<ui::obj_parent_lista>> cards = {
        card<ui::obj_boton1_aceptar_amigos>(200, 300),
        card<ui::obj_boton1_ultimos_conectados>(200, 300), card<ui::obj_cuadro_amigo>(200, 300)};
    // Paired by index with cards above, so a card type added to one list needs its lower limit at
    // the same position in the other.
    const double below[] = {140, 212, 117};
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(cards[i]->object_name());
        EXPECT_EQ(cards[i]->minY, 5);
        EXPECT_EQ(cards[i]->maxY, below[i]);
        EXPECT_FALSE(cards[i]->isButton);
        EXPECT_EQ(cards[i]->evento_user, 11);
    }
    auto plain = game.world().create<ui::obj_parent_lista>(200, 300, 0);
    EXPECT_FALSE(plain->minY) << "the base does not swipe";
}

TEST_F(SwipedCardTest, ADragInTheBandMovesTheRowLeftOnlyAndCarriesTheFollowers) {
    auto c = card<ui::obj_cuadro_amigo>(200, 300);
    auto accept = ui::scr_crear_y_seguir<obj_test_boton>(235, 280, *c);
    // The press is 50 below the card's y of 300, inside its band of 5 to 117. The follower was
    // made 35 to the right, hence 140 + 35 = 175 after the drag.
    drag(200, 350, -60);
    EXPECT_DOUBLE_EQ(c->x, 140);
    EXPECT_DOUBLE_EQ(accept->x, 175) << "every move places the followers";
    EXPECT_EQ(accept->clicks, 0);

    // Unlimited, this drag would end at 140 + 100 = 240. The row stops at 200, the x it was made
    // at.
    drag(140, 350, 100);
    EXPECT_DOUBLE_EQ(c->x, 200) << "never right of where it was made";

    // 120 below the card's y is just past the limit of 117, so the same movement that worked above
    // is now ignored.
    drag(200, 300 + 120, -60);
    EXPECT_DOUBLE_EQ(c->x, 200) << "a touch below the band does not drag";
}

TEST_F(SwipedCardTest, RowsStayStillWhileARivalIsPicked) {
    auto c = card<ui::obj_cuadro_amigo>(200, 300);
    core::DuelState& duel = core::globals(game).duel;
    duel.id_enemigo = Value(12);
    duel.nombre_enemigo = Value("Ana");
    drag(200, 350, -60);
    EXPECT_DOUBLE_EQ(c->x, 200);
    // Only the name is cleared and the id stays at 12, which shows that one of the two alone does
    // not hold the rows.
    duel.nombre_enemigo = Value();
    drag(200, 350, -60);
    EXPECT_DOUBLE_EQ(c->x, 140) << "both must be set to freeze the rows";
}

TEST_F(SwipedCardTest, ACardWithAViewShowsOnlyInItAndPlacesItsFollowersOnEachChange) {
    View& v = game.world().views[1];
    v.camera_y = 0;
    v.camera_h = 840;
    auto c = card<ui::obj_cuadro_amigo>(200, 300);
    // The index must match the view set up above, whose camera covers y 0 to 840. A y of 1000 is
    // outside it and 500 is inside.
    c->mi_view = 1;
    auto f = ui::scr_crear_y_seguir<obj_test_boton>(210, 310, *c);
    // Setting y directly places no follower. The follower's move to 1000 + 10 = 1010 comes with
    // the change of visibility in the next frame.
    c->y = 1000;
    frames(1);
    EXPECT_FALSE(c->visible);
    EXPECT_FALSE(f->visible);
    EXPECT_DOUBLE_EQ(f->y, 1010);
    c->y = 500;
    frames(1);
    EXPECT_TRUE(c->visible);
    EXPECT_TRUE(f->visible);
}

class obj_test_menu : public ui::obj_parent_menues_1 {
  public:
    LF_OBJECT(obj_test_menu)
    void on_create() override { panel_create("spr_panel_menu", "spr_titulo_jugadores", nullptr); }
};

using PanelTest = FamiliesTest;

TEST_F(PanelTest, APanelSlidOutOfItsBandIsHiddenAndShownWhenItComesBack) {
    auto panel = game.world().create<ui::obj_menu_nuevo_amigo>(180, 100, 0);
    ASSERT_TRUE(panel->titulo && panel->borde);
    // Pairs of x and expected visibility (1 is shown). The values one pixel either side of -340
    // and 820 pin both edges, and the order goes from hidden to shown more than once, so a panel
    // that never came back would fail.
    const double cases[][2] = {{-500, 0}, {180, 1}, {-339, 1}, {-341, 0}, {819, 1}, {821, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        panel->x = c[0];
        frames(1);
        EXPECT_EQ(panel->visible, c[1] == 1);
    }
}

// The second art frame needs two things at once: ingles set to 1 and a language other than "es".
// The steps below take away one at a time, and the plain panel shows that "fr" by itself changes
// nothing.
TEST_F(PanelTest, OnlyPanelsAskedForItUseTheEnglishArtOutsideSpanish) {
    auto english = game.world().create<obj_test_menu>(180, 100, 0);
    EXPECT_EQ(english->art_frame(), 0) << "ingles is 0 unless set";
    english->ingles = 1;
    english->idioma = "fr";
    EXPECT_EQ(english->art_frame(), 1);
    english->idioma = "es";
    EXPECT_EQ(english->art_frame(), 0);
    auto plain = game.world().create<ui::obj_parent_menues>(180, 100, 0);
    plain->idioma = "fr";
    EXPECT_EQ(plain->art_frame(), 0);
}

}  // namespace
}  // namespace lf::test
