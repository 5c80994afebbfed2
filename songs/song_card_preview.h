#pragma once
// The preview button of a song card (and of the difficulty screen): a tap plays 9 seconds of
// the song over the ducked menu music, a second tap stops it. A song whose music is not there
// yet is asked for and the button waits, pulsing, on its downloading frame.
#include "core/audio.h"
#include "songs/play_settings.h"
#include "ui/button.h"

namespace lf::songs {

inline constexpr int kPreviewIdle = 0, kPreviewPlaying = 1, kPreviewDownloading = 2;

class obj_vistaprevia : public ui::obj_parent_botones, public core::PreviewControl {
  public:
    LF_OBJECT(obj_vistaprevia)
    void on_create() override;
    void on_alarm(int index) override;
    void on_destroy() override;
    void on_room_end() override;
    void left_pressed(bool playSound = true) override;
    void on_click() override;
    void preview_reset() override;
    void visit_fields(FieldVisitor& v) override;

    int cual = 0;
    SongMusic cualreproducir;
    int instalado = 0;
    int descargando = 0;
    int intentando_reproducir = 0;
    int mitad = 0;

  private:
    void ask_for_download();
    bool playing() const { return image_index == kPreviewPlaying; }
};

}  // namespace lf::songs
