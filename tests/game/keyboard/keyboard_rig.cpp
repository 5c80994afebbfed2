/*
 * Builds a room with text fields and plays a user on it, turning taps, holds and hardware keys
 * into input events with game steps between press and release. Typing goes through layers: type()
 * taps one key per character, tap_key() looks the key up by its label, and tap() sends the pointer
 * events. Debug output is gathered in log from the constructor on, and log_lines_with() counts the
 * lines that hold a text.
 */
#include "tests/game/keyboard/keyboard_rig.h"

#include <algorithm>

#include "core/anim_controller.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/translate.h"
#include "platform/root/platform.h"
#include "ui/ui_setup.h"

namespace lf::test {

namespace {

// The name field is created at this place and tapped there by open_keyboard(), so both must use
// the same numbers.
constexpr double kFieldX = 180, kNameY = 200, kMailY = 280;

}  // namespace

// The game reference points into phone, so phone must be declared, and thus built, before it.
KeyboardRig::KeyboardRig() : phone("keyboard", PhoneOptions{{}, true, {}}), game(phone.game()) {
    // The room has to be known before start() names it, and the object types are registered before
    // any field is created.
    add_backdrop_room(game, "room_prueba_texto");
    ui::register_ui(game);
    core::init_fonts(game);
    core::initTranslateSystem(game);
    game.start("room_prueba_texto");
    core::create_anim_controller(game);
    core::set_debug_output(game, [this](const std::string& l) { log.push_back(l); });
    World& w = game.world();
    name_field = w.create<ui::obj_texto_clickeable>(kFieldX, kNameY, 0);
    name_field->titulo = "name";
    name_field->texto = "User1234";
    name_field->key = "username";
    mail_field = w.create<ui::obj_texto_clickeable>(kFieldX, kMailY, 0);
    mail_field->titulo = "Email";
    mail_field->texto = "Only when login with Google";
    mail_field->key = "email";
    mail_field->editable = false;
    save = w.create<obj_boton_guardar_cambios>(180, 700, 0);
    frames(15);
}

Ref<ui::obj_texto> KeyboardRig::open_keyboard() {
    tap(kFieldX, kNameY);
    frames(30);
    return game.world().first<ui::obj_texto>();
}

Ref<ui::obj_parent_teclado> KeyboardRig::key(const std::string& label) {
    for (const auto& k : game.world().every<ui::obj_parent_teclado>())
        if (k->l == label) return k;
    // A missing label fails the test but does not stop it; tap_key() then gets an empty reference
    // and taps nothing.
    ADD_FAILURE() << "no key " << label;
    return {};
}

void KeyboardRig::tap(double x, double y) {
    game.input().pointer_down(0, x, y);
    game.step();
    game.input().pointer_up(0, x, y);
    game.step();
}

void KeyboardRig::tap_key(const std::string& label) {
    if (auto k = key(label)) tap(k->x, k->y);
}

void KeyboardRig::type(const std::string& labels) {
    // One byte makes one label, so this suits plain ASCII text only; a letter such as ñ would be
    // split in two.
    for (char c : labels)
        tap_key(std::string(1, c));
}

void KeyboardRig::hold(double x, double y, int n) {
    game.input().pointer_down(0, x, y);
    frames(n);
    game.input().pointer_up(0, x, y);
    game.step();
}

void KeyboardRig::press_hardware(int code) {
    game.input().key_down(code);
    game.step();
    game.input().key_up(code);
    game.step();
}

int KeyboardRig::log_lines_with(const std::string& text) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

}  // namespace lf::test
