#pragma once
// The in-app banner that opens at the top of the screen: grows in, drifts 15 px down over its
// duration, then folds away. A newer banner pushes the older ones down by 0.82 of a banner.
#include <optional>
#include <string>

#include "engine/instance.h"

namespace lf::ui {

inline constexpr double kBannerDepth = -1100;

class obj_notificacion_animacion : public Instance {
  public:
    LF_OBJECT(obj_notificacion_animacion)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    std::optional<std::string> titulo, mensaje;
    double extra_y_titulo = 0;
    double ancho_max = 250;
    double duration = 2.5;
};

// The height of the banner sprite, which sets where banners stand.
double banner_height(Game& game);
// Shows a banner of a kind (0, 1, or 2 the error look) above the ones already shown.
Ref<obj_notificacion_animacion> show_banner(Game& game, const std::string& title,
                                            const std::string& message, int kind = 0);

}  // namespace lf::ui
