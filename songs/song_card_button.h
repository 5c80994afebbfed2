#pragma once
// The song card of the song list and of the home room's free song: title, length, progress
// ticks, a preview, and either a play button or the unlock buttons of its type. Its play button
// copies the card into the play settings and opens the difficulty screen.
#include <array>
#include <string>

#include "songs/play_settings.h"
#include "songs/song_card.h"

namespace lf::songs {

// The tick sprite's frame for which difficulties (easy, normal, hard) have a best score.
int progress_tick_frame(bool easy, bool normal, bool hard);

// The texts a builder hands to its cards.
struct CardTexts {
    std::string txt_enganchado, txt_descargando, txt_completa_dif, texto_recompensa1,
        texto_recompensa2, txt_tilde_easy, txt_tilde_normal, txt_tilde_hard;
};
CardTexts card_texts(Game& game);

class obj_boton1 : public song_card_base {
  public:
    LF_OBJECT(obj_boton1)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override;
    void visit_fields(FieldVisitor& v) override;
    Ref<ui::obj_parent_botones> make_play_button() override;
    void on_click() override {}

    // Copies the card into the play settings and opens the difficulty screen.
    void goToPlay();

    int instalado = 0;
    int type = 0;
    int reproducida = 0;
    std::string spr;                  // the title, "" until known
    int minutos = -1, segundos = -1;  // -1: no length known
    SongMusic soundfile_musica;
    std::string ruta_archivo;
    int num_enganchado = 0;
    std::string string_num_enganchado;
    Value descriptor;
    int cantidad_diamantes = 0;
    int index_tilde = 0;
    int recompensa_reclamada = 0;
    int ordenamiento = 0;    // the list slot
    bool with_texts = true;  // the free song of the day shows no completion texts
    CardTexts texts;
    Ref<ui::obj_parent_botones> vistaprevia;

  private:
    void take_length();
    void draw_progress();
};

// Play button of a card: opens the difficulty screen for the card's song, unless the card's
// reward waits to be claimed.
class obj_playcancion : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_playcancion)
    void on_create() override;
    void on_click() override;
    void visit_fields(FieldVisitor& v) override;

    int cual = 0;
    int ordenamiento = 0;
    SongMusic cualreproducir;
};

// Builds song N's card at (x, y); the slot is its list position, `force` builds it unlocked.
Ref<obj_boton1> scr_crea_boton1(Game& game, int song, int slot, double x, double y,
                                const CardTexts& texts, int background_frame, bool force = false);

}  // namespace lf::songs
