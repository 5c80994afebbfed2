/*
 * Lets a note be dragged, stretched and lined up by hand and hands the new values to the chart.
 * adjust_notes is meant to run repeatedly, one call per input state: a press picks a note, holding
 * moves it and letting go stores it. The NoteDrag kept in the game's state carries the drag from
 * call to call, and on_draw reads it for the alignment line.
 */
#include "songs/play/chart_adjusting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/chart_writeback.h"
#include "songs/play/long_note.h"
#include "songs/play/note.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

namespace {

struct NoteDrag {
    // A handle, not a pointer, because the drag outlives a single call and the note may be gone by
    // the next.
    Ref<obj_nota> note;
    double yAntes = 0;
    bool aligned = false;
    double dondeAlinea = 0;
};

constexpr double kLabelScale = 0.36, kLabelGap = 42;

std::string fixed(double v, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

Ref<obj_nota> note_under(World& w, double px, double py) {
    const auto hits = w.at_point<obj_nota>(px, py);
    return hits.empty() ? Ref<obj_nota>() : hits.front();
}

void stretch(obj_nota& note, const InputState& in, double divisor) {
    const int steps = in.wheel_up() - in.wheel_down();
    if (steps == 0 || note.dura != 1) return;
    note.duracion += kWheelHoldStep * steps;
    // The floor of 1 applies to the tail's drawn scale, not to duracion.
    if (obj_dura* tail = note.palito.get())
        tail->image_yscale = std::max(1.0, note.duracion / divisor);
}

void drop(obj_nota& note, const NoteDrag& drag) {
    // Moving down means an earlier time: 40 px down at velocidad_y 4 takes 10 / kFrameRate off
    // time_end. An aligned note already took its time from its neighbour, so the shift is not
    // added.
    if (!drag.aligned)
        note.time_end +=
            (drag.yAntes - (note.y - kDragReference)) / (note.velocidad_y * kFrameRate);
    reemplazarValorNota(note.game(), note.tipo, note.numero_nota - 1, note.time_end);
    reemplazarValorPalito(note.game(), note.tipo, note.numero_nota, note.duracion);
}

// Takes the height and the time of a note within 2 px, scaled by the two travels.
void align(obj_nota& note, NoteDrag& drag) {
    note.world().with<obj_nota>([&](obj_nota& other) {
        // The first neighbour found wins, as `aligned` then stops the rest.
        if (drag.aligned || &other == &note || std::abs(other.y - note.y) > kAlignWithin) return;
        note.y = other.y;
        // A neighbour with time_end 10 and distancia 400 gives 5 to a note with distancia 200. A
        // zero distancia cannot be divided by, so only the height is taken.
        if (other.distancia != 0)
            note.time_end = other.time_end * (note.distancia / other.distancia);
        drag.aligned = true;
        drag.dondeAlinea = other.y;
    });
}

void follow(obj_nota& note, NoteDrag& drag, double pointer_y) {
    // An aligned note ignores small pointer moves. kLeaveAlignment has to exceed kAlignWithin, or
    // the note would snap straight back to the same neighbour.
    if (!drag.aligned || std::abs(pointer_y - note.y) > kLeaveAlignment) {
        note.y = pointer_y;
        drag.aligned = false;
    }
    if (!drag.aligned) align(note, drag);
    if (obj_dura* tail = note.palito.get()) tail->y = note.y - kDragReference;
}

}  // namespace

void adjust_notes(obj_creanotas& driver) {
    Game& g = driver.game();
    NoteDrag& drag = g.state<NoteDrag>();
    const PointerState& p = g.input().pointer(0);
    if (!drag.note && p.pressed) {
        drag = NoteDrag{};
        drag.note = note_under(driver.world(), p.x, p.y);
        if (obj_nota* note = drag.note.get()) drag.yAntes = note->y - kDragReference;
    }
    obj_nota* note = drag.note.get();
    if (!note) return;
    // Stretching comes before the release test, so a wheel step in the releasing frame is still
    // stored by drop.
    stretch(*note, g.input(), driver.divisorTiempoNotas);
    if (!p.held) {
        drop(*note, drag);
        drag = NoteDrag{};
        return;
    }
    follow(*note, drag, p.y);
}

// While adjusting, every note shows its time, hold and height; an aligned drag its line.
void obj_creanotas::on_draw() {
    if (!editando) return;
    world().with<obj_nota>([&](obj_nota& n) {
        const std::string text = "TIME: " + fixed(n.time_end, 3) + "#DUR: " + fixed(n.duracion, 1) +
                                 "#Y: " + fixed(n.y, 1);
        core::scr_draw_text(n, text,
                            {.x = n.x + kLabelGap,
                             .y = n.y,
                             .colour = kWhite,
                             .font = 0,
                             .halign = 0,
                             .valign = 1,
                             .xscale = kLabelScale,
                             .yscale = kLabelScale});
    });
    const NoteDrag& drag = game().state<NoteDrag>();
    if (!drag.aligned || !drag.note) return;
    Renderer& r = game().platform().video();
    r.draw_line(0, drag.dondeAlinea, world().room_width(), drag.dondeAlinea, 1);
}

}  // namespace lf::songs
