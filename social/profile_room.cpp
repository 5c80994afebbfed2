/*
 * Describes the profile-data room and fills it when it is entered. The room's definition holds
 * just the backdrop and a creation function; the title, fields and buttons are made by that
 * function, so they show the user record as it is at that moment. The name field's key ties it to
 * the save button, which collects the editable fields by key.
 */
#include "social/profile_room.h"

#include "core/core_globals.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "social/account_labels.h"
#include "social/games_signin.h"
#include "social/profile_save.h"
#include "ui/menu_backdrop.h"
#include "ui/text_field.h"
#include "ui/title_buttons.h"

namespace lf::social {

namespace {

constexpr double kNameY = 300, kEmailY = 390, kSaveY = 520;
constexpr double kLabelNameY = 170, kLabelIdY = 230, kFieldLeft = 30, kLoginY = 620;
constexpr double kFieldDepth = -10;

// A missing value or one of another type gives an empty text, so a field never receives something
// that is not a string.
std::string text_or_empty(const Value& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

// The title bar leads to the settings screen, or home while the game has none.
void make_title(Game& game) {
    auto title = game.world().create<ui::obj_titulo_datos_usuario>(0, 0, kFieldDepth);
    // The title sets its own target when it is created; it is replaced here only if no room of
    // that name is registered.
    if (title && !game.rooms().exists(title->roomGoTo)) title->roomGoTo = "room_inicio";
}

void make_fields(Game& game) {
    World& w = game.world();
    const core::CoreGlobals& g = core::globals(game);
    w.create<ui::obj_texto_clickeable>(
        kCanvasWidth / 2.0, kNameY, kFieldDepth, [&](ui::obj_texto_clickeable& f) {
            f.titulo = core::getTranslate(game, "nombre", "name");
            f.key = "username";
            f.texto = text_or_empty(core::member_of(g.userData, "username"));
        });
    // Without a sign-in the field shows a hint in place of an address. The field is not editable,
    // so the save skips it and the hint cannot reach the server as an e-mail.
    const std::string email = g.isLogged ? text_or_empty(core::member_of(g.userData, "email"))
                                         : core::getTranslate(game, "solo_al_iniciar_con_google",
                                                              "Only when login with Google");
    w.create<ui::obj_texto_clickeable>(kCanvasWidth / 2.0, kEmailY, kFieldDepth,
                                       [&](ui::obj_texto_clickeable& f) {
                                           f.titulo = "Email";
                                           f.key = "email";
                                           f.editable = false;
                                           f.texto = email;
                                       });
    w.create<obj_boton_guardar_cambios>(kCanvasWidth / 2.0, kSaveY, kFieldDepth);
    w.create<obj_nombre_usuario>(kCanvasWidth / 2.0, kLabelNameY, kFieldDepth);
    w.create<obj_id_usuario>(kFieldLeft, kLabelIdY, kFieldDepth);
    // Gone at once while the sign-in is off or done.
    w.create<obj_boton_login>(kCanvasWidth / 2.0, kLoginY, kFieldDepth);
}

}  // namespace

RoomDef profile_room(Game& game) {
    RoomDef room;
    room.name = kProfileRoom;
    room.layers.push_back(ui::menu_backdrop(game));
    // The function captures nothing and works on the game it is handed, so the definition can
    // outlive this call.
    room.creation_code = [](Game& game) {
        make_title(game);
        make_fields(game);
    };
    return room;
}

}  // namespace lf::social
