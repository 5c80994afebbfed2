#pragma once
// The bot-duel driver of a testing run (settings `testing` and `testing_bot_duel`): in the
// online room it starts a quick duel on song 0, then on each following song; in the play room
// it ends the song 10 s in as if it had been played to its end. Past the last song it stops.
#include <functional>
#include <optional>

#include "engine/instance.h"

namespace lf::core {

inline constexpr double kDuelPressFrames = 180;  // 3 s in the online room
inline constexpr double kDuelEndFrames = 600;    // 10 s into a song
inline constexpr double kDuelLaneFrames = 120;   // 2 s into a song

// What the driver asks of the play room, registered by it at start-up.
struct BotDuelHooks {
    // Ends the running song as its M key does.
    std::function<void(Game&)> end_song;
};
BotDuelHooks& bot_duel_hooks(Game& game);

class obj_botduelo_pruebas : public Instance {
  public:
    LF_OBJECT(obj_botduelo_pruebas)
    void on_create() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& v) override;

    int cur_song = 0;
    bool recien_jugado = false;
};

// Makes the driver at start-up when both settings are on.
void make_bot_duel_driver(Game& game);
// The song a quick duel is to take while the driver runs; nothing otherwise.
std::optional<int> bot_duel_song(Game& game);

}  // namespace lf::core
