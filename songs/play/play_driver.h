#pragma once
// The play driver: loads the chart, runs the lead-in and the song clock, spawns each note its
// lead time before its time, and closes the song (best score, end screen).
//
// Its figures stand low in the play folder, so that notes, tails, lane buttons, the rules and
// the pause read them; its handlers sit above what they drive:
//   play_driver.cpp      the song clock (advance_clock, resync_clock, music_position,
//                        music_playing, start_music), on_alarm, the figures others set,
//                        visit_fields
//   driver_events.cpp    on_create, on_step, on_user_event, schedule_end
//   note_spawner.cpp     scr_crear_nota, spawn_next_note, check_no_miss_marks
//   song_end.cpp         end_song, finish_duel_song
//   background_fade.cpp  start_background_fade, apply_background, next_background_pass
//   developer_keys.cpp   developer_keys
#include <optional>
#include <string>

#include "engine/instance.h"
#include "songs/chart.h"
#include "songs/play/chart_recording.h"
#include "songs/play/play_state.h"

namespace lf::songs {

class obj_nota;

// Lane spawn points, green to yellow; markers without behaviour.
class obj_posicion : public Instance {
  public:
    LF_OBJECT(obj_posicion)
    void on_draw() override {}
};
class obj_posicion1 : public obj_posicion {
  public:
    LF_OBJECT(obj_posicion1)
};
class obj_posicion2 : public obj_posicion {
  public:
    LF_OBJECT(obj_posicion2)
};
class obj_posicion3 : public obj_posicion {
  public:
    LF_OBJECT(obj_posicion3)
};
class obj_posicion4 : public obj_posicion {
  public:
    LF_OBJECT(obj_posicion4)
};

inline constexpr int kMusicStartAlarm = 1;
inline constexpr int kMissGraceAlarm = 2;
inline constexpr int kEndAlarm = 4;
inline constexpr int kDuelFinishAlarm = 5;
inline constexpr int kResyncAlarm = 10;
inline constexpr int kLeadInFrames = 150;
inline constexpr int kResyncFrames = 300;
inline constexpr int kEndDelayFrames = 180;
inline constexpr int kMissGraceFrames = 20;
// What the notes and the judging tell the driver; 0 toggles the pause, 10 is the background's.
inline constexpr int kDiamondNoteHitEvent = 1;  // a diamond's note was hit
inline constexpr int kLastBonusNoteEvent = 2;   // the note marked last of the bonus has gone
inline constexpr int kSongLostEvent = 3;        // the lives ran out

class obj_creanotas : public Instance {
  public:
    LF_OBJECT(obj_creanotas)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override;  // in chart_adjusting.cpp
    void visit_fields(FieldVisitor& visitor) override;

    double velocidad = 1.6;
    std::optional<Chart> song;
    int cantNotasTotal = 0;
    int cantNotasCreadas = 1;
    int nextNoteLane = 0;  // 0: none chosen
    double nextNoteTime = 0;
    Ref<obj_nota> lastNoteCreated;
    std::optional<double> lastTimeEnd;
    double segundos_totales = 1;
    double tiempo_primer_diamante = 10, tiempo_segundo_diamante = 10, tiempo_tercer_diamante = 10;
    bool reproduciendo_cancion = false;
    bool endCancion = false;
    bool ahora_cuento_yo = false;
    int pausa = 0;
    double time_pause = -1;
    bool dosJugadores = false;
    double velocidadEscala = 80, boton_height = 76;
    double divisorTiempoNotas = 10;
    double margen_pixeles_clickeo = 0, margen_pixeles_clickeop2 = 0;
    int cant_aciertos = 0, cant_aciertos_p2 = 0, cant_aciertos_necesarios = 10;
    int ya_puede = 1;
    int cantidad_diamantes = 0;
    bool notasEspecialesActivo = false;
    int convertidas = 0, cantespeciales = 12;
    int convertidasModoRitmeo = 0, cantidadModoRitmeo = 12;
    bool pasorecord = false;
    bool unavez_pendiente = false;
    bool music_started = false;  // the music-start timer has fired
    // The chart editor: recording (from the global `editando`) or adjusting (key E).
    bool editando = false;
    ChartRecording recording;
    // The background cross-fade.
    double alpha_fondo1 = 1, alpha_fondo2 = 0.1;
    int index_actual1 = 1, index_actual2 = 2, cambia1 = 0, cantidad_subimagenes = 1;

    // The music's position; a finished track stands at its length.
    double music_position();
    bool music_playing();

    // A miss starts the grace in which no further miss counts; false while one runs.
    bool begin_miss_grace();
    // The song ends 3 s from now as if it had been played to its end (the M key).
    void end_as_played();
    // A tail still held at the song's end keeps the end waiting.
    void keep_end_waiting();
    // The hit line's distance from its player's screen edge.
    void set_hit_margin(bool player2, double pixels);

  private:
    void start_background_fade();
    void apply_background();
    void next_background_pass();
    void advance_clock();
    void resync_clock();
    void schedule_end();
    void start_music();
    void end_song();
    void finish_duel_song();
    void developer_keys();
    void editor_keys();
    bool watch_recording_end();
};

// Spawns one chart note (two copies with two players); the last built copy, or null when the
// note came too late and was skipped.
Ref<obj_nota> scr_crear_nota(obj_creanotas& driver, int lane, double time_end, double time_start,
                             double hold_frames, int index, double tail_sprite_height);
// The spawn rule of one step: at most one chart note.
void spawn_next_note(obj_creanotas& driver);
// The round marks of one step, before the spawn.
void check_no_miss_marks(obj_creanotas& driver);

// The driver of the current play room, or null.
obj_creanotas* play_driver(Game& game);

}  // namespace lf::songs
