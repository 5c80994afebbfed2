/*
 * Builds the lesson's room definition and runs its skip button and fading title. The skip button
 * waits off screen; mostrarSkip() sets a target and a speed, on_step moves it there, and an alarm
 * later sends it back. A press and release on the button, or user event 10, ends in skip(), which
 * leaves for room_inicio. The room itself is put together once, when it is registered.
 */
#include "songs/tutorial/tutorial_room.h"

#include <cmath>

#include "core/analytics.h"
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/lane_effects.h"
#include "songs/play/lane_fire.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_rooms.h"
#include "songs/play/sprite_use.h"
#include "songs/tutorial/tutorial_buttons.h"
#include "songs/tutorial/tutorial_lesson.h"
#include "songs/tutorial/tutorial_music.h"
#include "songs/tutorial/tutorial_notes.h"

namespace lf::songs {

namespace {

constexpr int kSlideOutAlarm = 0;
constexpr double kShowFrames = 15, kShownFrames = 240, kHideFrames = 30;
constexpr double kSkipY = 36;
constexpr double kPressedScale = 0.9;
constexpr double kLabelScale = 0.36, kLabelLeft = 14, kLabelWidth = 84;
constexpr double kTitleFade = 1.0 / 120;  // opaque to invisible in 2 s
constexpr double kTitleY = 300, kTitleScale = 1.6;
// Notes start high enough for a fall of 600 px (75 frames) to where they wait.
constexpr double kStartY = kCanvasHeight - kHaltAbove - 600;
constexpr const char* kLaneLayer = "carriles";

}  // namespace

// [SECTION] the skip button -------------------------------------------------------------------

void obj_skip_tutorial::on_create() {
    use_sprite(*this, "spr_skip_tutorial");
}

void obj_skip_tutorial::mostrarSkip() {
    slide_to(sprite_width() / 2, kShowFrames);
    // The alarm counts the slide in as well: 15 + 240 = 255 frames, so the button rests for 240.
    // Calling again while it shows sets the alarm anew and so prolongs the stay.
    alarm[kSlideOutAlarm] = kShowFrames + kShownFrames;
}

void obj_skip_tutorial::slide_to(double to, double frames) {
    target_x_ = to;
    // The speed comes from the distance still to go, so the slide takes `frames` steps from
    // wherever the button is: 400 px in 15 frames is about 26.7 px a step. Already at the target,
    // the speed is 0.
    speed_ = std::abs(to - x) / frames;
}

void obj_skip_tutorial::on_alarm(int index) {
    if (index == kSlideOutAlarm) slide_to(kSkipWaitX, kHideFrames);
}

void obj_skip_tutorial::on_step() {
    if (game().input().key_pressed(key::Backspace)) mostrarSkip();
    // min and max stop the button exactly on the target, so the last step cannot overshoot and
    // make it swing back and forth.
    if (x < target_x_) x = std::min(target_x_, x + speed_);
    if (x > target_x_) x = std::max(target_x_, x - speed_);
}

void obj_skip_tutorial::on_pointer_pressed() {
    image_xscale = image_yscale = kPressedScale;
    shrunk_ = true;
}

void obj_skip_tutorial::on_pointer_released() {
    // Only a press that began on the button counts. This has to run before on_global_released,
    // which clears `shrunk_` for a release anywhere.
    if (shrunk_) skip();
}

void obj_skip_tutorial::on_user_event(int index) {
    if (index == 10) skip();
}

void obj_skip_tutorial::skip() {
    Game& g = game();
    core::scr_play_sound(g, "sound_wow", false, 1);
    core::scr_analytics_event(g, "tutorial_skipped");
    // A waiting note may have paused the music; without this it would stay paused after the lesson
    // is left.
    resume_menu_music(g);
    world().room_goto("room_inicio");
}

void obj_skip_tutorial::on_global_released() {
    image_xscale = image_yscale = 1;
    shrunk_ = false;
}

void obj_skip_tutorial::on_draw() {
    game().draw_self(*this);
    // Left of the image's arrows.
    const double scale = kLabelScale * image_xscale;
    // Offset and size follow the button's scale, so the label shrinks with the image: pressed, 14
    // px becomes 12.6 and 0.36 becomes 0.324.
    core::scr_draw_text(*this, core::getTranslate(game(), "omitir_tutorial", "Skip tutorial"),
                        {.x = x - kLabelLeft * image_xscale,
                         .y = y,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = scale,
                         .yscale = scale,
                         .width = kLabelWidth});
}

// [SECTION] the title -------------------------------------------------------------------------

void obj_tutorial::on_step() {
    image_alpha -= kTitleFade;
    if (image_alpha <= 0) destroy();
}

void obj_tutorial::on_draw() {
    core::scr_draw_text(*this, "TUTORIAL",
                        {.colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kTitleScale,
                         .yscale = kTitleScale,
                         .alpha = image_alpha});
}

// [SECTION] the room --------------------------------------------------------------------------

namespace {

std::vector<Layer> tutorial_layers(Game& game) {
    Layer back, lanes, fires;
    back.name = "capa_fondo";
    back.depth = 1000;
    // Without the sprite the layer is still made, only with no background. A lower depth is nearer
    // the front: background 1000, lanes 60, fires -20.
    if (auto sprite = game.sprites().find("spr_animacion")) {
        LayerBackground b;
        b.sprite = *sprite;
        b.stretch = true;
        back.background = b;
    }
    lanes.name = kLaneLayer;
    lanes.depth = 60;
    fires.name = kFireLayer;
    fires.depth = -20;
    return {back, lanes, fires};
}

// Sets out one lane from top to bottom: the start point, the bar on the hit line and the touch
// button. The button's y matters to the notes too, as they halt a fixed distance above it; moving
// it changes the length of the fall worked out in kStartY.
template <class Point, class Bar, class Button>
void add_lane(RoomDef& room, int lane) {
    room.instances.push_back(place<Point>(lane_x(lane), kStartY));
    room.instances.push_back(place<Bar>(lane_x(lane), kHitLineY, kLaneLayer));
    room.instances.push_back(place<Button>(lane_x(lane), kCanvasHeight));
}

RoomDef tutorial_room(Game& game) {
    RoomDef room;
    room.name = "room_tutorial";
    room.layers = tutorial_layers(game);
    room.instances.push_back(place<obj_creanotas_tutorial>(0, 0));
    add_lane<obj_posicion1, obj_barraverde, obj_tuto_verde>(room, 1);
    add_lane<obj_posicion2, obj_barraroja, obj_tuto_rojo>(room, 2);
    add_lane<obj_posicion3, obj_barraazul, obj_tuto_azul>(room, 3);
    add_lane<obj_posicion4, obj_barraamarilla, obj_tuto_amarillo>(room, 4);
    room.instances.push_back(place<obj_botonpausa>(kPauseButtonX, kPauseButtonY));
    room.instances.push_back(place<obj_skip_tutorial>(kSkipWaitX, kSkipY));
    room.instances.push_back(place<obj_tutorial>(kCanvasWidth / 2, kTitleY));
    room.creation_code = [](Game& g) { core::scr_analytics_event(g, "tutorial_begin"); };
    return room;
}

}  // namespace

// The sprites have to be loaded by now, because the background is looked up here and not when the
// room starts.
void register_tutorial_room(Game& game) {
    game.rooms().add(tutorial_room(game));
}

}  // namespace lf::songs
