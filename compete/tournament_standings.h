#pragma once
// A tournament's standings in the leaderboard popup frame: the podium of the first three, rows
// down to place 100, and the player's own row below them when placed beyond 100.
#include <optional>
#include <string>

#include "engine/instance.h"
#include "ui/ranking_rows.h"

namespace lf::compete {

class obj_torneo;

inline constexpr int kStandingsRows = 100;
inline constexpr double kOwnRowGap = 80;
inline constexpr int kOwnRowColour = ui::kOwnRowColour;

// The standings view's contents; it stands with the popup's list view and scrolls with it.
class obj_standings_torneo : public Instance {
  public:
    LF_OBJECT(obj_standings_torneo)
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;

    Ref<obj_torneo> cual_torneo;  // nothing is drawn without it
    std::optional<long long> mi_posicion;
    long long mi_score = 0;
    long long num_participantes = 0;  // at most 100
    std::optional<long long> premio_1, premio_2, premio_3;
    std::string texto_torneo, texto_enganchado, texto_dificultad = "HARD";
    double yinicial = 0;
    double margenYInicialTexto = 0;
    double margenY = 0;
    bool botonesCreados = false;

    // Where row i (0 first) stands, from the view's left edge and yinicial.
    struct Spot {
        double name_x, name_y, score_x, score_y;
    };
    Spot row_spot(int i) const;
    double rows_top() const;
    double own_row_y() const;
    // Row i's colour: the player's own in cyan, the podium's others white, the rest violet.
    int row_colour(int i);  // the player's own row, when placed beyond the list
    bool own_row_shown() const { return mi_posicion && *mi_posicion > kStandingsRows; }

  private:
    void create_avatars();
    void draw_rows();
    void line(const std::string& s, double tx, double ty, double scale, int colour = 0xFFFFFF,
              int font = 0);
};

// The card's user event 3.
void open_standings(obj_torneo& card);

// A standings name: its first 20 characters, and the scale it is drawn at.
std::string standings_name(const std::string& name, double& scale);

}  // namespace lf::compete
