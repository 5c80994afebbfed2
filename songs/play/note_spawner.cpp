// Spawning the chart's notes: one chart note a step, each its lead time before its time.
#include <cmath>

#include "engine/game.h"
#include "songs/play/bonus_mode.h"
#include "songs/play/lane_button.h"
#include "songs/play/long_note.h"
#include "songs/play/no_miss_round.h"
#include "songs/play/note.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kLateDropAfter = 10;  // song seconds before which late notes still spawn
constexpr double kLateLimit = 0.05;
// Notes whose times lie this close, in seconds, are lined up as one chord.
constexpr double kChordGap = 0.02;
// Chart times read from text, and the clock adding up frame times, are a hair off the grid
// they stand on; comparisons between them allow for it.
constexpr double kTimeSlack = 1e-9;

// Any lane other than 1 to 3 takes the fourth point. The result can be empty, in which case
// build_copy leaves the note at (0, 0).
Ref<obj_posicion> spawn_point(World& w, int lane) {
    switch (lane) {
        case 1:
            return w.first<obj_posicion1>();
        case 2:
            return w.first<obj_posicion2>();
        case 3:
            return w.first<obj_posicion3>();
        default:
            return w.first<obj_posicion4>();
    }
}

Ref<obj_nota> build_copy(obj_creanotas& d, int lane, double time_end, double hold, int index,
                         double tail_height, bool player2) {
    World& w = d.world();
    NotePlan plan;
    if (auto point = spawn_point(w, lane)) plan.x = point->x, plan.y = point->y;
    plan.time_end = time_end;
    // velocidad is a lead time in seconds here, not a speed: the note appears that long before it
    // is due.
    plan.time_start = time_end - d.velocidad;
    plan.lead = d.velocidad;
    plan.lane = lane;
    plan.frame = lane - 1;
    plan.button = lane_button(d.game(), lane, player2);
    plan.note_height = d.boton_height;
    plan.side = player2 ? kPlayer2 : kPlayer1;
    Ref<obj_nota> note = construir_nota(d.game(), plan);
    if (!note) return note;
    note->numero_nota = index + 1;
    // Shorter holds get no tail and stay ordinary notes.
    if (hold > kLongNoteFrames)
        construir_palito(*note, hold, plan.frame, plan.side, tail_height, d.divisorTiempoNotas);
    return note;
}

}  // namespace

Ref<obj_nota> scr_crear_nota(obj_creanotas& d, int lane, double time_end, double /*time_start*/,
                             double hold_frames, int index, double tail_sprite_height) {
    const double time = play_globals(d.game()).time;
    // Counted before the late test because this count is also the position in the chart's
    // sequence; a dropped note must still move it on.
    ++d.cantNotasCreadas;
    // With a lead of 1.6 at time 30, a note due at 31.5 is 0.1 s late and is dropped, while one
    // due at 31.58 is 0.02 s late and still spawns.
    if (time > kLateDropAfter && time + d.velocidad - time_end > kLateLimit + kTimeSlack) return {};
    Ref<obj_nota> note =
        build_copy(d, lane, time_end, hold_frames, index, tail_sprite_height, false);
    if (note) set_nota_especial(d, *note);
    if (d.dosJugadores) {
        note = build_copy(d, lane, time_end, hold_frames, index, tail_sprite_height, true);
        if (note) set_nota_especial(d, *note);
    }
    return note;
}

// Handles at most one chart note a call. nextNoteLane doubles as the state: 0 means the next note
// has yet to be looked up, anything else is the lane of the note being waited for. The sequence is
// indexed before any check, so call this just while notes remain in it.
void spawn_next_note(obj_creanotas& d) {
    ChartNotes& notes = d.song->notas;
    const int lane = notes.posicionNotas[d.cantNotasCreadas];
    ChartLane& record = notes.lane(d.nextNoteLane ? d.nextNoteLane : lane);
    if (record.creadas >= record.total) {  // a sequence the lane lists do not back
        // Skipping the entry keeps the sequence moving; otherwise the same entry would be met
        // again on the next call.
        ++d.cantNotasCreadas;
        d.nextNoteLane = 0;
        return;
    }
    if (!d.nextNoteLane) {
        d.nextNoteLane = lane;
        d.nextNoteTime = record.times[record.creadas];
    }
    // A note due at 10 with a lead of 1.6 is held back until the clock reaches 8.4.
    if (play_globals(d.game()).time + d.velocidad + kTimeSlack < d.nextNoteTime) return;
    const double t = d.nextNoteTime;
    Ref<obj_nota> note =
        scr_crear_nota(d, d.nextNoteLane, t, t - d.velocidad, record.durations[record.creadas + 1],
                       record.creadas, d.velocidadEscala);
    // The lane moves on even when the note was dropped as late, in step with cantNotasCreadas.
    ++record.creadas;
    d.nextNoteLane = 0;
    if (!note) return;
    // Chord notes spawn on separate steps, so the later one would trail by the distance already
    // fallen. For times 12.000 and 12.015 the gap is within 0.02, and the second takes the first
    // one's current y. A dropped note returns earlier and leaves the last spawned one as the
    // reference.
    if (d.lastTimeEnd && t - *d.lastTimeEnd <= kChordGap + kTimeSlack && d.lastNoteCreated)
        note->y = d.lastNoteCreated->y;
    d.lastNoteCreated = note;
    d.lastTimeEnd = t;
}

void check_no_miss_marks(obj_creanotas& d) {
    // The marks match for a whole second, which covers many steps; a banner already up keeps those
    // steps from starting another.
    if (d.world().exists<obj_notasespeciales>()) return;
    const double second = std::floor(play_globals(d.game()).time + kTimeSlack);
    for (double mark :
         {d.tiempo_primer_diamante, d.tiempo_segundo_diamante, d.tiempo_tercer_diamante}) {
        // Compared by whole seconds: a mark at 45.7 matches any time from 45 up to 46.
        if (std::floor(mark) == second) {
            activar_no_falles(d);
            return;
        }
    }
}

}  // namespace lf::songs
