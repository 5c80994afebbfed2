#pragma once
// obj_descargar_cancion: a song's download button, standing on a card of a song whose pack is
// not installed. A tap asks for the pack; while it downloads the button fills its ring with the
// progress and shows the percent (or "..." when the size is unknown), and it goes once the pack
// is installed. Online with a stale song list, the first tap refreshes the list instead.
#include <string>

#include "songs/play_settings.h"
#include "ui/button.h"

namespace lf::songs {

inline constexpr int kDownloadLastFrame = 24;

class obj_descargar_cancion : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_descargar_cancion)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_room_start() override;
    void left_pressed(bool playSound = true) override;
    void left_released() override;
    void left_leave() override;
    void on_click() override;
    void on_draw() override;
    void visit_fields(FieldVisitor& v) override;

    int cual = 0;
    SongMusic cualreproducir;
    int porcentaje = -1;  // -1: not known
    int descargando = 0;
    int mitad = 0;
    int puedo = 0;

  private:
    double full_scale() const { return mitad == 1 ? 0.75 : 1; }
    void restore_scale();
};

// Puts a download button at (x, y) for song N when its pack is not installed; returns it, or a
// null handle when none was made.
Ref<obj_descargar_cancion> scr_crea_descargar_cancion(Game& game, int song, double x, double y,
                                                      double depth, bool small = false);

}  // namespace lf::songs
