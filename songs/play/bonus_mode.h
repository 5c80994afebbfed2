#pragma once
// The bonus mode: after a round's diamond is hit (one-player room) the background turns purple,
// the multiplier doubles and the next notes are bonus notes; when the last of them leaves play
// the multiplier falls back.
#include "engine/instance.h"

namespace lf::songs {

class obj_creanotas;
class obj_nota;

inline constexpr int kMaxBonusMultiplier = 8;

class obj_modoritmeo : public Instance {
  public:
    LF_OBJECT(obj_modoritmeo)
    void on_create() override;
    void on_user_event(int index) override;
    void on_draw() override;
};

// ×1 -> ×2, ×2 -> ×4, ×3 -> ×6, ×4 and up -> ×8.
int doubled_multiplier(int multiplier);
// ×2 or ×3 -> ×2, ×4 and up -> ×4, ×1 stays.
int fallen_back_multiplier(int multiplier);

void activar_modo_ritmeo(Game& game);
void desactivar_modoritmeo(Game& game);
// The bonus conversion of a spawned note while the mode runs.
void convert_bonus_note(obj_creanotas& driver, obj_nota& note);
// The round and bonus conversions of a note the spawner has just made.
void set_nota_especial(obj_creanotas& driver, obj_nota& note);
// The diamond's note was hit: the round's banners close and the bonus mode starts.
void diamond_note_hit(Game& game);
// The note marked last of the bonus mode has left play.
void last_bonus_note_gone(Game& game);

}  // namespace lf::songs
