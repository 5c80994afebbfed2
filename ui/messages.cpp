/*
 * Routes a text to the device's dialog, a toast or the game's own message box, or just to the log.
 * scr_mensaje picks the way by kind, and only the box kind can return a box.
 */
#include "ui/messages.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/message_box.h"

namespace lf::ui {

namespace {

bool boxes_hidden_in(const std::string& room) {
    return room == "room_cancion" || room == "room_dosjugadores" || room == "room_intro";
}

}  // namespace

Ref<obj_scr_mensaje> scr_mensaje(Game& game, const std::string& text, int kind, bool long_toast,
                                 bool construction) {
    // Settled before the log line, so the log shows the kind really used.
    if (kind < 0) kind = core::globals(game).tipo_debug;
    core::print(game, 1,
                "Showing Message with scr_mensaje: " + text + " Type: " + std::to_string(kind));
    if (kind == kShowNative) game.platform().device().dialogs().show_message(text);
    if (kind == kShowToast) showToast(game, text, long_toast);
    if (kind == kShowBox) return createMessage(game, text, construction);
    return {};
}

Ref<obj_scr_mensaje> createMessage(Game& game, const std::string& text, bool construction) {
    World& w = game.world();
    // Callers must expect an empty reference here, as when another kind was chosen.
    if (boxes_hidden_in(w.room_name())) return {};
    Ref<obj_scr_mensaje> box =
        construction ? Ref<obj_scr_mensaje>(w.create<obj_mensaje_construccion>(0, 0, 0))
                     : w.create<obj_scr_mensaje>(0, 0, 0);
    // Set after creation, so it replaces the text that the construction box gave itself in
    // on_create.
    if (box) box->txt = text;
    return box;
}

void showToast(Game& game, const std::string& text, bool long_toast) {
    core::print(game, 0, "Mostrando Toast: " + text);
    game.platform().device().toasts().show(text, long_toast);
}

}  // namespace lf::ui
