/*
 * Runs the general balloon from creation to swipe, tap or fold, and rebuilds the notification
 * list. A popup starts above the screen with no height; alarm 0 slides it in, the end of the slide
 * raises user event 9, and from then on the step lets a finger drag it. An entry's fields arrive
 * through set_member and setCustomValues turns them into the face, so the fields have to be set
 * first. List entries share the class and skip the popup set-up; isPopup, decided once in
 * on_create by the room, tells the two apart.
 */
#include "social/notification_balloon.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/draw_text.h"
#include "core/print.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "ui/avatar_icons.h"

namespace lf::social {

namespace {

constexpr double kPopupDepth = -14500;
constexpr double kStartY = -64;
constexpr int kSlideAlarm = 0, kFoldAlarm = 9;
constexpr double kSlideDelayFrames = 2, kLifeFrames = 4 * 60;
constexpr double kSlideSeconds = 0.35;
constexpr int kSlidDoneEvent = 9;
constexpr double kGrabBand = 64, kOffRightMargin = 7;
constexpr int kTitleRed = 0x0000FF, kDateGrey = 0x808080;

constexpr std::array<std::string_view, 4> kTapFreeRooms{"room_tutorial", "room_intro",
                                                        "room_cancion", "room_dosjugadores"};
constexpr std::array<std::string_view, 4> kOnlineKinds{"friendship.received", "friendship.accepted",
                                                       "challenge.received", "challenge.accepted"};

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& list, const std::string& s) {
    for (auto item : list)
        if (item == s) return true;
    return false;
}

// Anything but a text, such as a null or a number, gives the empty string, so get is not asked for
// a text that is not there.
std::string text_member(const Value& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

}  // namespace

// [SECTION] face ---------------------------------------------------------------------------

void set_balloon_face(ui::obj_parent_botones& balloon, const std::string& type,
                      const std::string& title, const std::string& text) {
    // An empty type keeps the icon the balloon already has.
    if (!type.empty()) balloon.setIcon(ui::getIconByType(balloon.game(), type));
    ui::TextParams& t = balloon.activeTitle();
    t._text = title;
    t._xx = -85;
    t._yy = -18;
    t._font = 0;
    t._halign = 0;
    t._xscale = t._yscale = 0.5;
    t._colorText = kTitleRed;
    ui::TextParams& body = balloon.activeText();
    body._text = text;
    body._xx = -85;
    body._yy = 0;
    body._halign = 0;
    body._xscale = body._yscale = 0.4;
    body._sep = 25;
}

// Returns false for a name that is not one of its own, with nothing stored. A text field given
// another kind of value becomes empty, and _read becomes true for a real true alone: a 1 leaves it
// false.
bool obj_globo_notificacion::set_member(const std::string& name, const Value& value) {
    if (name == "_id")
        _id = value;
    else if (name == "_type")
        _type = text_member(value);
    else if (name == "_title")
        _title = text_member(value);
    else if (name == "_text")
        _text = text_member(value);
    else if (name == "_date")
        _date = text_member(value);
    else if (name == "_read")
        _read = value == true;
    else
        return false;
    return true;
}

void obj_globo_notificacion::setCustomValues() {
    set_balloon_face(*this, _type, _title, _text);
}

// [SECTION] life of a popup ------------------------------------------------------------------

void obj_globo_notificacion::on_create() {
    if (auto spr = game().sprites().find("spr_globo_notificacion")) sprite_index = *spr;
    click_gui = 1;
    obj_parent_botones::on_create();
    isPopup = world().room_name() != kNotificationsRoom;
    // A list entry stops here: it keeps its height and depth, and neither the slide nor the fold
    // alarm is set.
    if (!isPopup) return;
    depth = kPopupDepth;
    image_yscale = 0;
    alarm[kSlideAlarm] = kSlideDelayFrames;
    // Counted from creation, so the slide uses part of it: at 60 frames a second, 240 frames less
    // 2 of delay and 21 of slide leave about 217 at rest.
    alarm[kFoldAlarm] = kLifeFrames;
}

void obj_globo_notificacion::on_alarm(int index) {
    // The base class gets every alarm first. The fold alarm is not handled below, so its work is
    // left to the base.
    obj_parent_botones::on_alarm(index);
    if (index != kSlideAlarm) return;
    core::create_animation(
        *this, kSlideSeconds,
        {"image_yscale", core::undefined, 1, "y", core::undefined, posicionRespectoRoom,
         "onComplete", [](Instance& self) { self.event_user(kSlidDoneEvent); }});
}

void obj_globo_notificacion::on_user_event(int index) {
    obj_parent_botones::on_user_event(index);
    if (index == kSlidDoneEvent) anim_completada = true;
}

void obj_globo_notificacion::on_step() {
    // The order of the tests matters: the swipe runs for a popup that has finished its slide, and
    // a true result means the balloon is already destroyed, so nothing more may be done with it.
    if (!isPopup || !anim_completada || swipe_balloon(*this, swipe)) return;
    // A finger that slides the balloon is swiping it, not tapping it.
    if (swipe.activado && std::abs(swipe.mouse_x_dif) > ui::kScreenDriftPx) cancel_press();
}

// Moves the balloon by the finger's distance from where it went down, not step by step: pressed at
// 200 and now at 260, the balloon stands 60 to the right of its place at the press. The caller
// must leave the balloon alone after a true result.
bool swipe_balloon(ui::obj_parent_botones& balloon, BalloonSwipe& swipe) {
    Game& game = balloon.game();
    const PointerState& p = game.input().pointer(0);
    const double band = game.world().views[0].camera_y + kGrabBand;
    const double room_y = game.world().screen_to_room(p.x, p.y).second;
    // A drag can start only in the top 64 units of the view, wherever the camera stands.
    if (p.pressed && room_y < band) {
        swipe.activado = true;
        swipe.mouse_prev_x = p.x;
        swipe.pos_prev_x = balloon.x;
    }
    // Leaving the band ends the drag, and coming back does not resume it, as it takes a new press
    // to set activado.
    if (room_y >= band) swipe.activado = false;
    if (p.held && swipe.activado) {
        swipe.mouse_x_dif = p.x - swipe.mouse_prev_x;
        balloon.x = swipe.pos_prev_x + swipe.mouse_x_dif;
    }
    // Letting go leaves the balloon where it is; it does not spring back.
    if (!p.held) swipe.activado = false;
    // The balloon cannot be pushed left of where it was created, so the right edge is the one way
    // off.
    if (balloon.x < balloon.xstart) balloon.x = balloon.xstart;
    if (balloon.x <= kCanvasWidth - kOffRightMargin) return false;
    balloon.destroy();
    return true;
}

// [SECTION] tap and drawing ------------------------------------------------------------------

void obj_globo_notificacion::on_click() {
    const std::string room = world().room_name();
    if (one_of(kTapFreeRooms, room)) return;
    // A popup leads to the online screen whatever its kind. A list entry does so just for the
    // friendship and challenge kinds, so a tap on a "reward.pending" entry does nothing.
    if (isPopup || one_of(kOnlineKinds, _type)) world().room_goto("room_online");
}

// A list entry shows the same face as a popup, where the builder laid it out.
void obj_globo_notificacion::on_draw_gui() {
    ownDrawGui();
    // The date is drawn apart from the button's own face, so it needs its own test to vanish with
    // a hidden or nearly faded balloon.
    if (!mostrar || !visible || image_alpha <= 0.1) return;
    const std::string date = core::getTranslate(game(), "fecha", "Date") + ": " + _date;
    core::scr_draw_text(*this, date,
                        {.x = x + 0.35 * sprite_width(),
                         .y = y + 25,
                         .colour = kDateGrey,
                         .font = 2,
                         .halign = 1,
                         .xscale = 0.3,
                         .yscale = 0.3});
}

void show_general_balloon(Game& game, const Value& entry) {
    auto balloon =
        game.world().create<obj_globo_notificacion>(kCanvasWidth / 2.0, kStartY, kPopupDepth);
    if (!balloon) return;
    ui::setBotonParams(*balloon, entry);
    ui::setCustomValues(*balloon);
}

void make_notification_list(Game& game, double x, double y) {
    World& w = game.world();
    // Popups are spared, as they do not belong to the list.
    for (auto& entry : w.every<obj_globo_notificacion>())
        if (entry && !entry->isPopup) entry->destroy();
    for (auto& builder : w.every<ui::obj_crea_botones_notificaciones>())
        if (builder) builder->destroy();
    w.create<ui::obj_crea_botones_notificaciones>(
        x, y, 0, [](ui::obj_crea_botones_notificaciones& b) {
            b.cual_objeto = ui::entry_kind<obj_globo_notificacion>("spr_globo_notificacion");
        });
}

// Does nothing when no list is shown. The builder's position is read as it stands now, scrolling
// included, and passed by value, so it outlives the builder that is destroyed on the way.
void refresh_notification_list(Game& game) {
    auto builder = game.world().first<ui::obj_crea_botones_notificaciones>();
    if (builder) make_notification_list(game, builder->x, builder->y);
}

}  // namespace lf::social
