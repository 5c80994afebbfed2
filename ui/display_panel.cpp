/*
 * Lets a developer inspect and change cameras, views, room size, window size and scale while the
 * game runs. Each setting is a PanelParam record with a getter and a setter, built once per panel.
 * Keys and right presses raise the panel's user events, which list the records, start a prompt, or
 * build and remove sliders. A slider reads its record when built and writes through the setter
 * while dragged. The records for cameras and views follow cualView, which the arrow changes, so
 * sliders must be rebuilt after each change.
 */
#include "ui/display_panel.h"

#include <charconv>
#include <cmath>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

constexpr int kYellow = 0x00FFFF;  // 0xBBGGRR
constexpr int kBlack = 0;
constexpr double kArrowDx = -125, kArrowDy = -50;
constexpr int kRoomSpeed = 60;
constexpr int kListAlarm = 0;
constexpr double kListDelayFrames = 2 * kRoomSpeed;
constexpr double kFoldSeconds = 0.15;

int sprite_named(Game& g, const char* name) {
    // A missing sprite gives -1 rather than an error, and sprite_size then falls back to 0.
    return g.sprites().find(name).value_or(-1);
}

double sprite_size(Game& g, const char* name, bool height) {
    const SpriteInfo* info = g.sprites().get(sprite_named(g, name));
    if (!info) return 0;
    return height ? info->height : info->width;
}

View& view_of(World& w, int index) {
    // The modulo keeps any index inside the array; a negative one turns into a huge unsigned
    // number first and still lands in range.
    return w.views[static_cast<size_t>(index) % kViewCount];
}

std::string number_text(double v) {
    // Rounds to the nearest whole number with halves away from zero, so 2.5 shows as 3 and -2.5 as
    // -3.
    return std::to_string(static_cast<long long>(std::llround(v)));
}

// The screen layer and the canvas drawn to stay 360 x 840 here; the window letterboxes them.
PanelParam fixed_size(const char* name) {
    // Captured by value below, since the record outlives this local string.
    const std::string why = "fixed at " + std::to_string(kCanvasWidth) + " x " +
                            std::to_string(kCanvasHeight) + " in this game";
    return {name,
            "",
            [] {
                return std::array{static_cast<double>(kCanvasWidth),
                                  static_cast<double>(kCanvasHeight)};
            },
            [](double, double) {},
            {"W", "H"},
            [why] { return why; }};
}

PanelParam window_size(Game& g) {
    // The record keeps this raw pointer, so the renderer must live as long as the panel's records.
    Renderer* video = &g.platform().video();
    return {"Windows Size W/H",
            "",
            [video] {
                // Without a window the size reads as 0 by 0, and the last function of the record
                // supplies the reason as text.
                const auto size = video->window_size().value_or(std::array{0, 0});
                return std::array{static_cast<double>(size[0]), static_cast<double>(size[1])};
            },
            [video](double w, double h) {
                video->set_window_size(static_cast<int>(std::lround(w)),
                                       static_cast<int>(std::lround(h)));
            },
            {"W", "H"},
            [video] { return video->window_size() ? "" : std::string("no window in this run"); }};
}

// The records read and write through the panel, which owns them.
std::vector<PanelParam> make_params(obj_gui_menu& m) {
    obj_gui_menu* self = &m;
    // The view is looked up on every call, not when the record is made, so one record serves
    // whichever view cualView names at that moment.
    auto view = [self]() -> View& { return view_of(self->world(), self->cualView); };
    auto& gl = core::globals(m.game());
    return {
        {"Camera X/Y View",
         "camera",
         [view] {
             return std::array{view().camera_x, view().camera_y};
         },
         [view](double a, double b) { view().camera_x = a, view().camera_y = b; },
         {"X", "Y"},
         {}},
        {"Camera W/H Size",
         "camera",
         [view] {
             return std::array{view().camera_w, view().camera_h};
         },
         [view](double a, double b) { view().camera_w = a, view().camera_h = b; },
         {"Width", "Height"},
         {}},
        {"View X/Y Port",
         "view",
         [view] {
             return std::array{view().port_x, view().port_y};
         },
         [view](double a, double b) { view().port_x = a, view().port_y = b; },
         {"X", "Y"},
         {}},
        {"View W/H Port",
         "view",
         [view] {
             return std::array{view().port_w, view().port_h};
         },
         [view](double a, double b) { view().port_w = a, view().port_h = b; },
         {"W", "H"},
         {}},
        {"Room size W/H",
         "",
         [self] {
             return std::array{self->world().room_width(), self->world().room_height()};
         },
         [self](double a, double b) { self->world().set_room_size(a, b); },
         {"W", "H"},
         {}},
        fixed_size("Gui Size W/H"),
        fixed_size("Surface Size W/H"),
        window_size(m.game()),
        {"Escala X/Y",
         "",
         [&gl] {
             return std::array{gl.escaladoX, gl.escaladoY};
         },
         [&gl](double a, double b) { gl.escaladoX = a, gl.escaladoY = b; },
         {"escalaX", "escalaY"},
         {}},
    };
}

}  // namespace

std::optional<int> parse_prompt_int(const std::string& text) {
    size_t start = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    // Blank input ends here, before the positions are used to form pointers.
    if (start == std::string::npos) return std::nullopt;
    const char* first = text.data() + start;
    const char* last = text.data() + end + 1;
    int out = 0;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // The whole trimmed text must be a number that fits an int: " 42 " gives 42, while "12a", "+5"
    // and "99999999999" give nothing.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return out;
}

std::string view_settings_text(Game& game, int index) {
    // The index is not wrapped as in view_of, so callers must pass one from 0 to kViewCount - 1.
    const View& v = game.world().views[static_cast<size_t>(index)];
    return "View [" + std::to_string(index) + "] visible: " + (v.visible ? "1" : "0") +
           " - camera X|Y: " + number_text(v.camera_x) + "|" + number_text(v.camera_y) +
           " W|H: " + number_text(v.camera_w) + "|" + number_text(v.camera_h) +
           " - port X|Y: " + number_text(v.port_x) + "|" + number_text(v.port_y) +
           " W|H: " + number_text(v.port_w) + "|" + number_text(v.port_h);
}

Ref<obj_gui_menu> make_display_panel(Game& game) {
    World& w = game.world();
    // An existing panel is returned as it is, so repeated calls are harmless to its state.
    if (auto panel = w.first<obj_gui_menu>()) return panel;
    // The panel is raised by half its sprite's height: for a sprite 400 high on the 840 canvas, y
    // is 420 - 200 = 220.
    const double half = sprite_size(game, "spr_gui_menu", true) / 2;
    return w.create<obj_gui_menu>(kCanvasWidth / 2.0, kCanvasHeight / 2.0 - half, kPanelDepth);
}

// [SECTION] the panel ----------------------------------------------------------------------

void obj_gui_menu::on_create() {
    // A duplicate stops here and gets no records.
    if (singleton()) return;
    sprite_index = sprite_named(game(), "spr_gui_menu");
    // Zero scale is the closed state; right_button() and on_draw_gui() both test for it.
    image_xscale = image_yscale = 0;
    abrir_en = segundos_para_abrir * kRoomSpeed;
    parametros = make_params(*this);
}

void obj_gui_menu::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The chain goes on only while visit returns true, so a visitor can stop it by returning
    // false.
    v.visit("seleccionado", seleccionado) && v.visit("cualView", cualView) &&
        v.visit("abrir_en", abrir_en) && v.visit("unavez", unavez);
}

std::string obj_gui_menu::values_text(size_t index) {
    const auto values = parametros[index].getter();
    return number_text(values[0]) + ", " + number_text(values[1]);
}

void obj_gui_menu::on_room_start() {
    unavez = 0;
    alarm[kListAlarm] = kListDelayFrames;
}

void obj_gui_menu::on_alarm(int index) {
    if (index == kListAlarm) event_user(kPanelListEvent);
}

void obj_gui_menu::open() {
    // The width jumps to full size and only the height unfolds. The sliders are requested when
    // that tween completes, so they do not appear over a half-open panel.
    image_xscale = 1;
    unavez = 1;
    core::create_animation(
        *this, kFoldSeconds,
        {"image_yscale", core::undefined, 1, "onComplete",
         core::TweenScript([](Instance& self) { self.event_user(kPanelBuildEvent); })});
}

void obj_gui_menu::on_step() {
    // Right presses are handled in every room, whereas the keys are ignored in room_cancion.
    right_button();
    if (world().room_name() != "room_cancion") keys();
}

// Opening takes a long run of right presses, so that no stray click opens it.
void obj_gui_menu::right_button() {
    const InputState& in = game().input();
    if (unavez == 1 && in.key_released(key::MouseRight))
        abrir_en = segundos_para_abrir * kRoomSpeed;
    // Counts only while the panel is closed and has not been opened since the room began. close()
    // leaves unavez at 1, and on_room_start clears it.
    if (image_xscale != 0 || unavez != 0 || !in.key_pressed(key::MouseRight)) return;
    // The counter drops once per press, not per frame: with segundos_para_abrir at 2 it starts at
    // 120, and the 120th press opens the panel.
    if (--abrir_en > 0) return;
    abrir_en = segundos_para_abrir * kRoomSpeed;
    open();
}

void obj_gui_menu::keys() {
    const InputState& in = game().input();
    if (in.key_pressed(key::of_char('q'))) event_user(kPanelListEvent);
    if (in.key_pressed(key::of_char('i')) && !asking()) event_user(kPanelChooseEvent);
    const int n = static_cast<int>(parametros.size());
    const int step = in.key_pressed(key::Up) ? 1 : in.key_pressed(key::Down) ? -1 : 0;
    if (step == 0 || n == 0) return;
    // Adding n before the second modulo keeps the result from going negative. With the nine
    // records, Down from 0 gives -1, then 8, and Up from 8 gives 0. The return above also rules
    // out a modulo by zero.
    seleccionado = ((seleccionado + step) % n + n) % n;
    core::print(game(), 1,
                "Seleccionado: " + parametros[static_cast<size_t>(seleccionado)].propName +
                    " Actual values: " + values_text(static_cast<size_t>(seleccionado)));
}

void obj_gui_menu::on_user_event(int index) {
    if (index == kPanelCloseEvent) close();
    if (index == kPanelBuildEvent) build_sliders();
    if (index == kPanelListEvent) list_params();
    // Checked here as well as in keys(), because the event can be raised without the key, and a
    // running prompt must not have its chain replaced.
    if (index == kPanelChooseEvent && !asking()) {
        chain_ = {PanelAsk{PanelAsk::Kind::Record, 0, 0}};
        ask_next();
    }
}

void obj_gui_menu::list_params() {
    Game& g = game();
    core::print(g, 1, "Lista de parametros:");
    core::print(g, 1, "Presiona i latina y elige el número a modificar:");
    // The getters read the view named by cualView, so the loop points it at each listed view in
    // turn. It must be restored before build_sliders(), which reads the same getters.
    const int kept = cualView;
    for (size_t i = 0; i < parametros.size(); ++i) {
        const PanelParam& p = parametros[i];
        const std::string head = std::to_string(i) + ": " + p.propName;
        if (p.valueType.empty()) {
            core::print(g, 1, head + " - " + values_text(i));
            continue;
        }
        core::print(g, 1, head);
        const std::string tag = p.valueType == "camera" ? "--Camera [" : "--View [";
        for (int v = 0; v < kViewCount - 1; ++v) {
            if (!world().views[static_cast<size_t>(v)].visible) continue;
            cualView = v;
            core::print(g, 1,
                        tag + std::to_string(v) + "]: " + p.propName + " - " + values_text(i));
        }
    }
    cualView = kept;
    build_sliders();
}

void obj_gui_menu::build_sliders() {
    Game& g = game();
    image_yscale = 1;
    const double rows = static_cast<double>(parametros.size() * 2);
    const double sprite_h = sprite_size(g, "spr_gui_menu", true);
    // Two rows per record, each 10 units taller than an even share. With nine records and a sprite
    // 360 high, the pitch is 360 / 18 + 10 = 30, the rows need 540, and the scale becomes 1 + 540
    // / 360 = 2.5. A missing sprite has height 0 and skips the division.
    const double pitch = sprite_h / rows + 10;
    if (sprite_h > 0 && rows * pitch > sprite_h) image_yscale = 1 + rows * pitch / sprite_h;
    const double half_bar = sprite_size(g, "spr_gui_barra", false) / 2;
    const int handle = sprite_named(g, "spr_gui_handle");
    auto self = ref<obj_gui_menu>();
    for (size_t i = 0; i < parametros.size(); ++i) {
        const auto values = parametros[i].getter();
        for (int c = 0; c < 2; ++c) {
            // Both values of a record sit on neighbouring rows: record 3 takes rows 6 and 7, which
            // at a pitch of 30 lie 180 and 210 below y.
            const double sy = y + (2.0 * static_cast<double>(i) + c) * pitch;
            world().create<obj_gui_button>(x, sy, depth - 1, [&](obj_gui_button& b) {
                b.sprite_index = handle;
                b.numeroParametro = static_cast<int>(i);
                b.opcion = c;
                b.initialValue = b.myValue = values[static_cast<size_t>(c)];
                b.limitX1 = x - half_bar;
                b.limitX2 = x + half_bar;
                b.xInitial = x;
                b._text = parametros[i].propName;
                b.panel = self;
            });
        }
    }
    // Unlike the sliders, the arrow survives a change of view, so it is created only if none
    // exists.
    if (!world().exists<obj_gui_flecha>())
        world().create<obj_gui_flecha>(x + kArrowDx, y + kArrowDy, depth - 1,
                                       [&](obj_gui_flecha& f) {
                                           f.sprite_index = sprite_named(g, "spr_gui_flecha");
                                           f.panel = self;
                                       });
}

void obj_gui_menu::close() {
    // The same event number means build for the panel but destroy for a slider.
    world().with<obj_gui_button>([](obj_gui_button& b) { b.event_user(kPanelBuildEvent); });
    world().with<obj_gui_flecha>([](obj_gui_flecha& f) { f.destroy(); });
    core::create_animation(*this, kFoldSeconds, {"image_yscale", core::undefined, 0});
    // Hides the panel at once, since on_draw_gui needs both scales above zero, and marks it as
    // closed for right_button().
    image_xscale = 0;
}

void obj_gui_menu::on_draw_gui() {
    if (image_xscale <= 0 || image_yscale <= 0) return;
    core::scr_draw_sprite_scaled(*this, x, y - 45, sprite_index);
    const std::string text = "View/CAM: " + std::to_string(cualView);
    core::TextArgs shadow{.x = x + 2, .y = y - 48, .colour = kBlack};
    core::scr_draw_text(*this, text, shadow);
    core::scr_draw_text(*this, text, core::TextArgs{.x = x, .y = y - 50, .colour = kWhite});
}

// [SECTION] sliders and the arrow ----------------------------------------------------------

void obj_gui_button::on_step() {
    if (!panel) return;
    const PointerState& p = game().input().pointer(0);
    // Only the press has to hit the handle; the drag then lasts until release, even if the pointer
    // leaves it.
    if (p.pressed && bbox().contains(p.x, p.y)) pressed = true;
    if (pressed && !p.held) {
        pressed = false;
        // On release the handle springs back to the middle and the value reached becomes the base
        // of the next drag, so repeated drags can go beyond the range of one.
        x = xInitial;
        initialValue = myValue;
    }
    image_blend = pressed ? kYellow : kWhite;
    if (pressed) drag(*panel, p.x);
}

void obj_gui_button::drag(obj_gui_menu& menu, double nx) {
    // Positions on or past the limits are ignored, so the handle stays at its last place inside
    // the bar.
    if (!(limitX1 < nx && nx < limitX2) || nx == x) return;
    x = nx;
    const double p = (x - limitX1) / (limitX2 - limitX1);
    // The bar spans 0.5 to 1.5 times the starting value, with no change in the middle. On a bar
    // from 100 to 200, a pointer at 175 gives p = 0.75, so 840 becomes 840 * 1.25 = 1050. A
    // starting value of 0 stays 0.
    myValue = std::round(initialValue * (0.5 + p));
    const size_t index = static_cast<size_t>(numeroParametro);
    if (index >= menu.parametros.size()) return;
    const PanelParam& param = menu.parametros[index];
    // Read afresh so that the record's other value, perhaps changed by its own slider, is written
    // back as it stands now.
    const auto now = param.getter();
    if (opcion == 0)
        param.setter(myValue, now[1]);
    else
        param.setter(now[0], myValue);
}

void obj_gui_button::on_user_event(int index) {
    if (index == kPanelBuildEvent) destroy();
}

void obj_gui_button::on_draw_gui() {
    if (!panel) return;
    Game& g = game();
    core::scr_draw_sprite_scaled(*this, panel->x, y, sprite_named(g, "spr_gui_barra"));
    core::scr_draw_sprite_scaled(*this, x, y, sprite_index);
    core::scr_draw_text_scaled(*this, _text + ": " + number_text(myValue), panel->x, y - 6);
}

void obj_gui_flecha::on_step() {
    const PointerState& p = game().input().pointer(0);
    if (!panel || !p.pressed || !bbox().contains(p.x, p.y)) return;
    obj_gui_menu& m = *panel;
    // Steps down through the views and wraps from 0 to the last one.
    m.cualView = m.cualView == 0 ? kViewCount - 1 : m.cualView - 1;
    // If that view is hidden, the lowest visible one from 1 up is taken instead; if there is none,
    // the hidden index stays.
    if (!world().views[static_cast<size_t>(m.cualView)].visible) {
        for (int v = 1; v < kViewCount; ++v)
            if (world().views[static_cast<size_t>(v)].visible) {
                m.cualView = v;
                break;
            }
    }
    // The sliders hold values of the previous view, and building only adds new ones, so the old
    // must go first.
    world().with<obj_gui_button>([](obj_gui_button& b) { b.event_user(kPanelBuildEvent); });
    m.event_user(kPanelBuildEvent);
}

void obj_gui_flecha::on_draw_gui() {
    core::scr_draw_sprite_scaled(*this);
}

}  // namespace lf::ui
