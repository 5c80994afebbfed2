#pragma once
// The button base of every control a player taps. Room buttons (click_gui 0) take the
// runtime's pointer events in room coordinates; screen buttons (click_gui 1) live on the screen
// layer and poll pointer 0 themselves at the end of every step. A press passes the modal gate
// (scr_puedo), gives feedback and marks the button pressed; its release runs the click (user
// event 10, on_click). A drag cancels the press: 20 px for room buttons, 10 px or leaving the
// box for screen buttons.
#include <optional>
#include <string>
#include <vector>

#include "core/rewarded_video.h"
#include "engine/instance.h"
#include "ui/text_params.h"

namespace lf::ui {

inline constexpr double kRoomDriftPx = 20;
inline constexpr double kScreenDriftPx = 10;
inline constexpr double kPressedScale = 0.95;

class obj_parent_botones;

struct Follower {
    Ref<obj_parent_botones> who;
    double dx = 0, dy = 0;
};

class obj_parent_botones : public Instance, public core::RewardedAsker {
  public:
    LF_OBJECT(obj_parent_botones)
    void on_create() override;
    void on_end_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_async(const AsyncEvent& event) override;
    void on_draw() override;
    void on_draw_gui() override;
    bool on_screen_layer() const override { return click_gui == 1; }
    void on_pointer_pressed() override;
    void on_pointer_released() override;
    void on_pointer_leave() override;
    void on_global_released() override;
    void visit_fields(FieldVisitor& v) override;

    // The three pointer operations a derived type may replace.
    virtual void left_pressed(bool playSound = true);
    virtual void left_released();
    virtual void left_leave();
    // The click (user event 10); the base only reports that the derived type lacks one.
    virtual void on_click();
    // While a screen button is held inside its box.
    virtual void on_held() {}

    void applyScale(double factor);
    TextParams& activeText();
    TextParams& activeTitle();
    void setIcon(std::optional<int> sprite, int frame = 0);
    void follow(obj_parent_botones& leader);

    // Drawing steps, for derived types' own drawing.
    void drawTextAndTitle();
    void drawIcon(std::optional<double> px = std::nullopt, std::optional<double> py = std::nullopt);
    void drawNotifications();
    void ownDraw();
    void ownDrawGui();

    int _pressed = 0;
    double yPressed = 0;
    int click_gui = 0;
    bool isButton = true;
    bool isInterfaz = false;
    bool interfazButton = false;
    bool boton_confirmatorio = false;
    bool isTitleButton = false;
    bool enabled = true;
    bool mostrar = true;
    bool cambiar_estado = false;
    int tween_borro = 0;
    bool arriba = false, abajo = false;
    int seleccionado = 0;
    std::optional<double> escalaPersonalizada;
    double escalaBoton = 1;
    int cantidad = 4;
    std::optional<TextParams> textParams, titleParams;
    bool mustDrawText = false, mustDrawTitle = false;
    int iconSprite = -1, iconSubImage = 0;
    bool mustDrawIcon = false;
    double iconWidth = 0;
    double number_auxiliar_x = 0, number_auxiliar_y = 0;
    int cantidad_notificaciones = 0;
    std::optional<int> circulo_rojo;
    bool dibujarNotificaciones = true;
    bool brillar = false;
    std::optional<int> mi_view;
    std::optional<int> miview;
    Ref<obj_parent_botones> cualsigo;
    Ref<obj_parent_botones> avatar;  // the avatar that follows this element
    double xdif = 0, ydif = 0;
    std::vector<Follower> obj_seguidor;
    Ref<Instance> boton_ok, boton_no;
    double xx = 0, yy = 0;
    double originalWidth = 0, originalHeight = 0;
    std::optional<double> minY, maxY;  // the band of a swiped card
    std::optional<std::string> text_teclado;

  protected:
    // The pointer-leave handler: cancels a press without its action.
    void cancel_press();

  private:
    void poll_screen_pointer();
    void pulse();
    void fold();
    void fade();
    void place_followers();
    void glide_to_leader();
};

}  // namespace lf::ui
