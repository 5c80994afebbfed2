#pragma once
// The player's leaderboard position after a song, on the end screen: "..." until the score
// post is answered, then "POS #" and the position the server gave. A tap opens the song's
// leaderboard, as the ranking button beside it does; a tap before the post was answered has
// the end screen post the score again.
#include <optional>
#include <string>

#include "ui/button.h"

namespace lf::songs {

inline constexpr int kPostAgainEvent = 6;  // the end screen's: post the score again shortly

// "POS #3" for a position, "..." without one.
std::string position_text(const std::optional<int>& position);
// The leaderboard of the song just played, at the difficulty it was played on.
void open_song_leaderboard(Instance& caller);

class obj_puesto_fin_cancion : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_puesto_fin_cancion)
    void on_create() override;
    void on_click() override;
    void on_draw_gui() override;
    // The score post was answered, with or without a position.
    void show(const std::optional<int>& position);

    std::string puesto = "...";
    bool puntaje_enviado = false;
};

class obj_ranking_fin : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_ranking_fin)
    void on_create() override;
    void on_click() override;
};

}  // namespace lf::songs
