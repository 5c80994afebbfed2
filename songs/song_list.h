#pragma once
// The song list's builder: one card per song, in the song order, one card height (and a gap)
// apart, and the list's height for the scrolling camera.
#include "engine/instance.h"
#include "songs/song_card_button.h"

namespace lf::songs {

inline constexpr double kCardGap = 10;
inline constexpr double kOtherRoomSpacing = 221;
inline constexpr double kOnlineSpacingCut = 70;

class obj_creabotones : public Instance {
  public:
    LF_OBJECT(obj_creabotones)
    void on_create() override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& v) override;

    int listo = 0;
    double cuanto = 0;
    int canciones_cantidad_gratuitas = 0;
    CardTexts texts;
    int imagenCambiante = 0;
    std::vector<Ref<obj_boton1>> cards;  // in slot order

  private:
    double spacing() const;
    // The next card background frame: every frame but the sprite's last two, in turn.
    int next_background();
};

}  // namespace lf::songs
