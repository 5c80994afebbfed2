#pragma once
// No-miss rounds: at 25, 50 and 75 % of the music a banner announces a round, the next notes
// spawned turn orange and the last of them carries a diamond; hitting it starts the bonus mode.
#include <optional>
#include <string>

#include "engine/instance.h"

namespace lf::songs {

class obj_creanotas;
class obj_nota;

inline constexpr int kMaxRounds = 3;
inline constexpr int kRoundFrame = 4;
inline constexpr int kBonusFrame = 5;
inline constexpr int kRoundTint = 0x19A3FF;  // #FFA319 as 0xBBGGRR
inline constexpr int kBonusTint = 0xFF16C1;  // #C116FF

class obj_notasespeciales : public Instance {
  public:
    LF_OBJECT(obj_notasespeciales)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override;
    void visit_fields(FieldVisitor& visitor) override;
    // Folds away and goes; once.
    void cerrar();

    int dos = 0;
    int puedoeliminar = 0;
    bool unauna = false;
    std::string texto;
};

void activar_no_falles(obj_creanotas& driver);
void set_no_falles(obj_nota& note);
void set_bonus(obj_nota& note);
// The round's conversion of a note the spawner has just made; its last note carries the
// diamond.
void convert_round_note(obj_creanotas& driver, obj_nota& note);
void desactivar_nofalles(Game& game);
// Every round banner starts closing on the next frame.
void close_round_banners(Game& game);
// A miss the judging has taken: it may close the banners, cancel the round and lose diamonds.
void round_miss_taken(Game& game);
// The background tint of the play room, or none.
void set_background_tint(Game& game, std::optional<int> colour);
// Every special note on screen back to its lane colour, and the lane bars back to white.
void restore_lane_colours(Game& game);

}  // namespace lf::songs
