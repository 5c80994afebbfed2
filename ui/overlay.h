#pragma once
// The darkening overlay: a full-screen dark layer that fades in by 0.04 a frame and out by 0.06.
// Buttons drawn behind the frontmost one do not react (the gate). Openers that keep theirs hold
// it as an OverlayHolder, so that closing takes their own first.
#include <functional>

#include "engine/instance.h"

namespace lf::ui {

inline constexpr double kOverlayFadeIn = 0.04;
inline constexpr double kOverlayFadeOut = 0.06;
inline constexpr double kOverlayShade = 0.6;  // how dark full darkness draws

class obj_oscuro : public Instance {
  public:
    LF_OBJECT(obj_oscuro)
    void on_create() override;
    void on_step() override;
    void on_user_event(int index) override;  // 0: remove now, 1: fade out
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    bool deleting = false;
    bool stop = false;
};

class OverlayHolder {
  public:
    virtual ~OverlayHolder() = default;
    Ref<obj_oscuro> oscuro;
};

// The main camera's freeze switch; the scrolling views register it.
struct OverlayCamera {
    std::function<void(Game&, bool can_move)> scr_puedo_mover_view;
};
OverlayCamera& overlay_camera(Game& game);

// A new overlay one depth behind the caller.
Ref<obj_oscuro> scr_oscurecer(Instance& caller);
// Closes one overlay: the caller's own when it still exists, else the newest; fading or at once.
void scr_oscuro_cerrar(Instance& caller, bool fade = true);
// The overlay drawn in front of all others (smallest depth), or null.
Ref<obj_oscuro> frontmost_overlay(Game& game);

}  // namespace lf::ui
