#pragma once
// The rating panel: "do you like the game?" over a dark backdrop, framed by three clouds, with
// five stars that light up one after another and settle on three, and two confirmatory buttons.
// The player holds a touch on a star to choose it; OK stores the stars (1 to 5, 0 with none)
// under `encuesta`, and with three or more asks the store's review prompt when the network is
// up; "Not now" closes without an answer, so the panel comes back in a later run.
#include <array>

#include "ui/button.h"

namespace lf::ui {

inline constexpr double kRatingDepth = -15200;
inline constexpr int kRatingStars = 5;

class obj_encuesta_estrella;
class obj_encuesta_nube;

class obj_encuesta : public Instance {
  public:
    LF_OBJECT(obj_encuesta)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    void visit_fields(FieldVisitor& v) override;

    // The chosen star's number from 1 (leftmost), or 0 when none is chosen.
    int chosen() const;
    // Closes the panel after `frames` (0: now).
    void close_in(double frames);

    int cantidad = 0;
    int tween_borro = 0;
    double alphaBackground = 0;

  private:
    void make_clouds();
    void make_star();
    void light_all();
    void make_buttons();
    void settle_on_three();
    void choose(int numero);
    void close();
    void light_up_to(int numero);
    void draw_art();

    std::array<Ref<obj_encuesta_estrella>, kRatingStars> stars_;
    std::array<Ref<obj_encuesta_nube>, 3> clouds_;
    bool any_chosen_ = false;
};

// One star: `numero` 0 to 4 from the left; frame 0 dark, 1 lit.
class obj_encuesta_estrella : public Instance {
  public:
    LF_OBJECT(obj_encuesta_estrella)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    void set_lit(bool lit) { image_index = lit ? 1 : 0; }
    bool lit() const { return image_index >= 1; }
    // Ends the star's own lighting steps (a star has been chosen).
    void stop_intro();

    int numero = 0;
    int presionado = 0;
};

// A button of the panel: confirmatory, on the screen layer.
class RatingButton : public obj_parent_botones {
  public:
    void on_create() override;
    Ref<obj_encuesta> panel;

  protected:
    void set_label(const char* key, const char* sprite);
};

class obj_encuesta_ok : public RatingButton {
  public:
    LF_OBJECT(obj_encuesta_ok)
    void on_create() override;
    void on_click() override;
    void on_async(const AsyncEvent& event) override;

    int numero_presionado = 0;
    int este_objeto = 0;
    bool answered = false;

  private:
    void fold_away() { alarm[9] = 1; }
};

class obj_encuesta_no : public RatingButton {
  public:
    LF_OBJECT(obj_encuesta_no)
    void on_create() override;
    void on_click() override;
};

// Opens the panel at a screen-layer position, unless one is open.
void create_rating_panel(Game& game, double x, double y);

}  // namespace lf::ui
