// Two players on one fake server go through a friendship: request, push, sync, accept,
// remove, deny, cancel; each step checked on both sides after their syncs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/record_member.h"
#include "online_game.h"
#include "social/czoapi_user.h"
#include "social/friend_actions.h"
#include "social/friend_cards.h"
#include "social/friend_state_button.h"
#include "social/friendship.h"
#include "social/private_sync.h"
#include "social/user_records.h"
#include "ui/follower.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/swiped_card.h"

namespace lf::test {
namespace {

int holds(Game& game) {
    auto loader = game.world().first<ui::obj_cargando>();
    return loader ? loader->cantidad_objetos_cargando : 0;
}

// One phone: its account made on the shared server, its pushes polled every frame and kept.
struct Phone {
    OnlineGame g;
    int64_t id = 0;
    std::string name;
    std::vector<std::string> pushes;  // the ntf_type of each push received

    explicit Phone(const std::string& base = "", std::uint64_t seed = 0)
        : g(base, {"push_relay_poll_seconds=0.01"}, false, seed) {}

    Game& game() { return g.game(); }
    Value own(const char* key) { return core::member_of(core::globals(game()).userData, key); }
    void open(FakeServer& server) {
        auto& route = core::hooks(game()).czoapi_system_push_notification;
        route = [this, next = route](Instance& c, const Value& data) {
            pushes.push_back(core::member_of(data, "ntf_type").get<std::string>());
            if (next) next(c, data);
        };
        const bool made = g.step_until([&] { return social::own_id(game()).has_value(); }, 600);
        ASSERT_TRUE(made);
        id = *social::own_id(game());
        name = own("username").get<std::string>();
        wait_for_push_token(server);
        game().world().room_goto("room_inicio");
        game().run_frames(3);
    }
    // The first run makes its account before the push token exists; the token follows it to
    // the server once it comes, and pushes reach the player only from then on.
    void wait_for_push_token(FakeServer& server) {
        ASSERT_TRUE(g.step_until([&] {
            const Value t = own("_gcm_token");
            return t.is_string() && !t.get<std::string>().empty() &&
                   server.user(id)->gcm_token == t.get<std::string>();
        }));
    }
    // The state of the other player as this phone's record of it says.
    int state_of(const Phone& other) {
        return social::estadoAmistad(social::getUserData(game(), other.id));
    }
    // The text of the newest message box, boxes cleared.
    std::string last_box() {
        std::string text;
        for (auto& b : game().world().every<ui::obj_scr_mensaje>()) {
            text = b->txt;
            b->destroy();
        }
        return text;
    }
};

struct Pair {
    Phone a;
    std::unique_ptr<Phone> b;
    Pair() {
        a.open(a.g.server());
        // A new name is drawn from the game's seed: another seed, another name.
        b = std::make_unique<Phone>(a.g.base(), 1);
        b->open(a.g.server());
        EXPECT_NE(a.name, b->name);
        a.g.server().set_connected(a.id, true);
        a.g.server().set_connected(b->id, true);
    }
    // Both phones step together until done (on the virtual clock both run frame by frame).
    bool step_until(const std::function<bool()>& done, int limit = 240) {
        for (int i = 0; i < limit && !done(); ++i) {
            a.game().step();
            b->game().step();
        }
        return done();
    }
    bool settled(Phone& p) {
        return step_until([&] { return holds(p.game()) == 0; });
    }
    // A sync asked by a screen that opened a hold for it.
    bool sync(Phone& p) {
        ui::scr_cargar(p.game(), "Loading");
        social::czoapi_user_get_private_data(*p.g.caller(),
                                             social::scr_callback_user_get_private_data,
                                             social::scr_callback_error_getPrivateData);
        return settled(p);
    }
};

TEST(Friends, TwoPlayersGoThroughAFriendship) {
    Pair pair;
    Phone& a = pair.a;
    Phone& b = *pair.b;
    auto button = a.game().world().create<social::obj_acciones_amigo>(100, 100);
    button->userData = Value{{"id_usuario", b.id}};
    button->changeButtonStatus(social::kSinRelacion, false);

    // A asks B by exact name: B is not known to A yet, so only the button hears of it.
    social::friend_add(*a.g.caller(), b.name);
    EXPECT_EQ(holds(a.game()), 1);
    ASSERT_TRUE(pair.settled(a));
    EXPECT_EQ(button->image_index, social::kSolicitudEnviada);
    EXPECT_FALSE(social::userExists(a.game(), b.id));
    EXPECT_EQ(a.last_box(), "Request sent correctly");
    ASSERT_TRUE(pair.sync(a));
    EXPECT_EQ(a.state_of(b), social::kSolicitudEnviada);

    // B hears of it, and its sync lists A's request and raises the friends badge once.
    ASSERT_TRUE(pair.step_until([&] { return !b.pushes.empty(); }));
    EXPECT_EQ(b.pushes, std::vector<std::string>{"friendship.received"});
    ASSERT_TRUE(pair.sync(b));
    const Value& requests = social::social_tables(b.game()).array_solicitudes;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["id"], a.id);
    EXPECT_EQ(b.state_of(a), social::kSolicitudRecibida);
    EXPECT_EQ(core::globals(b.game()).friendsNotificationsUnread, 1);
    ASSERT_TRUE(pair.sync(b));
    EXPECT_EQ(core::globals(b.game()).friendsNotificationsUnread, 1);

    // B accepts: friends at once on B, and on both after their syncs.
    social::friend_accept(*b.g.caller(), a.id);
    ASSERT_TRUE(pair.settled(b));
    EXPECT_EQ(b.state_of(a), social::kAmigo);
    EXPECT_EQ(b.last_box(), "Request accepted correctly");
    ASSERT_TRUE(pair.step_until([&] { return a.pushes.size() == 1; }));
    EXPECT_EQ(a.pushes[0], "friendship.accepted");
    ASSERT_TRUE(pair.sync(a));
    ASSERT_TRUE(pair.sync(b));
    EXPECT_EQ(a.state_of(b), social::kAmigo);
    EXPECT_EQ(b.state_of(a), social::kAmigo);
    EXPECT_TRUE(core::globals(a.game()).amigos.contains(std::to_string(b.id)));

    // A removes B.
    social::friend_remove(*a.g.caller(), b.id);
    ASSERT_TRUE(pair.settled(a));
    EXPECT_EQ(a.state_of(b), social::kSinRelacion);
    EXPECT_EQ(a.last_box(), "Friend deleted correctly");
    ASSERT_TRUE(pair.sync(b));
    EXPECT_EQ(b.state_of(a), social::kSinRelacion);

    // A asks again, by id this time; B refuses.
    social::friend_add(*a.g.caller(), std::to_string(b.id));
    ASSERT_TRUE(pair.settled(a));
    EXPECT_EQ(a.state_of(b), social::kSolicitudEnviada);
    ASSERT_TRUE(pair.sync(b));
    EXPECT_EQ(b.state_of(a), social::kSolicitudRecibida);
    social::friend_deny(*b.g.caller(), a.id);
    ASSERT_TRUE(pair.settled(b));
    EXPECT_EQ(b.state_of(a), social::kSinRelacion);
    EXPECT_EQ(b.last_box(), "");
    ASSERT_TRUE(pair.sync(a));
    ASSERT_TRUE(pair.sync(b));
    EXPECT_EQ(a.state_of(b), social::kSinRelacion);
    EXPECT_EQ(b.state_of(a), social::kSinRelacion);
}

TEST(Friends, CancellingASentRequest) {
    Pair pair;
    Phone& a = pair.a;
    Phone& b = *pair.b;
    social::friend_add(*a.g.caller(), b.name);
    ASSERT_TRUE(pair.settled(a));
    ASSERT_TRUE(pair.sync(a));
    a.last_box();

    // Withdrawn: no message, no relation on either side.
    social::friend_cancel_request(*a.g.caller(), b.id);
    ASSERT_TRUE(pair.settled(a));
    EXPECT_EQ(a.state_of(b), social::kSinRelacion);
    EXPECT_EQ(a.last_box(), "");
    ASSERT_TRUE(pair.sync(b));
    EXPECT_TRUE(social::social_tables(b.game()).array_solicitudes.empty());

    // Cancelled again, the server has nothing to remove (422): taken as done.
    Value& record = core::globals(a.game()).dataUsuarios[std::to_string(b.id)];
    social::setFriendFlags(record, social::kSolicitudEnviada);
    social::friend_cancel_request(*a.g.caller(), b.id);
    ASSERT_TRUE(pair.settled(a));
    EXPECT_EQ(a.last_box(), "Friend deleted correctly");
    EXPECT_EQ(a.state_of(b), social::kSinRelacion);

    // Any other failure leaves the state as it was and says so.
    social::setFriendFlags(record, social::kSolicitudEnviada);
    a.g.server().fail_next("friend/unfriend", 1, 500);
    social::friend_cancel_request(*a.g.caller(), b.id);
    ASSERT_TRUE(pair.settled(a));
    EXPECT_EQ(a.last_box(), "There was an error, try again in a few seconds.");
    EXPECT_EQ(a.state_of(b), social::kSolicitudEnviada);
}

// A request card with its two answer buttons, as the online screen makes it.
Ref<ui::obj_boton1_aceptar_amigos> request_card(Phone& p, const Phone& from) {
    auto card = p.game().world().create<ui::obj_boton1_aceptar_amigos>(20, 300);
    card->setVars(social::getUserData(p.game(), from.id));
    auto ok = ui::scr_crear_y_seguir<social::obj_ok_aceptar_amigo>(272, 400, *card);
    auto no = ui::scr_crear_y_seguir<social::obj_no_aceptar_amigo>(110, 400, *card);
    ok->cualsigo = no->cualsigo = card;
    card->boton_ok = ok;
    card->boton_no = no;
    return card;
}

bool gone(Instance* i) {
    return i == nullptr;
}

// The cards of the online screen run the operations: the request card answers and folds away,
// the recently-connected card adds and cancels.
TEST(Friends, TheCardsRunTheOperations) {
    Pair pair;
    Phone& a = pair.a;
    Phone& b = *pair.b;
    social::friend_add(*a.g.caller(), b.name);
    ASSERT_TRUE(pair.settled(a));
    ASSERT_TRUE(pair.sync(b));
    b.last_box();

    // Refusing asks first; OK denies and the card folds with its buttons.
    auto card = request_card(b, a);
    auto ok = card->boton_ok, no = card->boton_no;
    no.as<social::obj_no_aceptar_amigo>()->on_click();
    pair.step_until([&] { return bool(b.game().world().first<ui::obj_scr_mensaje_ok>()); });
    auto box = b.game().world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt, "Refuse friend request?");
    EXPECT_EQ(social::estadoAmistad(social::getUserData(b.game(), a.id)),
              social::kSolicitudRecibida);
    b.game().world().first<ui::obj_scr_mensaje_ok>()->on_click();
    ASSERT_TRUE(pair.step_until([&] { return gone(card.get()); }));
    EXPECT_TRUE(gone(ok.get()) && gone(no.get()));
    ASSERT_TRUE(pair.settled(b));
    EXPECT_EQ(b.state_of(a), social::kSinRelacion);
    ASSERT_TRUE(pair.sync(b));
    EXPECT_TRUE(social::social_tables(b.game()).array_solicitudes.empty());

    // A asks again; accepting asks nothing and is reported.
    social::friend_add(*a.g.caller(), b.id);
    ASSERT_TRUE(pair.settled(a));
    ASSERT_TRUE(pair.sync(b));
    card = request_card(b, a);
    card->boton_ok.as<social::obj_ok_aceptar_amigo>()->on_click();
    ASSERT_TRUE(pair.step_until([&] { return gone(card.get()); }));
    ASSERT_TRUE(pair.settled(b));
    EXPECT_EQ(b.state_of(a), social::kAmigo);
    int reported = 0;
    for (const auto& e : b.game().platform().services().analytics().events())
        reported += e.name == "amigo_aceptado";
    EXPECT_EQ(reported, 1);

    // A removes B through a recently-connected card, then asks and cancels through it.
    ASSERT_TRUE(pair.sync(a));
    auto met = a.game().world().create<ui::obj_boton1_ultimos_conectados>(20, 500);
    met->setVars(social::getUserData(a.game(), b.id));
    for (const auto& [alarm, state] : {std::pair{social::kAlarmRemoveFriend, social::kSinRelacion},
                                       {social::kAlarmAddFriend, social::kSolicitudEnviada},
                                       {social::kAlarmCancelRequest, social::kSinRelacion}}) {
        SCOPED_TRACE(alarm);
        met->alarm[alarm] = 1;
        a.game().step();
        EXPECT_EQ(holds(a.game()), 1);
        ASSERT_TRUE(pair.settled(a));
        EXPECT_EQ(a.state_of(b), state);
        ASSERT_TRUE(pair.sync(b));
        EXPECT_EQ(b.state_of(a), state == social::kSolicitudEnviada ? social::kSolicitudRecibida
                                                                    : social::kSinRelacion);
    }
    EXPECT_TRUE(met.get());  // this card does not fold
}

// The state button: its frame and label follow the state, and a tap asks its owner for the
// operation of that state.
TEST(Friends, TheStateButtonShowsTheStateAndAsksItsOwner) {
    OnlineGame g;
    Game& game = g.game();
    game.run_frames(3);
    core::globals(game).dataUsuarios["77"] = Value{{"id_usuario", 77}, {"es_amigo", false}};
    auto owner = game.world().create<ui::obj_parent_botones>(0, 0);
    auto button = game.world().create<social::obj_acciones_amigo>(40, 50);
    button->userData = social::getUserData(game, 77);
    button->cualsigo = owner;
    struct Case {
        int state;
        const char* label;
        int owner_alarm;  // -1: none
    };
    const Case cases[] = {
        {social::kSinRelacion, "Add", social::kAlarmAddFriend},
        {social::kSolicitudRecibida, "Accept", social::kAlarmAcceptFriend},
        {social::kSolicitudEnviada, "Cancel", social::kAlarmCancelRequest},
        {social::kAmigo, "View", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        social::cambiarEstadoAmistad(game, 77, c.state);
        EXPECT_EQ(button->image_index, c.state);
        EXPECT_EQ(button->textParams->_text, std::string(c.label));
        EXPECT_EQ(social::estadoAmistad(social::getUserData(game, 77)), c.state);
        EXPECT_EQ(social::estadoAmistad(button->userData), c.state);
        const int green = core::globals(game).palette.color_verde_oscuro;
        EXPECT_EQ(button->textParams->_colorText == green, c.state == social::kSolicitudEnviada);
        owner->alarm.fill(-1);
        button->on_click();
        for (int i :
             {social::kAlarmAddFriend, social::kAlarmAcceptFriend, social::kAlarmCancelRequest})
            EXPECT_EQ(owner->alarm[i], i == c.owner_alarm ? 1 : -1) << i;
    }
    // A friend's button elsewhere opens the profile.
    int64_t shown = 0;
    social::friendship_hooks(game).show_profile = [&](Game&, int64_t id) { shown = id; };
    button->on_click();
    EXPECT_EQ(shown, 77);
    // Without an owner a tap does nothing.
    button->cualsigo = {};
    button->changeButtonStatus(social::kSinRelacion);
    button->on_click();
    EXPECT_EQ(owner->alarm[social::kAlarmAddFriend], -1);
}

TEST(Friends, StatesReadFromRecordFlags) {
    struct Case {
        Value record;
        int state;
    };
    const Case cases[] = {
        {Value{{"es_amigo", true}, {"solicitud_enviada", true}}, social::kAmigo},
        {Value{{"solicitud_enviada", true}, {"solicitud_recibida", 1}}, social::kSolicitudEnviada},
        {Value{{"solicitud_recibida", 1}}, social::kSolicitudRecibida},
        {Value{{"es_amigo", false}, {"solicitud_recibida", 0}}, social::kSinRelacion},
        {Value(), social::kSinRelacion},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(social::estadoAmistad(c.record), c.state) << c.record.dump();
        Value written = Value::object();
        social::setFriendFlags(written, c.state);
        EXPECT_EQ(social::estadoAmistad(written), c.state);
    }
}

}  // namespace
}  // namespace lf::test
