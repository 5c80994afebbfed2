/*
 * Lays out the online room and fills its rows of cards from the social tables. build_row is the
 * row builders' hook: it picks a branch by the builder's type, turns that row's table into user
 * ids, and fill_row replaces the old cards with one per id, finished by the row's own card
 * function. Fresh tables come from the reload button, whose creation counts as a first click and
 * asks for the private sync. The requests row has to be built before the two below it, since they
 * read its count.
 */
#include "social/online_screen.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "core/request.h"
#include "core/translate.h"
#include "engine/game.h"
#include "social/czoapi_user.h"
#include "social/friend_cards.h"
#include "social/friend_search.h"
#include "social/friend_state_button.h"
#include "social/friendship.h"
#include "social/online_avatar.h"
#include "social/online_duel.h"
#include "social/online_scroller.h"
#include "social/private_sync.h"
#include "social/profile_popup.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "ui/bar_layout.h"
#include "ui/follower.h"
#include "ui/list_builder.h"
#include "ui/loading.h"
#include "ui/menu_backdrop.h"
#include "ui/panels.h"
#include "ui/swiped_card.h"

namespace lf::social {

namespace {

constexpr double kRowDepth = -20;
constexpr double kTopY = 62, kSearchX = 150, kReloadX = 316, kSearchScale = 0.45, kSearchText = 1.3;
constexpr int kReloadFirstUnlock = 3 * 60, kReloadNextUnlock = 60;
constexpr int kRestartDelay = 60;
constexpr int kUnlockAlarm = 0, kRestartAlarm = 1;
constexpr int kRowsView = 1, kRequestsView = 2;
constexpr double kPanelX = kCanvasWidth / 2, kPanelY = 100;

// [SECTION] cards ----------------------------------------------------------------------------

ui::TextParams text_at(const std::string& text, double xx, double yy, double scale, int colour,
                       int halign) {
    ui::TextParams t = ui::getDefaultTextParams();
    t._text = text;
    t._xx = xx;
    t._yy = yy;
    t._xscale = t._yscale = scale;
    t._colorText = colour;
    t._halign = halign;
    t._font = 0;
    return t;
}

void use_sprite(Instance& self, const char* name) {
    if (auto sprite = self.game().sprites().find(name)) self.sprite_index = *sprite;
    self.image_speed = 0;
}

// The card takes the record and its user's id and name.
void set_up(ui::obj_parent_lista& card, const Value& record) {
    card.setVars(record);
    // fill_row has to store the row's count in drag.cantidad before calling set_up; otherwise this
    // copies a stale count.
    card.cantidad = card.drag.cantidad;
}

// The two buttons are made as followers of the card, which is how clear_row finds and destroys
// them together with it.
void request_card(ui::obj_parent_lista& card, const Value& record) {
    Game& game = card.game();
    use_sprite(card, "spr_tarjeta_solicitud");
    const std::string name = text_member(record, "username");
    card.activeTitle() = text_at(core::getTranslate(game, "te_envio_solicitud"), 100, 50, 0.46,
                                 core::globals(game).palette.color_azul_violet, 0);
    card.activeText() =
        text_at(name, 100, 30, 0.46, core::globals(game).palette.color_azul_violet, 0);
    const double d = card.depth - 1;
    card.boton_ok =
        ui::scr_crear_y_seguir<obj_ok_aceptar_amigo>(card.x + 252, card.y + 100, card, d);
    card.boton_no =
        ui::scr_crear_y_seguir<obj_no_aceptar_amigo>(card.x + 90, card.y + 100, card, d);
    make_card_avatar(card, card.x + 50, card.y + 40);
}

void connected_card(ui::obj_parent_lista& card, const Value& record) {
    Game& game = card.game();
    use_sprite(card, "spr_tarjeta_conectado");
    // Measured after use_sprite has set the sprite: with one 160 wide and 200 high, the name
    // stands at 80, 100 and the button 150 below the card's y.
    const double w = card.sprite_width(), h = card.sprite_height();
    card.activeText() = text_at(text_member(record, "username"), w / 2, h / 2, 0.466,
                                core::globals(game).palette.color_azul_violet, 1);
    auto button = ui::scr_crear_y_seguir<obj_acciones_amigo>(card.x + w / 2, card.y + 0.75 * h,
                                                             card, card.depth - 1);
    if (button) {
        button->userData = record;
        button->changeButtonStatus(estadoAmistad(record), false);
    }
    make_card_avatar(card, card.x + w / 2, card.y + 45);
}

// Makes no avatar or button here, unlike the other two card functions; it arms kCardPartsAlarm and
// leaves the rest to the card's alarm.
void friend_card(ui::obj_parent_lista& card, const Value& record) {
    use_sprite(card, "spr_tarjeta_amigo");
    card.activeText() = text_at(text_member(record, "username"), -19, 35, 0.5, kWhite, 1);
    card.mi_view = kRowsView;
    card.alarm[kCardPartsAlarm] = kCardPartsDelay;
}

// [SECTION] rows -----------------------------------------------------------------------------

template <class Card>
void clear_row(World& w) {
    // Walks the cards of this type in the whole world, not those of one row, so two rows must not
    // share a card type. Followers go first, being reached through the card's own list.
    for (auto& card : w.every<Card>()) {
        for (const ui::Follower& f : card->obj_seguidor)
            if (f.who) f.who->destroy();
        card->destroy();
    }
}

// One card per id, placed i steps from the first; each set up with its user's record.
template <class Card>
void fill_row(ui::obj_parent_crea_botones& row, const std::vector<int64_t>& ids, double x0,
              double y0, double step, void (*finish)(ui::obj_parent_lista&, const Value&)) {
    Game& game = row.game();
    clear_row<Card>(row.world());
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i < count; ++i) {
        // With the requests row at x 8, x0 is 4 and the cards stand at 4, 368, 732. A card that
        // cannot be created is skipped, but the numbers and places of the others stay tied to i.
        auto card = row.world().create<Card>(x0 + step * i, y0, kRowDepth);
        if (!card) continue;
        card->nro_boton = i + 1;
        card->drag.cantidad = count;
        const Value record = getUserData(game, ids[static_cast<size_t>(i)]);
        set_up(*card, record);
        finish(*card, record);
    }
}

// The ids of a table of user id to name, in the table's own order.
std::vector<int64_t> table_ids(Game& game, const Value& table) {
    std::vector<int64_t> ids;
    if (!table.is_object()) return ids;
    for (const auto& [key, name] : table.items()) {
        try {
            // stoll throws on text that does not start with a number and on a number beyond its
            // range; such a key is logged and skipped, and the remaining users still get cards.
            ids.push_back(std::stoll(key));
        } catch (const std::exception&) {
            core::print(game, 1, "online rows: not a user id:", key);
        }
    }
    return ids;
}

std::vector<int64_t> request_ids(Game& game) {
    std::vector<int64_t> ids;
    // An entry without a whole-number id gets no card, and build_row counts the ids found here
    // rather than the entries.
    for (const Value& entry : social_tables(game).array_solicitudes)
        if (auto id = whole_member(entry, "id")) ids.push_back(*id);
    return ids;
}

// The lower rows move up while the requests row is empty.
void move_up_without_requests(ui::obj_parent_crea_botones& row) {
    auto requests = row.world().first<ui::obj_crea_botones_aceptar_amigos>();
    // With no requests row in the room, or one whose cantidad is not 0, the row keeps its y. With
    // none waiting, the friends row goes from 330 to 210 and the connected row from 520 to 400.
    if (!requests || requests->cantidad != 0) return;
    if (dynamic_cast<ui::obj_muestra_amigos*>(&row)) row.y = kFriendsRowUpY;
    if (dynamic_cast<ui::obj_crea_botones_ultimos_conectados*>(&row)) row.y = kConnectedRowUpY;
}

void build_row(ui::obj_parent_crea_botones& row) {
    Game& game = row.game();
    core::CoreGlobals& gl = core::globals(game);
    // Comes before the branches because the cards' y is worked out from row.y: friends' cards
    // stand at 330 + 60 = 390, or at 210 + 60 = 270 once the row has moved up.
    move_up_without_requests(row);
    if (dynamic_cast<ui::obj_crea_botones_aceptar_amigos*>(&row)) {
        const auto ids = request_ids(game);
        fill_row<ui::obj_boton1_aceptar_amigos>(row, ids, row.x - 4, row.y, 364, request_card);
        row.cantidad = static_cast<int>(ids.size());
        // cuanto feeds the scroller's limit, where 0 reads as not known yet, so an empty row sets
        // no limit.
        row.cuanto = ids.empty() ? 0 : row.y;
    } else if (dynamic_cast<ui::obj_muestra_amigos*>(&row)) {
        row.cantidad = gl.cantidad_amigos;
        fill_row<ui::obj_cuadro_amigo>(row, table_ids(game, gl.amigos), row.x + 80, row.y + 60, 150,
                                       friend_card);
    } else if (dynamic_cast<ui::obj_crea_botones_ultimos_conectados*>(&row)) {
        row.cantidad = gl.cantidad_usuarios_conectados;
        fill_row<ui::obj_boton1_ultimos_conectados>(row, table_ids(game, gl.usuarios_conectados),
                                                    row.x, row.y, 167, connected_card);
    }
}

}  // namespace

// [SECTION] reload button --------------------------------------------------------------------

void obj_boton_reload::on_create() {
    obj_parent_botones::on_create();
    use_sprite(*this, "spr_boton_reload");
    on_click();  // the screen's first sync
}

void obj_boton_reload::on_click() {
    Game& game = this->game();
    // limit is still 0 when on_create calls this, so the first sync is not held back. Offline, the
    // method leaves before the lock is set, and the button can be pressed again at once.
    if (limit != 0 || !core::scr_os_is_network_connected(game)) return;
    // Duel scores the server missed go first; the sync follows once they are answered.
    if (auto& resend = online_hooks(game).resend_pending_score; resend && resend(*this)) return;
    scr_ocultar_info(game);
    ui::scr_cargar(game, core::getTranslate(game, "carg_datos", "Loading data..."));
    czoapi_user_get_private_data(*this, scr_callback_user_get_private_data, scr_callback_error);
    if (auto scroller = world().first<obj_mouseymultiplayer>()) scroller->to_start();
    limit = kReloadLockSteps;
    alarm[kUnlockAlarm] = kReloadFirstUnlock;
}

void obj_boton_reload::on_alarm(int index) {
    if (index == kUnlockAlarm) {
        // From 2, the first ring (after 180 steps) leaves 1 and arms another 60; the second leaves
        // 0, so no alarm follows and on_click works again after 240 steps in all.
        if (--limit > 0) alarm[kUnlockAlarm] = kReloadNextUnlock;
    } else if (index == kRestartAlarm) {
        world().room_restart();
    }
    obj_parent_botones::on_alarm(index);
}

void obj_boton_reload::on_user_event(int index) {
    if (index == kReloadRestartEvent) alarm[kRestartAlarm] = kRestartDelay;
    obj_parent_botones::on_user_event(index);
}

// [SECTION] the screen -----------------------------------------------------------------------

RoomDef online_room(Game& game) {
    RoomDef room;
    room.name = kOnlineRoom;
    room.layers.push_back(ui::menu_backdrop(game));
    // The rows scroll through view 1; the requests panel has view 2 of its own.
    room.views_enabled = true;
    room.views[kRowsView].visible = true;
    ui::add_bars(room);
    room.instances.push_back(place<obj_mouseymultiplayer>(kPanelX, 0));
    room.instances.push_back(place<obj_interfaz_multiplayer>(0, 0));
    room.instances.push_back(place<obj_boton_amigos_OLD>(kSearchX, kTopY));
    room.instances.push_back(place<ui::obj_menu_duelos_activos>(
        kPanelX, kPanelY, "", [](ui::obj_parent_menues& p) { p.mi_view = kRowsView; }));
    room.instances.push_back(place<ui::obj_menu_aceptar_amigo>(
        kHiddenPanelX, kPanelY, "", [](ui::obj_parent_menues& p) { p.mi_view = kRequestsView; }));
    room.instances.push_back(place<ui::obj_crea_botones_aceptar_amigos>(kRowX, kRequestsRowY));
    room.instances.push_back(place<ui::obj_muestra_amigos>(kRowX, kFriendsRowY));
    room.instances.push_back(place<ui::obj_crea_botones_ultimos_conectados>(kRowX, kConnectedRowY));
    // Last in the list because creating it starts a sync at once, and on_click looks for the
    // scroller to send it to the start.
    room.instances.push_back(place<obj_boton_reload>(kReloadX, kTopY));
    room.creation_code = [](Game& g) {
        auto search = g.world().create<obj_buscar_amigos>(
            kSearchX, kTopY, 0,
            [](obj_buscar_amigos& b) { b.image_xscale = b.image_yscale = kSearchScale; });
        // The label is drawn at the button's scale: kept readable on the smaller button.
        if (search) search->activeText()._xscale = search->textParams->_yscale = kSearchText;
    };
    return room;
}

void register_online_rows(Game& game) {
    ui::row_hooks(game).build = build_row;
}

}  // namespace lf::social
