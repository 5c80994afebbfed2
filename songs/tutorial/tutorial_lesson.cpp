/*
 * Runs the tutorial as a numbered sequence in which an alarm creates the note for the current
 * step. Playing that note raises kNextStepEvent, which advances the step and sets the alarm again,
 * so the lesson waits for the player between notes. kLessonDoneEvent ends it with a sound, an
 * analytics event, a message and the move to room_inicio.
 */
#include "songs/tutorial/tutorial_lesson.h"

#include "core/analytics.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/tutorial/tutorial_notes.h"
#include "ui/messages.h"

namespace lf::songs {

namespace {

constexpr int kStepAlarm = 0;
constexpr double kNoteDepth = -10;

// Lane by lane: the start point above it and its button.
constexpr const char* kStartPoints[] = {"obj_posicion1", "obj_posicion2", "obj_posicion3",
                                        "obj_posicion4"};
constexpr const char* kLaneButtons[] = {"obj_tuto_verde", "obj_tuto_rojo", "obj_tuto_azul",
                                        "obj_tuto_amarillo"};

}  // namespace

void obj_creanotas_tutorial::on_create() {
    alarm[kStepAlarm] = kFirstStepFrames;
}

void obj_creanotas_tutorial::on_alarm(int index) {
    if (index != kStepAlarm) return;
    switch (step_del_tuto) {
        case 0:
            make_note(1, 0, false);
            break;
        case 1:
            make_note(1, 80, false);
            break;
        case 2:
            // This step creates no note, so no play could raise the event that advances it; it
            // moves itself to 3 and sets the alarm again.
            step_del_tuto = 3;
            alarm[kStepAlarm] = kPauseStepFrames;
            break;
        case 3:
            make_note(2, 0, false);
            break;
        case 4:
            make_note(3, 0, false);
            break;
        case 5:
            // The only note made with `last` set; its `ultima` marks the end of the lesson.
            make_note(4, 100, true);
            break;
        default:
            break;
    }
}

// `lane` counts from 1 and must stay within 1 to 4, since lane - 1 indexes both name tables: lane
// 3 uses "obj_posicion3" and "obj_tuto_azul". If the start point is missing, the note begins at 0,
// 0.
void obj_creanotas_tutorial::make_note(int lane, double hold, bool last) {
    World& w = world();
    const Instance* start = w.first_named(kStartPoints[lane - 1]).get();
    const double sx = start ? start->x : 0, sy = start ? start->y : 0;
    const Ref<Instance> button = w.first_named(kLaneButtons[lane - 1]);
    const Ref<Instance> me = ref();
    w.create<obj_nota_tutorial>(sx, sy, kNoteDepth, [&](obj_nota_tutorial& n) {
        n.cual = button;
        n.tutorial = me;
        n.image_index = lane - 1;
        n.ultima = last ? 1 : 0;
        // A hold of 0 leaves `dura` untouched and makes a tap note; a positive one, such as 80,
        // makes a long note.
        if (hold > 0) {
            n.dura = 1;
            n.dura_duracion = hold;
        }
    });
}

void obj_creanotas_tutorial::on_user_event(int index) {
    if (index == kNextStepEvent) siguienteNota();
    if (index == kLessonDoneEvent) tutorialFinalizado();
}

void obj_creanotas_tutorial::siguienteNota() {
    // The alarm reads the step only when it fires, so two events before then would skip a note:
    // from step 3 the lesson would go straight to 5.
    ++step_del_tuto;
    alarm[kStepAlarm] = kNextStepFrames;
}

void obj_creanotas_tutorial::tutorialFinalizado() {
    Game& g = game();
    core::scr_play_sound(g, "sound_ovacionfinal", false, 1);
    core::scr_analytics_event(g, "tutorial_complete");
    ui::scr_mensaje(g, core::getTranslate(g, "tutorial_completado"), ui::kShowToast);
    world().room_goto("room_inicio");
}

void obj_creanotas_tutorial::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("step_del_tuto", step_del_tuto);
}

obj_creanotas_tutorial* tutorial_controller(Game& game) {
    // Null when the room has no lesson controller, so callers must check before use.
    return game.world().first<obj_creanotas_tutorial>().get();
}

}  // namespace lf::songs
