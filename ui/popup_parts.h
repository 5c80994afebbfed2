#pragma once
// The parts of the leaderboard and standings popups that hold no rows yet: the dark band over
// the screen above the popup, the list background under its frame, and the two list views that
// scroll their camera view. The rows themselves belong to the leaderboard and tournament work.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "ui/ranking_rows.h"
#include "ui/scroll_view.h"

namespace lf::ui {

inline constexpr int kPopupEndEvent = 9;  // the slide away is over

// The dark band from the top of the screen down to the popup's top edge.
class obj_oscuro_ranking : public Instance {
  public:
    LF_OBJECT(obj_oscuro_ranking)
    void on_create() override;
    void on_step() override;
    void on_user_event(int index) override;  // 0 gone at once, 1 fade out
    void on_draw() override {}
    void on_draw_gui() override;

    double alto = 0;  // the popup's top edge
    bool fading = false;
};

// A popup piece drawn on the screen layer as its view shows it.
class PopupPiece : public Instance {
  public:
    void on_draw() override {}
    void on_draw_gui() override;

    int cualview = 1;
};

// The panel under the frame; the list views set its height.
class obj_listado_ranking : public PopupPiece {
  public:
    LF_OBJECT(obj_listado_ranking)
    void on_create() override;
    void on_user_event(int index) override;
    void on_draw_gui() override;

    double alto = 0;  // 0: the sprite's own height
};

// A list that follows a vertical drag and moves its view's camera with it.
class PopupListView : public Instance {
  public:
    void on_create() override;
    void on_step() override;
    void on_draw() override {}

    int cualview = 1;
    double view_top = 0;  // the camera's y while the list stands at its first y
    DragState drag;
};

// The song's header and, once they came, the rows with their avatars (ranking_list.cpp).
class obj_move_view_ranking : public PopupListView {
  public:
    LF_OBJECT(obj_move_view_ranking)
    void on_create() override;
    void on_draw_gui() override;
    // Replaces the rows; the player's own (user id `own_id`) come out connected.
    void set_rows(std::vector<TopPlayerRow> rows, std::int64_t own_id);
    // The colour of a row's name and score: cyan for the player's own rows.
    int row_colour(int index);

    int dif = 2;  // 1 easy, 2 normal, 3 hard
    std::string texto_dificultad;
    int color_dificultad = 0;
    std::string remix, band, minutos, segundos;  // the song's header
    std::vector<TopPlayerRow> arrayTopPlayersStructs;
    int maximo = -1;
    std::vector<int> mis_posiciones;
    bool listo = false;
    bool botonesCreados = false;

  private:
    void make_avatars();
    void draw_header();
    void draw_rows();
};

// While the standings are open the menu camera stands still; it is back at the top after.
class obj_move_view_rank_torneo : public PopupListView {
  public:
    LF_OBJECT(obj_move_view_rank_torneo)
    void on_create() override;
    void on_destroy() override;
};

}  // namespace lf::ui
