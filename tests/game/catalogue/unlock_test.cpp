// Unlocking a locked song card with diamonds, 3 stars or a rewarded video, each charged, and
// the 2-star reward of a song done at every difficulty, given once. The card is a stand-in of
// the song list's card; the buttons are tapped as a player taps them.
#include <gtest/gtest.h>

#include "core/ads_manager.h"
#include "core/anim_controller.h"
#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/playerprefs.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/catalogue.h"
#include "songs/dlc.h"
#include "songs/song_state.h"
#include "songs/unlock.h"
#include "tests/support/phone/phone.h"
#include "tests/support/song_card/test_song_card.h"
#include "ui/back_controller.h"
#include "ui/currency_counters.h"
#include "ui/message_box.h"
#include "ui/shop.h"
#include "ui/shop_buttons.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

// A game with one room, the shared UI, default user data and a catalogue in which song 7 is a pack
// still to be downloaded. Tests build a card with locked_card(), tap its buttons through real
// pointer input and step frames until the card opens or a limit is reached.
struct UnlockTest : ::testing::Test {
    UnlockTest() {
        RoomDef room;
        room.name = "room_menu";
        game.rooms().add(room);
        // The room and the UI are registered before the game starts, and the objects are created
        // once there is a running room to hold them.
        ui::register_ui(game);
        game.start("room_menu");
        core::create_anim_controller(game);
        core::setUserDataDefault(game);
        core::loadUserData(game);
        back = ui::create_obj_back(game);
        // Clearing descargando ends the download at once, so one test case does not hold up the
        // download of the next.
        ui::back_state(game).hooks.dlc_download = [this](ui::obj_back& b, const Value& d) {
            downloads.push_back(d.value("name", ""));
            b.descargando = 0;
        };
        core::czoapi_globals(game).cantidad_canciones = 6;
        // Version 0 against remote version 1 makes pack 7 known but not installed. The rebuild
        // below has to come after this, because it makes the catalogue from this data.
        songs::dlc_state(game)._dlc_json = Value{
            {"version", 1},
            {"dlc",
             {{"musica7_dlc",
               {{"name", "musica7_dlc"}, {"version", 0}, {"remote_version", 1}, {"minutos", 3}}}}}};
        songs::rebuild_catalogue(game);
        shop = game.world().create<ui::obj_boton_shop>(300, 780);
    }

    // A locked card with the buttons of its type, as the list builds it.
    Ref<obj_test_card> locked_card(int song, int type) {
        // The song number is set before the buttons are made, since button() copies it from the
        // card.
        auto card = game.world().create<obj_test_card>(180, 300, 0);
        card->cual = song;
        if (type == songs::kTypeStars) {
            card->boton_comprar = button<songs::obj_comprar_estrellas>(*card, 180);
        } else {
            card->boton_video = button<songs::obj_comprar_video>(*card, 90);
            card->boton_comprar = button<songs::obj_comprar_diamantes>(*card, 270);
            // The price comes from the catalogue, as a real list would fill it in; the tests
            // compare it with their own numbers.
            card->boton_comprar->cantidad = songs::song_diamond_price(game, song);
        }
        return card;
    }
    template <class T>
    Ref<ui::obj_parent_botones> button(obj_test_card& card, double x) {
        auto b = game.world().create<T>(x, 380, -1);
        b->cual = card.cual;
        // The button is tied to its card, so buying acts on that card and its desbloqueada.
        b->follow(card);
        return b;
    }
    // Press and release fall in separate frames, so one tap takes two frames. Tests that count
    // frames after a second tap must add them.
    void tap(double x, double y) {
        game.input().pointer_down(0, x, y);
        game.step();
        game.input().pointer_up(0, x, y);
        game.step();
    }
    void tap(const Ref<ui::obj_parent_botones>& b) {
        // A destroyed or missing button fails here instead of being dereferenced. The ASSERT
        // leaves this function only, and the calling test goes on.
        ASSERT_TRUE(b);
        tap(b->x, b->y);
    }
    double balance(const char* key) { return core::getUserValue(game, key).get<double>(); }
    void set_balance(const char* key, double v) { core::setUserValue(game, key, v); }
    // The frames until the card is unlocked, up to a limit.
    int frames_to_unlock(obj_test_card& card, int limit = 400) {
        int n = 0;
        while (card.desbloqueada == 0 && n < limit) {
            game.step();
            ++n;
        }
        // A card that never unlocks returns the limit itself, which the refusal tests check for; a
        // card already unlocked returns 0.
        return n;
    }

    // Declared before game, because members are initialised in this order and the reference is
    // taken from the phone.
    Phone phone{"unlock"};
    Game& game = phone.game();
    Ref<ui::obj_back> back;
    Ref<ui::obj_boton_shop> shop;
    std::vector<std::string> downloads;
};

TEST_F(UnlockTest, DiamondsPayThePriceOnceAndUnlockAfterTheDelay) {
    // The delays fit 60 x (1 + 2 / price) frames: price 4 gives 60 x 1.5 = 90, and price 5 gives
    // 60 x 1.4 = 84. The prices are a base of 3 plus 1 for song 2 and plus 2 for the 3-minute
    // pack.
    struct Case {
        int song;
        double diamonds;
        int price, delay;
        std::vector<std::string> downloads;
        bool counter;
    } cases[] = {
        {2, 9, 4, 90, {}, true},               // a built-in song: base + 1, 60 x (1 + 2 / 4) frames
        {2, 4, 4, 90, {}, false},              // exactly the price; charged without a counter too
        {7, 5, 5, 84, {"musica7_dlc"}, true},  // a 3-minute pack, not installed: downloaded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("song " + std::to_string(c.song));
        // The hook keeps adding to this list, so it is emptied for each case.
        downloads.clear();
        set_balance("diamantes", c.diamonds);
        Ref<ui::obj_diamantes> counter;
        // Without a counter there is nowhere for the icons to fly from, yet the charge must still
        // be made; the second case covers that.
        if (c.counter) counter = game.world().create<ui::obj_diamantes>(200, 30);
        auto card = locked_card(c.song, songs::kTypeDiamonds);
        ASSERT_EQ(card->boton_comprar->cantidad, c.price);
        tap(card->boton_comprar);
        EXPECT_EQ(balance("diamantes"), c.diamonds - c.price) << "paid at once";
        EXPECT_EQ(game.world().exists<core::obj_crea_diamantes>(), c.counter)
            << "icons fly from the counter only when there is one";
        // The stored flag and the card's desbloqueada are separate: the first is set with the
        // payment, the second when the delay has run out.
        EXPECT_EQ(songs::cancionEstaBloqueada(game, c.song), 1) << "the flag is stored at once";
        // This tap lands during the delay, while the button is still there, so it would charge
        // again if the first payment did not block it.
        tap(card->boton_comprar);
        EXPECT_EQ(balance("diamantes"), c.diamonds - c.price) << "a second tap pays nothing";
        // The 2 stands for the frames of the second tap, which have already passed when the
        // counting starts.
        EXPECT_EQ(frames_to_unlock(*card) + 2, c.delay) << "counted from the first tap";
        EXPECT_TRUE(card->botonplay) << "the card gets its play button at once";
        EXPECT_EQ(card->replaced, 1);
        EXPECT_EQ(downloads, c.downloads);
        game.run_frames(30);
        EXPECT_FALSE(card->boton_comprar) << "the buy button folds away";
        EXPECT_FALSE(card->boton_video) << "so does the video button";
        // jsonCanciones holds JSON as text inside a user value, so it is parsed before the song
        // can be looked up.
        const Value mirror =
            Value::parse(core::getUserValue(game, "jsonCanciones").get<std::string>());
        EXPECT_EQ(mirror["cancion_" + std::to_string(c.song)]["desbloqueada"], 1);
        EXPECT_FALSE(game.world().exists<ui::obj_shop_menu>());
        // The first two cases use the same song, so its stored flag must go or the second would
        // start unlocked.
        core::playerprefs_delete(game, songs::unlocked_key(c.song));
        card->destroy();
        // A counter left behind would let icons fly in the second case, which expects none.
        if (counter) counter->destroy();
    }
}

// A buy button tapped with too little: the shop opens with the notice, nothing is paid or
// unlocked.
void expect_refused(UnlockTest& t, int song, int type, const char* balance, double have,
                    const char* notice) {
    // Balance and notice are parameters so that diamonds and stars go through the same checks.
    t.set_balance(balance, have);
    auto card = t.locked_card(song, type);
    t.tap(card->boton_comprar);
    EXPECT_EQ(t.balance(balance), have);
    EXPECT_TRUE(t.game.world().exists<ui::obj_shop_menu>()) << "the shop opens";
    auto box = t.game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt, core::getTranslate(t.game, notice));
    // The longest delay in these tests after a payment is 90 frames, so 200 frames without an
    // unlock mean a refusal and not a slow success.
    EXPECT_EQ(t.frames_to_unlock(*card, 200), 200);
    EXPECT_EQ(songs::cancionEstaBloqueada(t.game, song), 0);
}

TEST_F(UnlockTest, TooFewDiamondsOpenTheShopAndChangeNothing) {
    // Song 2 costs 4 diamonds, so 3 is one short.
    expect_refused(*this, 2, songs::kTypeDiamonds, "diamantes", 3, "necesita_diamant");
}

TEST_F(UnlockTest, TooFewStarsOpenTheShopAndChangeNothing) {
    // A star song costs 3 stars, so 2 is one short.
    expect_refused(*this, 4, songs::kTypeStars, "estrellas", 2, "necesita_estrellas");
}

TEST_F(UnlockTest, ThreeStarsUnlockAStarSongWhateverPriceTheBuilderGave) {
    set_balance("estrellas", 3);
    auto card = locked_card(4, songs::kTypeStars);
    card->boton_comprar->cantidad = 1;  // the star price is always 3
    tap(card->boton_comprar);
    // A price of 1 would leave 2 stars; an empty balance shows that 3 were taken.
    EXPECT_EQ(balance("estrellas"), 0);
    // No second tap here, so nothing is added: 75 frames at 60 a second are 1.25 s.
    EXPECT_EQ(frames_to_unlock(*card), 75) << "1.25 s after the tap";
    EXPECT_TRUE(card->botonplay);
    EXPECT_TRUE(downloads.empty()) << "a built-in song has nothing to download";
    // A button that glides back to an unlocked card folds away.
    auto late = button<songs::obj_comprar_diamantes>(*card, 270);
    // This event stands in for the end of the glide. The card is already unlocked, so the button
    // has nothing left to sell.
    late->event_user(12);
    game.run_frames(30);
    // A Ref turns false once its instance is gone.
    EXPECT_FALSE(late);
}

TEST_F(UnlockTest, AWatchedVideoUnlocksAndADismissedOneDoesNot) {
    auto manager = game.world().create<core::obj_ads_manager>(0, 0);
    // The ad service starts over several frames. The limit keeps a failed start from hanging the
    // test, and the ASSERT below then stops it.
    for (int i = 0; i < 200 && !manager->ads_inited; ++i)
        game.step();
    ASSERT_TRUE(manager->ads_inited);
    game.run_frames(90);  // the first video loads
    auto card = locked_card(7, songs::kTypeDiamonds);
    // Kept for the end of the test, to show that neither the dismissed nor the watched video
    // touched the diamonds.
    const double diamonds = balance("diamantes");
    // Boxes are found by their text, since the question and the notice are of the same type. An
    // empty Ref means that no such box is open.
    auto box_with = [&](const std::string& text) {
        for (auto& box : game.world().every<ui::obj_scr_mensaje>())
            if (box->txt == text) return box;
        return Ref<ui::obj_scr_mensaje>();
    };
    auto answer_ok = [&] {
        // The box needs some frames before its OK button can be tapped.
        game.run_frames(20);
        auto box = box_with("Watch video to unlock?");
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->boton_ok);
        tap(box->boton_ok->x, box->boton_ok->y);
        game.run_frames(3);
    };

    tap(card->boton_video);
    answer_ok();
    ASSERT_TRUE(game.platform().services().ads().video());
    // Closing the video here, before it has played through, is the dismissed case: no reward, and
    // a notice in its place.
    game.platform().services().ads().close_video();
    game.run_frames(5);
    EXPECT_EQ(card->desbloqueada, 0) << "closed before its end";
    auto notice = box_with("Finish the video to receive the reward");
    ASSERT_TRUE(notice);
    game.run_frames(20);
    ASSERT_TRUE(notice->boton_ok);
    // The notice is answered first, so that it is out of the way when the video button is tapped
    // again.
    tap(notice->boton_ok->x, notice->boton_ok->y);

    game.run_frames(120);  // the next video loads
    tap(card->boton_video);
    answer_ok();
    // A result below the limit of 480 frames, 8 s, means that the card opened; the video plays to
    // its end within that time.
    EXPECT_LT(frames_to_unlock(*card, 60 * 8), 60 * 8);
    // A single entry: the dismissed attempt must not have started a download.
    EXPECT_EQ(downloads, std::vector<std::string>{"musica7_dlc"});
    EXPECT_EQ(balance("diamantes"), diamonds) << "a video costs no diamonds";
    EXPECT_EQ(songs::cancionEstaBloqueada(game, 7), 1);
}

TEST_F(UnlockTest, OfflineTheVideoButtonOnlyAsksToConnect) {
    // The network goes off before the tap, so the button has to answer with the notice and not
    // with the video question.
    game.platform().device().set_network(false);
    auto card = locked_card(2, songs::kTypeDiamonds);
    tap(card->boton_video);
    game.run_frames(3);
    auto box = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt, "Connect to the internet to download the songs");
    EXPECT_EQ(box->soy_yes, 0);
}

TEST_F(UnlockTest, TheRewardGivesTwoStarsOncePerSong) {
    auto card = game.world().create<obj_test_card>(180, 300, 0);
    card->cual = 3;
    // At 1 the song is done at every difficulty and its reward is waiting; taking the reward moves
    // the card on to 2.
    card->todos_niveles_complet = 1;
    auto reward = game.world().create<songs::obj_recompensa_cancion>(180, 380, -1);
    reward->follow(*card);
    set_balance("estrellas", 1);
    // The counter's x, 260, is the target the flying stars must be given, checked below through
    // xx.
    game.world().create<ui::obj_estrellitas>(260, 30);
    tap(reward->x, reward->y);
    EXPECT_EQ(balance("estrellas"), 3);
    auto spawner = game.world().first<core::obj_crea_estrellas>();
    ASSERT_TRUE(spawner) << "two stars fly to the counter";
    EXPECT_EQ(spawner->x, reward->x);
    EXPECT_EQ(spawner->xx, 260);
    // The claim is stored in the user data and not just on the card, which is what keeps the
    // reward to once per song.
    EXPECT_EQ(core::getUserValue(game, songs::reward_key(3)), 1);
    EXPECT_TRUE(songs::reward_claimed(game, 3));
    EXPECT_EQ(card->todos_niveles_complet, 1);
    game.step();
    EXPECT_EQ(card->todos_niveles_complet, 2) << "the card plays again in the next frame";
    // The balance stays at 1 + 2 = 3 and does not reach 5.
    tap(reward->x, reward->y);
    EXPECT_EQ(balance("estrellas"), 3) << "a second tap while it shrinks gives nothing";
    game.run_frames(20);
    EXPECT_FALSE(reward) << "the button is gone";
}

}  // namespace
}  // namespace lf::test
