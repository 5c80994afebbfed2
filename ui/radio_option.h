#pragma once
// Radio options: options grouped by `categoria`, of which a press selects one (frame 1) and
// turns the others of the group to frame 0. Three groups: the difficulty ("dificultad", which
// writes the play settings' difficulty and the shown best score), the number of players
// ("players", read from obj_player1's frame) and the quick duel's boxes ("duelo_aleatorio").
#include <string>

#include "platform/value.h"
#include "ui/button.h"

namespace lf::ui {

inline constexpr const char* kDifficultyGroup = "dificultad";
inline constexpr const char* kPlayersGroup = "players";
inline constexpr const char* kQuickDuelGroup = "duelo_aleatorio";

// The online screen's send button keeps the difficulty its options pick.
class DifficultyTaker {
  public:
    virtual ~DifficultyTaker() = default;
    std::string dificultad_seleccionada;
};

class obj_parent_seleccionable : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_seleccionable)
    void on_create() override;
    void on_draw() override;
    void left_pressed(bool playSound = true) override;
    void left_released() override;

    // Marks this option and writes its group's choice; the other options are left as they are.
    void selectButton();

    std::string categoria;
    double cuanto = 0;
    Value dificultad;  // "easy", "normal", "hard"; 1, 2, 3 for the quick duel's boxes
    std::string texto;
    int costo = 0;
    // false: the press selects; true: the release over the option does.
    bool onReleased = false;

  protected:
    // A member's creation: the family's, then its group, value and label key.
    void option_create(const char* sprite, const char* group, Value value, const char* key);

  private:
    void choose();
    void select_difficulty();
    void draw_label();
};

class obj_botoneasy : public obj_parent_seleccionable {
  public:
    LF_OBJECT(obj_botoneasy)
    void on_create() override;
};

// The default difficulty: selected as it is made.
class obj_botonnormal : public obj_parent_seleccionable {
  public:
    LF_OBJECT(obj_botonnormal)
    void on_create() override;
};

class obj_botonhard : public obj_parent_seleccionable {
  public:
    LF_OBJECT(obj_botonhard)
    void on_create() override;
};

// One player: selected as it is made.
class obj_player1 : public obj_parent_seleccionable {
  public:
    LF_OBJECT(obj_player1)
    void on_create() override;
};

class obj_player2 : public obj_parent_seleccionable {
  public:
    LF_OBJECT(obj_player2)
    void on_create() override;
};

// The quick duel's difficulty boxes: the chosen one gives its difficulty and star cost to the
// quick-duel button and is remembered as the user value "aleatorio_dificultad".
class obj_aleatorio_cuadro_parent : public obj_parent_seleccionable {
  public:
    LF_OBJECT(obj_aleatorio_cuadro_parent)

  protected:
    void box_create(int level, const char* key);
};

class obj_aleatorio_cuadro_easy : public obj_aleatorio_cuadro_parent {
  public:
    LF_OBJECT(obj_aleatorio_cuadro_easy)
    void on_create() override { box_create(1, "easy"); }
};

class obj_aleatorio_cuadro_normal : public obj_aleatorio_cuadro_parent {
  public:
    LF_OBJECT(obj_aleatorio_cuadro_normal)
    void on_create() override { box_create(2, "normal"); }
};

class obj_aleatorio_cuadro_hard : public obj_aleatorio_cuadro_parent {
  public:
    LF_OBJECT(obj_aleatorio_cuadro_hard)
    void on_create() override { box_create(3, "hard"); }
};

// Selects a quick-duel box unless it is selected already.
void scrSeleccionarDificultadDueloAleatorio(obj_parent_seleccionable& box);

}  // namespace lf::ui
