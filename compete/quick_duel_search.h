#pragma once
// The quick duel's search: a panel over a darkened screen says an online opponent is being
// looked for, "finds" one after 4 to 10 s, and opens the duel screen 4 s later; the duel's
// globals (song, handle, reference pair) are set when the search starts. Nothing of it goes
// to the game server, except the download of a pack the drawn song needs.
#include "engine/instance.h"
#include "ui/cloud_popup.h"
#include "ui/overlay.h"

namespace lf::compete {

inline constexpr double kSearchDepth = -5000;
inline constexpr int kSearchCloseAlarm = 9;  // also set by a failed pack download
inline constexpr int kSearchCancelEvent = 11;
inline constexpr int kQuickDuelConfrontation = 528219;
// A pack that neither installs nor fails within this long after "found" ends the search.
inline constexpr int kPackWaitSeconds = 60;

class obj_botduelo_solo : public Instance, public ui::OverlayHolder {
  public:
    LF_OBJECT(obj_botduelo_solo)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    void visit_fields(FieldVisitor& v) override;

    void oponenteEncontrado();
    void cancelarBusqueda();

    Ref<ui::obj_creanubes> menuNubes;
    int encontrarOponenteEn = 0;
    int tiempoParaJugar = 60;
    int contador = 0;
    double textScaleInit = 1.25, textScale = 1.25;
    int textColor = kWhite;
    int animacion = 0;
    bool go_fixture = false;
    int cantidad = 0, dificultad = 0;
    double ya_instalado = 0;
    int song = 0;
    int waited = 0;        // seconds waited for the song's pack
    bool closing = false;  // alarm 9 has run: the panel only shrinks and goes

  private:
    void set_duel_globals();
    void try_start();
    void close();
};

// Any song of the catalogue, 0 to cantidad_canciones, unless the developers' duel driver
// imposes one.
int draw_quick_duel_song(Game& game);
// Starts a search with the difficulty and star requirement of the quick-duel button, unless
// the player lacks the stars or the device is offline.
void botduelo_solo_creation(Instance& button);
// The end of the panel's shrink: the duel screen when the panel decided so; the panel goes.
void botduelo_solo_fixture(Instance& panel);
// Makes sure song N's pack is installed or on its way; an installed one sets the caller's
// "ya_instalado".
void checkAndDownloadSong(Instance& caller, int song);

}  // namespace lf::compete
