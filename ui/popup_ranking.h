#pragma once
// The song leaderboard and the tournament standings open as popups: a frame at room x 525 and
// below, seen through camera view 1 from 22 % of the screen's height down. While one is open
// the end screen's buttons stand out of sight at x 999, and the tournament cards 999 px aside.
#include <functional>
#include <optional>
#include <string>

#include "ui/popup_parts.h"

namespace lf::ui {

inline constexpr double kPopupLeft = 525;
inline constexpr double kPopupTopShare = 0.22;
inline constexpr double kListInset = 3;         // the leaderboard list stands 3 px left and down
inline constexpr double kAsideX = 999;          // where the end screen's buttons wait
inline constexpr double kCardShift = 999;       // how far the tournament items step aside
inline constexpr double kListDepthAhead = 200;  // the list view is this far in front of its caller
inline constexpr int kPopupLoadEvent = 10;

class obj_ranking_popup;

// What the popups call in the work above the interface kit; an empty hook is logged.
struct PopupHooks {
    // Loads the rows of the current song's leaderboard into the list view.
    std::function<void(obj_ranking_popup&)> load_leaderboard;
    // The bars' hide and show, with "arriba" or "abajo".
    std::function<void(Game&, const std::string&which)> scr_ocultar_ui, scr_mostrar_ui;
};

PopupHooks& popup_hooks(Game& game);

// The popup frame; a press above its top edge closes the popup.
class obj_ranking_popup : public PopupPiece {
  public:
    LF_OBJECT(obj_ranking_popup)
    void on_create() override;
    void on_step() override;
    void on_user_event(int index) override;  // 10 load the rows, 9 hide the view and go

    int dif = 2;
    int cancion = 0;
    bool cerrando = false;     // sliding away
    bool cards_aside = false;  // the tournament items stand 999 px to the right
};

// `song` is the caller's: the frame loads the current song itself.
void openPopupRanking(Instance& caller, int song, int dif, std::optional<double> y = std::nullopt,
                      int view = 1);
void closePopupRanking(Game& game, std::optional<int> view = std::nullopt);
void openPopupRankTorneo(Instance& caller, double x = kPopupLeft,
                         std::optional<double> y = std::nullopt, int view = 1);
void closePopupRankTorneo(Game& game, std::optional<int> view = std::nullopt);

}  // namespace lf::ui
