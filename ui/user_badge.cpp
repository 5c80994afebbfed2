/*
 * Runs the user badge and its drop-down. A press reaches left_pressed, which raises user event 10
 * to open or calls close_drop_down; on_click creates the entries, keeps references in entradas and
 * starts their tweens. desplegado flips at once in both directions, while fondo_escala follows
 * through a tween and keeps the backdrop drawn until it has folded. Opening swaps sprite_index for
 * the larger area, so closed_sprite_ must be recorded at creation to restore it. The statistics
 * entry depends on own_server_id, which turns the stored user value into a positive number or
 * nothing.
 */
#include "ui/user_badge.h"

// Index of this file
// [SECTION] the drop-down's entries
// [SECTION] the badge
// [SECTION] opening and closing

#include <cctype>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/request.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/avatar.h"
#include "ui/bar_label.h"
#include "ui/gate.h"
#include "ui/messages.h"
#include "ui/share.h"
#include "ui/text_params.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr double kEntryGrowSeconds = 0.15, kEntryGrowDelay = 0.15;
constexpr double kEntryFoldSeconds = 0.1, kEntryFoldDelay = 0.2;
// The fold delay equals the entries' own delay plus fold time, 0.2 + 0.1 = 0.3 seconds, so the
// backdrop starts to shrink only when the entries are gone.
constexpr double kBackdropSeconds = 0.15, kBackdropFoldDelay = 0.3, kBackdropOpen = 1.25;
constexpr double kEntryLabelShare = -0.27, kEntryLabelScale = 0.43;
constexpr double kNameScale = 0.42, kCaptionScale = 0.3, kTextLeft = -26;
constexpr double kTextRoom = 80;     // from the text's left to the drop-down arrow
constexpr double kLargestId = 1e18;  // ids as text have at most 18 digits too

// Values that are neither string nor number, null included, give an empty text.
std::string text_of(const Value& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number()) return v.dump();
    return "";
}

void needs_online(Game& g) {
    scr_mensaje(
        g, core::getTranslate(g, "necesita_online", "Connect to the internet to use this function"),
        kShowBox);
}

// The share entry comes from the share panels: it takes the look of the other entries.
void dress_as_entry(obj_parent_botones& entry) {
    // The sprite has to be set before the label offset below, which is a share of the sprite's
    // width: at a width of 200 it is -54.
    use_sprite(entry, "spr_boton_desplegable");
    TextParams& t = entry.activeText();
    t._xx = kEntryLabelShare * entry.sprite_width();
    t._colorText = kWhite;
    t._font = 2;
    t._halign = 0;
    t._valign = 1;
    t._xscale = t._yscale = kEntryLabelScale;
}

}  // namespace

// Accepts the id as an integer, a floating number or a string of digits. Other types leave n at 0
// and so end as nothing, like zero and negative ids.
std::optional<long long> own_server_id(Game& game) {
    const Value id = core::getUserValue(game, "id_usuario", Value());
    long long n = 0;
    if (id.is_number_integer()) {
        n = id.get<long long>();
    } else if (id.is_number()) {
        // A stored number beyond any id is no id, and would overflow the conversion.
        const double d = id.get<double>();
        // Written as a negated range so that NaN, which fails both comparisons, is turned away
        // too. A fraction within the range is cut off: 12.7 gives 12.
        if (!(d >= 1 && d < kLargestId)) return std::nullopt;
        n = static_cast<long long>(d);
    } else if (id.is_string()) {
        const std::string s = id.get<std::string>();
        // Eighteen digits always fit a long long, so stoll below cannot overflow; the digit check
        // also rules out signs and spaces, and with them its other exception.
        if (s.empty() || s.size() > 18) return std::nullopt;
        for (char c : s)
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        n = std::stoll(s);
    }
    if (n <= 0) return std::nullopt;
    return n;
}

// [SECTION] the drop-down's entries --------------------------------------------------------

void obj_parent_desplegable::on_create() {
    use_sprite(*this, "spr_boton_desplegable");
    obj_parent_botones::on_create();
    click_gui = 1;
}

void obj_parent_desplegable::on_draw_gui() {
    ownDrawGui();
    if (!visible || image_alpha <= 0.1) return;
    draw_bar_label(*this, {.key = label_key,
                           .english = label_english,
                           .dx_width_share = kEntryLabelShare,
                           .scale = kEntryLabelScale,
                           .halign = 0,
                           .valign = 1});
}

void obj_datos_usuario::on_create() {
    obj_parent_desplegable::on_create();
    label_key = "mis_datos";
    label_english = "My details";
}

void obj_datos_usuario::on_click() {
    world().room_goto("room_datos_usuario");
}

void obj_boton_estadistic::on_create() {
    obj_parent_desplegable::on_create();
    label_key = "mis_estadisticas";
    label_english = "My statistics";
}

void obj_boton_estadistic::on_click() {
    Game& g = game();
    const auto id = own_server_id(g);
    // Either condition missing ends in the message, so the id is dereferenced below only when it
    // holds a value.
    if (!core::scr_os_is_network_connected(g) || !id) {
        needs_online(g);
        return;
    }
    core::globals(g).user_id_request_actual = *id;
    world().room_goto("room_estadisticas");
}

void obj_boton_configuracion::on_create() {
    obj_parent_desplegable::on_create();
    label_key = "configuracion";
    label_english = "Configuration";
}

void obj_boton_configuracion::on_click() {
    world().room_goto("room_configuracion");
}

// [SECTION] the badge ----------------------------------------------------------------------

void obj_usuario::on_create() {
    // When this returns true the rest of creation is skipped and closed_sprite_ stays -1, a value
    // that drawing and closing both check for.
    if (singleton()) return;
    use_sprite(*this, "spr_usuario");
    closed_sprite_ = sprite_index;
    obj_parent_boton_interfaz::on_create();
    arriba = true;
}

void obj_usuario::visit_fields(FieldVisitor& v) {
    obj_parent_boton_interfaz::visit_fields(v);
    // The opening and closing tweens address this field by the same string, so a rename has to
    // change all three places.
    v.visit("fondo_escala", fondo_escala);
}

void obj_usuario::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    close_drop_down(true);
}

void obj_usuario::left_pressed(bool playSound) {
    if (tween_borro == 1 || !scr_puedo(*this)) return;
    const PointerState& p = game().input().pointer(0);
    if (playSound) core::scr_play_sound(game(), "sound_boton", false, 1);
    _pressed = 1;
    yPressed = p.y;
    // When open, only the top part closes: with y at 38 a press at 60 does, one at 61 does not and
    // is left to the entries below.
    if (!open())
        event_user(10);
    else if (p.y < y + kBadgeTopPart)
        close_drop_down();
}

void obj_usuario::left_released() {
    // The press has already opened or closed the drop-down, so the release only ends the press.
    _pressed = 0;
}

void obj_usuario::left_leave() {
    _pressed = 0;
    if (open()) close_drop_down();
}

void obj_usuario::on_end_step() {
    obj_parent_boton_interfaz::on_end_step();
    if (!open()) return;
    const PointerState& p = game().input().pointer(0);
    // While open, sprite_index is the larger area's sprite, so a press on an entry inside that
    // area does not count as outside.
    if ((p.pressed || p.released) && !bbox().contains(p.x, p.y)) close_drop_down();
}

void obj_usuario::on_draw_gui() {
    if (!mostrar || !visible || image_alpha <= 0.1) return;
    Renderer& r = game().platform().video();
    // The open area's sprite is the drop-down's background, drawn at full size when open.
    if (fondo_escala > 0)
        if (auto back = game().sprites().find("spr_usuario_abierto"))
            r.draw_sprite_ext({*back, 0, x, y, image_xscale, fondo_escala / kBackdropOpen, 0,
                               kWhite, image_alpha});
    // Drawn from closed_sprite_ and not sprite_index, which names the open area's sprite while the
    // drop-down is open.
    if (closed_sprite_ >= 0)
        r.draw_sprite_ext({closed_sprite_, desplegado ? 1.0 : 0.0, x, y, image_xscale, image_yscale,
                           0, image_blend, image_alpha});
    draw_bar_text(*this, user_badge_name(), text_of(core::getUserValue(game(), "username", "")));
    draw_bar_label(*this, user_badge_caption());
}

BarLabel user_badge_name() {
    return {.key = "",
            .english = "",
            .dx = kTextLeft,
            .dy = -8,
            .scale = kNameScale,
            .halign = 0,
            .valign = 1,
            .font = 0,
            .fit_width = kTextRoom};
}

BarLabel user_badge_caption() {
    return {.key = "perfil_configuracion",
            .english = "Profile and settings",
            .dx = kTextLeft,
            .dy = 12,
            .scale = kCaptionScale,
            .colour = 0xE0D0C8,
            .halign = 0,
            .valign = 1};
}

// [SECTION] opening and closing ------------------------------------------------------------

void obj_usuario::on_click() {
    // Without this guard a repeated event would create a second set of entries and lose the
    // references to the first.
    if (open()) return;
    Game& g = game();
    World& w = world();
    desplegado = true;
    depth = kTopBarAvatarDepth + 1;  // over the rest of the top bar, under the avatar
    if (auto area = g.sprites().find("spr_usuario_abierto")) sprite_index = *area;
    core::create_animation(*this, kBackdropSeconds,
                           {"fondo_escala", core::undefined, kBackdropOpen});
    entradas.clear();
    auto grow = [&](Ref<obj_parent_botones> entry, double step) {
        if (!entry) return;
        // Flattened right away because the tween waits 0.15 seconds; the entry would otherwise
        // show at full height until then. With the badge at y 38, the first entry slides to 90 and
        // the last to 240.
        entry->image_yscale = 0;
        core::create_animation(*entry, kEntryGrowSeconds,
                               {"y", y, y + step, "image_yscale", 0, 1, "delay", kEntryGrowDelay});
        entradas.push_back(entry);
    };
    grow(w.create<obj_datos_usuario>(x, y, kDropDownDepth), kDropDownSteps[0]);
    grow(w.create<obj_boton_estadistic>(x, y, kDropDownDepth), kDropDownSteps[1]);
    grow(w.create<obj_boton_configuracion>(x, y, kDropDownDepth), kDropDownSteps[2]);
    Ref<obj_parent_botones> share = w.create<obj_compartir_despleg>(x, y, kDropDownDepth);
    if (share) dress_as_entry(*share);
    grow(share, kDropDownSteps[3]);
}

// Folds the drop-down with tweens, or removes it immediately when at_once is set. Calling it on a
// closed badge is harmless to the entries, since the list is then empty.
void obj_usuario::close_drop_down(bool at_once) {
    desplegado = false;
    depth = kBarElementDepth;
    if (closed_sprite_ >= 0) sprite_index = closed_sprite_;
    _pressed = 0;
    for (auto& entry : entradas) {
        obj_parent_botones* e = entry.get();
        // An entry may have been destroyed since it was listed, so its reference is checked before
        // use.
        if (!e) continue;
        if (at_once) {
            e->destroy();
            continue;
        }
        e->tween_borro = 1;
        core::create_animation(
            *e, kEntryFoldSeconds,
            {"y", core::undefined, y, "image_yscale", core::undefined, 0, "delay", kEntryFoldDelay,
             "onComplete", core::TweenScript(core::scr_destroy)});
    }
    entradas.clear();
    if (at_once) {
        // No tween runs on this path, so the scale is zeroed by hand; any value above 0 would keep
        // the backdrop drawn.
        fondo_escala = 0;
        return;
    }
    core::create_animation(*this, kBackdropSeconds,
                           {"fondo_escala", core::undefined, 0, "delay", kBackdropFoldDelay});
}

}  // namespace lf::ui
