/*
 * Builds the friend search screen and turns the typed text into a friend request. User event 0 of
 * the controller opens the keyboard, and user event 9 takes the finished text from text_teclado,
 * compares it with the player's own account and passes it to friend_add. The id button switches
 * the controller to comparing ids before it fires event 0. The controller is also the owner of the
 * request, so the callbacks run in its scope.
 */
#include "social/friend_search.h"

#include <algorithm>
#include <cctype>

#include "core/core_globals.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "social/account.h"
#include "social/friend_actions.h"
#include "social/user_records.h"
#include "ui/menu_backdrop.h"
#include "ui/messages.h"
#include "ui/panels.h"
#include "ui/text_field.h"
#include "ui/title_buttons.h"

namespace lf::social {

namespace {

constexpr double kPanelY = 120, kFieldY = 330, kIdButtonY = 430, kDepth = -10;
constexpr double kFindScale = 0.63, kIdScale = 0.5, kIdPressedScale = 0.9;

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Ref<obj_buscaramigo> nearest_search(Instance& self) {
    // Empty when the room has no controller, so callers have to test it.
    return self.world().first<obj_buscaramigo>();
}

void label(ui::obj_parent_botones& button, const std::string& words, double scale, int colour) {
    ui::TextParams& text = button.activeText();
    text._text = words;
    text._colorText = colour;
    text._xscale = text._yscale = scale;
}

void use_sprite(Instance& self, const char* name) {
    if (auto sprite = self.game().sprites().find(name)) self.sprite_index = *sprite;
    self.image_speed = 0;
}

}  // namespace

// [SECTION] the search controller --------------------------------------------------------------

void obj_buscaramigo::on_user_event(int index) {
    if (index == 0) open_keyboard();
    if (index == 9) confirm();
}

void obj_buscaramigo::open_keyboard() {
    Game& game = this->game();
    // Stops before the keyboard appears: a player without an account gets the toast and cannot
    // type a search.
    if (!have_user(game)) {
        core::getTranslate(game, "no_usuario_creado", Value(), 1, ui::kShowToast);
        return;
    }
    name.clear();
    // Allows one keyboard at a time; a second tap leaves the open one, with what was typed so far,
    // in place.
    if (world().first<ui::obj_texto>()) return;
    Ref<Instance> field = world().first_named("obj_texto_clickeable");
    tex = ui::scrCrearTeclado(*this, core::getTranslate(game, "id_o_nombre", "ID or name"), "");
    if (!tex) return;
    // Puts the keyboard's text field exactly over the tappable field of the screen. Without that
    // field it keeps the position it was created with.
    if (field) tex->x = field->x, tex->y = field->y;
    tex->minimo = kSearchMinChars;
    tex->maximo = kSearchMaxChars;
}

bool obj_buscaramigo::own_account(const std::string& text) {
    const Value& me = core::globals(game()).userData;
    // The flag decides what the text is compared with: the id as decimal text, or the user name
    // without regard to case, so "ana" matches "Ana". If the account data has no id or no text
    // name, the answer is false and the search goes on.
    if (buscarid == 1) {
        const auto id = own_id(game());
        return id && text == std::to_string(*id);
    }
    const Value own_name = core::member_of(me, "username");
    return own_name.is_string() && lower(text) == lower(own_name.get<std::string>());
}

void obj_buscaramigo::confirm() {
    if (!text_teclado) return;
    name = *text_teclado;
    // Emptied once copied, so a repeated event 9 without new text returns at the first line and
    // does not send the request twice.
    text_teclado.reset();
    if (own_account(name)) {
        core::getTranslate(game(), "no_ingresar_id", "Do not enter your ID or username.", 1);
        return;
    }
    // The text goes as a string even when it holds an id, so friend_add gets the same kind of
    // value in both modes.
    friend_add(*this, Value(name));
}

// [SECTION] buttons ----------------------------------------------------------------------------

void obj_buscar_id::on_create() {
    obj_parent_botones::on_create();
    use_sprite(*this, "spr_boton_chico");
    label(*this, "ID", kIdScale, kWhite);  // the same word in every language
}

void obj_buscar_id::left_pressed(bool) {
    if (image_index == 1) return;
    // Passes false whatever the caller asked for, so this button is pressed without a sound.
    obj_parent_botones::left_pressed(false);
    if (_pressed == 1) applyScale(kIdPressedScale);
}

void obj_buscar_id::on_click() {
    auto search = nearest_search(*this);
    if (!search) return;
    // Set before the event, so that the text typed next is already compared as an id.
    search->buscarid = 1;
    search->event_user(0);
}

void obj_buscar_amigos::on_create() {
    obj_parent_botones::on_create();
    use_sprite(*this, "spr_boton1");
    label(*this, core::getTranslate(game(), "buscar_amigos"), kFindScale,
          core::globals(game()).palette.color_verde_oscuro);
}

void obj_buscar_amigos::on_click() {
    world().room_goto(kFriendSearchRoom);
}

// [SECTION] the screen ------------------------------------------------------------------------

RoomDef friend_search_room(Game& game) {
    RoomDef room;
    room.name = kFriendSearchRoom;
    room.layers.push_back(ui::menu_backdrop(game));
    room.creation_code = [](Game& g) {
        World& w = g.world();
        w.create<ui::obj_titulo_buscar_amigos>(0, 0, kDepth);
        // One step behind the other controls: the panel's depth is -9 and theirs -10, and the
        // lower depth is drawn in front.
        w.create<ui::obj_menu_nuevo_amigo>(kCanvasWidth / 2.0, kPanelY, kDepth + 1);
        w.create<ui::obj_texto_clickeable>(
            kCanvasWidth / 2.0, kFieldY, kDepth,
            [&](ui::obj_texto_clickeable& f) { f.titulo = core::getTranslate(g, "id_o_nombre"); });
        w.create<obj_buscar_id>(kCanvasWidth / 2.0, kIdButtonY, kDepth);
        // The controller can come last because obj_buscar_id looks for it only when clicked.
        w.create<obj_buscaramigo>(0, 0);
    };
    return room;
}

}  // namespace lf::social
