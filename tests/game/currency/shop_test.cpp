// The shop as a player uses it: opened from the bar, closed by a tap outside its panel, the
// exchange of 5 diamonds for a star and the video for 3 diamonds on the ads stand-in, with the
// balances saved at once and the counters stepping as the icons land.
#include <gtest/gtest.h>

#include "core/ads_manager.h"
#include "core/core_globals.h"
#include "platform/services/analytics.h"
#include "tests/game/currency/currency_rig.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/overlay.h"
#include "ui/shop.h"
#include "ui/shop_buttons.h"
#include "ui/shop_tiles.h"

namespace lf::test {
namespace {

using core::Currency;

// The profile badge the counters go back under when the shop closes.
class obj_usuario : public Instance {
  public:
    LF_OBJECT(obj_usuario)
};

constexpr double kOutsideX = 180, kOutsideY = 600;  // below the panel, above the bottom bar

// Sets up the bar as the shop expects it, with both counters, the plus button and the shop button,
// and offers helpers that act through taps. A test usually calls open(), taps a tile and then
// reads the store for the immediate effect and the counters for the delayed one. The video
// fixtures below build on it and add the ads.
struct Shop : ::testing::Test {
    // Comes first because game and world are references that are bound through it.
    CurrencyRig rig{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    Game& game = rig.game;
    World& world = game.world();
    Ref<ui::obj_diamantes> diamonds;
    Ref<ui::obj_estrellitas> stars;
    Ref<ui::obj_shop_add_more> plus;
    Ref<ui::obj_boton_shop> button;

    void SetUp() override {
        // 5 diamonds are exactly the price of one star, so the plain exchange runs at its
        // boundary.
        rig.set(Currency::Diamonds, 5);
        rig.set(Currency::Stars, 1);
        diamonds = rig.diamonds();
        stars = rig.stars();
        plus = world.create<ui::obj_shop_add_more>(345, 40, -500);
        button = world.create<ui::obj_boton_shop>(300, 790, -400);
    }

    Ref<ui::obj_shop_menu> shop() { return world.first<ui::obj_shop_menu>(); }
    // Taps the shop button and waits until both tiles are in place.
    void open() {
        rig.tap(button->x, button->y);
        ASSERT_TRUE(shop());
        game.run_frames(40);
        ASSERT_EQ(shop()->botones.size(), 2u);
    }
    template <class Tile>
    Ref<Tile> tile() {
        return world.first<Tile>();
    }
    template <class Tile>
    void tap_tile() {
        auto t = tile<Tile>();
        ASSERT_TRUE(t);
        // The tap goes 40 below the tile's own position, here and in the double-tap test.
        rig.tap(t->x, t->y + 40);
    }
    // Steps only while the shop still exists, up to the given number of frames. It also returns
    // true if the shop was already gone, so callers first make sure that it was open.
    bool closed_within(int frames) {
        for (int i = 0; i < frames && shop(); ++i)
            game.step();
        return !shop();
    }
    Ref<ui::obj_scr_mensaje> box() { return world.first<ui::obj_scr_mensaje>(); }
    void answer_box_ok() {
        game.run_frames(20);  // its buttons come a quarter second after it
        auto ok = world.first<ui::obj_scr_mensaje_ok>();
        ASSERT_TRUE(ok);
        rig.tap(ok->x, ok->y);
    }
    // Counts over all the events recorded since the game started, not just the latest.
    int events(const std::string& name) {
        int n = 0;
        for (const auto& e : game.platform().services().analytics().events())
            n += e.name == name ? 1 : 0;
        return n;
    }
};

TEST_F(Shop, TheButtonOpensItAndATapOutsideThePanelClosesItAll) {
    open();
    EXPECT_TRUE(shop()->oscuro.exists());
    auto video = tile<ui::obj_shop_diam_vid>();
    auto exchange = tile<ui::obj_shop_estr_diam>();
    ASSERT_TRUE(video && exchange);
    // 0.17 * 360 + 8 is 69.2, which has no exact floating-point form, hence the small tolerance.
    EXPECT_NEAR(video->x, 0.17 * 360 + 8, 1e-9);
    EXPECT_EQ(exchange->x, 180);
    EXPECT_EQ(video->y, ui::kShopY);
    EXPECT_EQ(diamonds->depth, ui::kShopDepth) << "the counters are lifted above the darkening";
    rig.tap(kOutsideX, kOutsideY);
    EXPECT_TRUE(closed_within(30));
    game.run_frames(30);
    EXPECT_FALSE(world.exists<ui::obj_shop_diam_vid>());
    EXPECT_FALSE(world.exists<ui::obj_shop_estr_diam>());
    EXPECT_FALSE(world.exists<ui::obj_oscuro>());
    // Both depths return to the values the elements were created with, -450 for the counter and
    // -500 for the plus button.
    EXPECT_EQ(diamonds->depth, -450);
    EXPECT_EQ(plus->depth, -500);
    rig.tap(plus->x, plus->y);
    EXPECT_TRUE(shop()) << "the plus button opens it again";
}

TEST_F(Shop, ATapOutsideInTheFirstQuarterSecondClosesItBeforeAnyTile) {
    rig.tap(button->x, button->y);
    ASSERT_TRUE(shop());
    // Comes right after the opening tap, while the tiles are still to be created. The 30 further
    // frames below would reveal a tile that turned up after its shop had closed.
    rig.tap(kOutsideX, kOutsideY);
    EXPECT_TRUE(closed_within(30));
    game.run_frames(30);
    EXPECT_FALSE(world.exists<ui::ShopTile>());
}

// The store holds both sides of the exchange straight after the tap: 5 - 5 = 0 diamonds and 1 + 1
// = 2 stars. The figures follow separately, the diamonds within three frames and the star only
// when its icon has crossed the screen.
TEST_F(Shop, AnExchangeAtExactlyFiveDiamondsLeavesNoneAndTheStarLandsOnItsCounter) {
    open();
    tap_tile<ui::obj_shop_estr_diam>();
    EXPECT_EQ(rig.stored(Currency::Diamonds), 0) << "taken at once";
    EXPECT_EQ(rig.stored(Currency::Stars), 2);
    EXPECT_EQ(events("shop_estr_x_diam"), 1);
    EXPECT_EQ(game.platform().services().analytics().events().back().params_json,
              R"({"version":"1.5.5"})");
    game.run_frames(3);
    EXPECT_EQ(diamonds->stringToShow, "0000");
    EXPECT_EQ(stars->stringToShow, "0001") << "until the star lands";
    game.run_frames(40);
    EXPECT_EQ(stars->stringToShow, "0002");
    EXPECT_FALSE(box()) << "no message for a good exchange";
    EXPECT_TRUE(shop()) << "the tap on a tile is inside the panel";
}

// Two taps within the frames before the diamond counter shows the deduction buy one star, at
// 5 diamonds (where the balance is gone) and at 10 (where it is not).
TEST_F(Shop, ADoubleTapOnTheExchangeBuysOnce) {
    // Starting at 5, a second purchase would fail for lack of diamonds and raise the message box.
    // Starting at 10, the 5 left would pay for another star, so the balance alone can't stop the
    // second tap.
    for (long long start : {5, 10}) {
        SCOPED_TRACE(start);
        rig.set(Currency::Diamonds, start);
        rig.set(Currency::Stars, 1);
        open();
        auto exchange = tile<ui::obj_shop_estr_diam>();
        const double x = exchange->x, y = exchange->y + 40;
        // The taps follow each other without an idle frame, so the second arrives before the
        // deduction is shown.
        for (int i = 0; i < 2; ++i) {
            game.input().pointer_down(0, x, y);
            game.step();
            game.input().pointer_up(0, x, y);
            game.step();
        }
        EXPECT_EQ(rig.stored(Currency::Diamonds), start - 5);
        EXPECT_EQ(rig.stored(Currency::Stars), 2);
        EXPECT_FALSE(box()) << "the second tap is not a refused one";
        // Closes the shop through its own event, so that the next round can open a new one.
        shop()->event_user(0);
        ASSERT_TRUE(closed_within(30));
        game.run_frames(30);
    }
}

// 4 diamonds are one short of the price. The refusal leaves both balances alone, explains itself
// in a box and points to the video tile.
TEST_F(Shop, TooFewDiamondsForTheExchangeChangeNothing) {
    rig.set(Currency::Diamonds, 4);
    open();
    tap_tile<ui::obj_shop_estr_diam>();
    EXPECT_EQ(rig.stored(Currency::Diamonds), 4);
    EXPECT_EQ(rig.stored(Currency::Stars), 1);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->txt, "Not enough diamonds. Watch a video to get more.");
    auto video = tile<ui::obj_shop_diam_vid>();
    int yellow = 0;
    // The step sits in the loop header, so the colour is sampled before each frame. The tile must
    // be seen yellow at least once and be white again when the 60 frames are over.
    for (int i = 0; i < 60; ++i, game.step())
        yellow += video->image_blend == 0x00FFFF ? 1 : 0;
    EXPECT_GT(yellow, 0) << "the video tile blinks to show where diamonds come from";
    EXPECT_EQ(video->image_blend, kWhite);
    answer_box_ok();
    EXPECT_TRUE(shop()) << "the box's OK is not a tap outside the shop";
}

struct ShopVideo : Shop {
    void SetUp() override {
        Shop::SetUp();
        start_ads(0.5);
        game.run_frames(60);  // the first video is loaded
    }
    // The timings are set before the manager is created, so that they already hold for its first
    // load. Waits up to 200 frames for the manager to report that it is ready.
    void start_ads(double load_seconds) {
        ads().set_options({.load_seconds = load_seconds, .video_seconds = 2});
        auto m = world.create<core::obj_ads_manager>(0, 0);
        for (int i = 0; i < 200 && !m->ads_inited; ++i)
            game.step();
        ASSERT_TRUE(m->ads_inited);
    }
    RewardedAds& ads() { return game.platform().services().ads(); }
    // Taps the video tile and OK on its question, and waits for the question to go.
    void ask_for_video() {
        open();
        tap_tile<ui::obj_shop_diam_vid>();
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->txt, "Watch video to win diamonds??");
        answer_box_ok();
        for (int i = 0; i < 30 && box(); ++i)
            game.step();
        ASSERT_FALSE(box());
        // A value of 1 marks the tile as waiting for its reward; it is back at 0 once a video has
        // been closed early.
        EXPECT_EQ(tile<ui::obj_shop_diam_vid>()->este_boton, 1);
    }
    // For tests that need the video on screen at once; it fails if the answer led to the loader
    // instead.
    void watch() {
        ask_for_video();
        ASSERT_TRUE(ads().video());
    }
};

TEST_F(ShopVideo, AWatchedVideoGivesThreeDiamondsAndTheShopWaitsForIt) {
    watch();
    rig.tap(kOutsideX, kOutsideY);
    EXPECT_TRUE(shop()) << "a tap outside while the video plays must not lose its reward";
    // untween still at 0 means that closing hasn't begun. Checking that the shop exists wouldn't
    // be enough, because a closing shop stays for some frames.
    EXPECT_EQ(shop()->untween, 0);
    shop()->event_user(0);  // as the Back key does
    EXPECT_EQ(shop()->untween, 0);
    // Runs past the end of the two-second video; the reward then makes 5 + 3 = 8.
    game.run_frames(120);
    EXPECT_EQ(rig.stored(Currency::Diamonds), 8);
    EXPECT_EQ(events("video_shop_diamantes"), 1);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->txt, "Diamonds received correctly");
    EXPECT_TRUE(rig.logged("Llega al objeto de video obj_shop_diam_vid"));
    game.run_frames(60);
    EXPECT_EQ(diamonds->stringToShow, "0008");
}

// Calls Shop::SetUp and not ShopVideo::SetUp, so the ads start just once, with the long load time
// and without the wait for the first video. Tests on this fixture use ask_for_video, since watch
// expects a video to be playing already.
struct ShopVideoLoading : ShopVideo {
    void SetUp() override {
        Shop::SetUp();
        start_ads(3);  // ready, but no video loaded yet
    }
};

TEST_F(ShopVideoLoading, TheShopStaysOpenBehindTheVideoLoader) {
    ask_for_video();
    ASSERT_TRUE(world.exists<ui::obj_cargando>());
    ASSERT_FALSE(ads().video());
    rig.tap(kOutsideX, kOutsideY);
    EXPECT_TRUE(shop());
    EXPECT_EQ(shop()->untween, 0);
    // Stops as soon as the balance moves away from its starting 5. The limit of 400 frames has to
    // cover both the three-second load and the two-second video.
    for (int i = 0; i < 400 && rig.stored(Currency::Diamonds) == 5; ++i)
        game.step();
    EXPECT_EQ(rig.stored(Currency::Diamonds), 8);
}

TEST_F(ShopVideo, AVideoClosedEarlyGivesNothingAndAsksToWatchToTheEnd) {
    watch();
    // 20 frames end well inside the video, so this close counts as an early one.
    game.run_frames(20);
    ads().close_video();
    game.run_frames(3);
    EXPECT_EQ(rig.stored(Currency::Diamonds), 5);
    EXPECT_EQ(tile<ui::obj_shop_diam_vid>()->este_boton, 0);
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->txt, "Finish the video to receive the reward");
    answer_box_ok();
    game.run_frames(30);
    // The same tap was ignored while the reward was awaited; now it must close the shop again.
    rig.tap(kOutsideX, kOutsideY);
    EXPECT_TRUE(closed_within(30)) << "nothing is awaited any more";
}

TEST_F(ShopVideo, TheRewardIsCreditedWithoutACounterToFlyTo) {
    watch();
    // The counter goes away after the video has started, so the reward finds no target when it
    // arrives and must still be credited.
    diamonds->destroy();
    game.run_frames(120);
    EXPECT_EQ(rig.stored(Currency::Diamonds), 8);
}

TEST_F(ShopVideo, OfflineTheVideoTileOnlySaysItNeedsTheNetwork) {
    open();
    // The network is cut with the shop already open, so the tile has to look at the connection
    // when it is tapped.
    game.platform().device().set_network(false);
    tap_tile<ui::obj_shop_diam_vid>();
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->txt, "Connect to the internet to use this function");
    EXPECT_EQ(box()->soy_yes, 0);
}

// The unlock buttons reach the shop button by its name and its fields' names.
TEST_F(Shop, ANoticeSetByAnUnlockButtonShowsBeforeTheShopOnlyOnce) {
    for (const char* notice : {"aviso_diamantes", "aviso_estrellas"}) {
        SCOPED_TRACE(notice);
        // Object and fields are looked up by text, so renaming either in the code breaks this path
        // without a compile error.
        auto named = world.first_named("obj_boton_shop");
        ASSERT_TRUE(named);
        ASSERT_TRUE(named->set_field(notice, 1));
        named->event_user(10);
        ASSERT_TRUE(shop());
        ASSERT_TRUE(box());
        EXPECT_EQ(box()->txt, std::string(notice) == "aviso_diamantes"
                                  ? "You need more diamonds. Watch a video to earn more."
                                  : "You need more stars. Get them here by exchanging diamonds.");
        // The box is answered first, and the shop behind it is closed afterwards through its own
        // event.
        answer_box_ok();
        game.run_frames(20);
        shop()->event_user(0);
        ASSERT_TRUE(closed_within(30));
        game.run_frames(20);
        // The same event without a new notice: the shop must open with no box, which shows that
        // the first opening used the notice up.
        button->event_user(10);
        EXPECT_TRUE(shop());
        EXPECT_FALSE(box()) << "the notice was shown once";
        shop()->event_user(0);
        ASSERT_TRUE(closed_within(30));
        game.run_frames(20);
    }
}

// The three elements start above the screen at -20. Opening the shop brings them to 0.09 * 840 =
// 75.6. Closing it puts them 50 below the badge, at 60 for a badge at 10, and not back at -20.
TEST_F(Shop, OpenedWithTheTopBarScrolledAwayTheCountersComeBackIntoView) {
    // The elements have three different types, so they are handled through their common base.
    for (Instance* el : std::vector<Instance*>{diamonds.get(), stars.get(), plus.get()})
        el->y = -20;
    auto badge = world.create<obj_usuario>(80, 10);
    open();
    EXPECT_NEAR(diamonds->y, 0.09 * 840, 1e-9);
    EXPECT_NEAR(stars->y, 0.09 * 840, 1e-9);
    EXPECT_NEAR(plus->y, 0.09 * 840, 1e-9);
    shop()->event_user(0);
    game.run_frames(2);
    EXPECT_EQ(diamonds->y, badge->y + 50);
    EXPECT_EQ(plus->y, badge->y + 50);
}

}  // namespace
}  // namespace lf::test
