#pragma once
// The parts of the leaderboard and standings popups that hold no rows yet: the dark band over
// the screen above the popup, the list background under its frame, and the two list views that
// scroll their camera view. The rows themselves belong to the leaderboard and tournament work.
#include "engine/instance.h"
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

class obj_move_view_ranking : public PopupListView {
  public:
    LF_OBJECT(obj_move_view_ranking)
    int dif = 2;  // 1 easy, 2 normal, 3 hard
};

// While the standings are open the menu camera stands still; it is back at the top after.
class obj_move_view_rank_torneo : public PopupListView {
  public:
    LF_OBJECT(obj_move_view_rank_torneo)
    void on_create() override;
    void on_destroy() override;
};

}  // namespace lf::ui
