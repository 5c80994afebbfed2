#pragma once
// No-miss rounds in their least form: up to three round banners a song, counted by the
// driver. Their own work adds marking the notes, the diamond and the bonus mode.
#include "engine/instance.h"

namespace lf::songs {

class obj_creanotas;

inline constexpr int kMaxRounds = 3;
inline constexpr int kBannerFrames = 120;

class obj_notasespeciales : public Instance {
  public:
    LF_OBJECT(obj_notasespeciales)
    void on_create() override;
    void on_alarm(int index) override;
};

// Starts a round while fewer than three have started in this song.
void activar_no_falles(obj_creanotas& driver);
// Ends the bonus mode (the last bonus note has left play).
void desactivar_modoritmeo(Game& game);

}  // namespace lf::songs
