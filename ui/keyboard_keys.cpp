/*
 * Turns pointer and hardware input into edits of the box's text. At the end of each step a key
 * polls both sources and feeds them to the same press, held and release methods; a completed
 * release fires user event 10, which runs the key's action. The box is reached through cualsigo
 * and may be gone, so each use checks it. Shift has no single owner: every key holds its own
 * mayusc, and the copies are changed together.
 */
#include "ui/keyboard_keys.h"

#include <algorithm>
#include <array>

#include "core/print.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/device/toasts.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/upper_case.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

// The delete key's two timers share the alarm array with the fold alarm, number 9, so these
// numbers must stay clear of it.
constexpr int kRepeatAlarm = 0, kFastAlarm = 1;
constexpr double kRepeatFrames = 60.0 / 3;
constexpr double kFastFrames = 60;
constexpr int kBlack = 0x000000;

}  // namespace

// [SECTION] the key parent ------------------------------------------------------------------

void obj_parent_teclado::on_create() {
    image_speed = 0;
    set_scale(0);
    core::create_animation(
        *this, 0.15, {"image_xscale", 0, escala_adaptable, "image_yscale", 0, escala_adaptable});
}

KeyboardText* obj_parent_teclado::box() const {
    // Casts across from Instance to KeyboardText, so any object that inherits both can be typed
    // into. The result is null when the target is gone or is not a KeyboardText.
    return dynamic_cast<KeyboardText*>(cualsigo.get());
}

bool obj_parent_teclado::presses_blocked() const {
    return world().exists<obj_cargando>() || world().exists<obj_scr_mensaje>();
}

void obj_parent_teclado::press() {
    // A refused press leaves _pressed at 0, so the release that follows does nothing either. A
    // folding key is refused because its scale now belongs to the closing animation.
    if (presses_blocked() || untween == 1) return;
    set_scale(kKeyPressedScale);
    _pressed = 1;
}

void obj_parent_teclado::release() {
    // Only a key that took the press acts, so a finger that lands elsewhere and lifts over this
    // key types nothing.
    if (_pressed != 1) return;
    event_user(10);
    _pressed = 0;
    set_scale(escala_adaptable);
}

// Sliding off cancels the press for good: sliding back does not restore it, since press needs a
// new pointer press on the key.
void obj_parent_teclado::leave() {
    _pressed = 0;
    set_scale(escala_adaptable);
    rapido = 0;
}

void obj_parent_teclado::pointer_up() {
    if (_pressed == 1) set_scale(escala_adaptable);
    rapido = 0;
}

void obj_parent_teclado::action() {
    core::print(
        game(), 0,
        std::string("OBJETO ") + object_name() + " no tiene el evento configurado correctamente");
}

void obj_parent_teclado::on_user_event(int index) {
    if (index == 10) action();
}

void obj_parent_teclado::on_alarm(int index) {
    if (index == kKeyFoldAlarm) fold();
}

void obj_parent_teclado::fold() {
    // Runs once per key. The tween destroys the key when it completes, so a second fold must not
    // start another one on top.
    if (untween == 1) return;
    untween = 1;
    core::create_animation(
        *this, 0.25,
        {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0, "image_alpha",
         core::undefined, 0, "onComplete", core::TweenScript(core::scr_destroy)});
}

void obj_parent_teclado::on_end_step() {
    poll_pointer();
    mirror_hardware();
}

// A pointer release first runs the release of a pressed key, then the release everywhere.
void obj_parent_teclado::poll_pointer() {
    const PointerState& p = game().input().pointer(0);
    const bool on_me = bbox().contains(p.x, p.y);
    if (p.pressed && on_me) press();
    if (p.held && _pressed == 1) {
        if (on_me)
            held();
        else
            leave();
    }
    if (p.released) {
        if (on_me) release();
        pointer_up();
    }
}

int obj_parent_teclado::hardware_key() const {
    // The size is in bytes: "q" gives a key code, while "enter" or an accented letter of two bytes
    // gives -1 and is not mirrored here.
    return l.size() == 1 ? key::of_char(l[0]) : -1;
}

void obj_parent_teclado::mirror_hardware() {
    const int code = hardware_key();
    if (code < 0) return;
    const InputState& in = game().input();
    if (in.key_pressed(code)) press();
    if (in.key_held(code) && _pressed == 1) held();
    if (in.key_released(code)) release();
}

void obj_parent_teclado::on_draw_gui() {
    Game& g = game();
    if (sprite_index < 0 || image_alpha <= 0) return;
    g.draw_self(*this);
    // Keys with a word for a label, such as "shift", show only their sprite.
    if (l.size() != 1) return;
    draw_entry_text(*this, mayusc == 1 ? utf8_upper(l) : l,
                    {.x = x,
                     .y = y,
                     .colour = kBlack,
                     .scale = kKeyCharScale,
                     .alpha = image_alpha,
                     .halign = 1,
                     .valign = 1});
}

// Setting every copy at once keeps the drawn letters and the typed ones in the same case.
void set_shift_all(World& world, int on) {
    for (const auto& k : world.every<obj_parent_teclado>())
        k->mayusc = on;
}

// [SECTION] character keys ------------------------------------------------------------------

void CharacterKey::action() {
    KeyboardText* text = box();
    if (!text) return;
    // Example with maximo 15: at 14 characters shift and "q" append "Q"; at 15 nothing is added.
    // In both cases a key that releases shift still switches it off.
    const bool capital = mayusc == 1;
    if (static_cast<int>(utf8_length(text->texto)) < text->maximo)
        text->texto += capital ? utf8_upper(l) : l;
    if (capital && releases_shift()) set_shift_all(world(), 0);
}

void obj_key_comun::on_create() {
    use_sprite(*this, "spr_key_comun");
    obj_parent_teclado::on_create();
}

void obj_key_abajo::on_create() {
    use_sprite(*this, "spr_key_abajo");
    obj_parent_teclado::on_create();
}

// [SECTION] enter and shift -----------------------------------------------------------------

void obj_key_enter::on_create() {
    use_sprite(*this, "spr_key_enter");
    obj_parent_teclado::on_create();
}

void obj_key_enter::action() {
    // Repeated confirms are harmless here, because the box ignores them once its close is pending.
    if (Instance* b = cualsigo.get()) b->event_user(0);
}

// Return confirms at its press, but not while a box or the loader is in front: each press
// would stack another "too short" message.
void obj_key_enter::mirror_hardware() {
    if (game().input().key_pressed(key::Enter) && !presses_blocked() && untween == 0) action();
}

void obj_key_shift::on_create() {
    use_sprite(*this, "spr_key_shift");
    obj_parent_teclado::on_create();
}

void obj_key_shift::action() {
    // Its own mayusc stands for the shared state, which holds as long as shift is changed through
    // set_shift_all.
    set_shift_all(world(), mayusc == 1 ? 0 : 1);
}

void obj_key_shift::mirror_hardware() {
    // Hardware Shift toggles like a tap on the key: it stays on after the key comes up and goes
    // off at the next press.
    if (game().input().key_pressed(key::Shift) && !presses_blocked() && untween == 0) action();
}

// [SECTION] delete --------------------------------------------------------------------------

void obj_key_borrar::on_create() {
    use_sprite(*this, "spr_key_borrar");
    obj_parent_teclado::on_create();
}

void obj_key_borrar::delete_one() {
    if (KeyboardText* text = box()) pop_char(text->texto);
}

void obj_key_borrar::press() {
    if (untween == 1) return;
    delete_one();
    // Held down, the key deletes at once and again after 20 and 40 steps; from step 60 on rapido
    // is 1 and held deletes in every step.
    alarm[kRepeatAlarm] = kRepeatFrames;
    alarm[kFastAlarm] = kFastFrames;
    set_scale(kKeyPressedScale);
    _pressed = 1;
}

void obj_key_borrar::held() {
    if (rapido == 1) delete_one();
}

void obj_key_borrar::on_alarm(int index) {
    // The parent must see the alarm too, or the delete key would never fold away with the others.
    obj_parent_teclado::on_alarm(index);
    if (index == kRepeatAlarm) {
        delete_one();
        // Not set again in fast mode, where held does the deleting.
        if (rapido == 0) alarm[kRepeatAlarm] = kRepeatFrames;
    }
    if (index == kFastAlarm) rapido = 1;
}

void obj_key_borrar::stop_timers() {
    alarm[kRepeatAlarm] = -1;
    alarm[kFastAlarm] = -1;
}

void obj_key_borrar::pointer_up() {
    if (_pressed == 1) set_scale(escala_adaptable);
    rapido = 0;
    // The alarms run by themselves, so without this the key would go on deleting after the finger
    // lifts. This runs at any pointer release, on the key or off it.
    stop_timers();
}

void obj_key_borrar::leave() {
    obj_parent_teclado::leave();
    stop_timers();
}

// [SECTION] making keys by name -------------------------------------------------------------

namespace {

// Must list the same names as create_key. A name missing here is rejected by the layout reader;
// one missing there yields a null key, which the box skips without a log line.
constexpr std::array<const char*, 5> kKeyObjects = {
    "obj_key_comun", "obj_key_abajo", "obj_key_enter", "obj_key_shift", "obj_key_borrar"};

}  // namespace

bool is_key_object(const std::string& object) {
    return std::find(kKeyObjects.begin(), kKeyObjects.end(), object) != kKeyObjects.end();
}

Ref<obj_parent_teclado> create_key(World& world, const std::string& object, double x, double y) {
    if (object == "obj_key_comun") return world.create<obj_key_comun>(x, y, kKeyDepth);
    if (object == "obj_key_abajo") return world.create<obj_key_abajo>(x, y, kKeyDepth);
    if (object == "obj_key_enter") return world.create<obj_key_enter>(x, y, kKeyDepth);
    if (object == "obj_key_shift") return world.create<obj_key_shift>(x, y, kKeyDepth);
    if (object == "obj_key_borrar") return world.create<obj_key_borrar>(x, y, kKeyDepth);
    return {};
}

}  // namespace lf::ui
