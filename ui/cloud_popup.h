#pragma once
// The cloud popup: a panel over a full-screen backdrop with a title, a text and OK and/or
// Cancel, framed by three drifting clouds. Its owner receives user event 10 on OK (and closes
// the popup when it wishes, through the popup's alarm 1) and user event 11, once, when the
// popup closes. Cancel closes every cloud popup of the room.
#include <string>

#include "engine/instance.h"
#include "ui/button.h"

namespace lf::ui {

class obj_creanubes : public Instance {
  public:
    LF_OBJECT(obj_creanubes)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    void visit_fields(FieldVisitor& v) override;

    void setConfig(Ref<Instance> owner, bool hasOk, bool hasCancel,
                   const std::string& titleKey = "", const std::string& textKey = "",
                   const std::string& okKey = "aceptar", const std::string& cancelKey = "cancelar");

    Ref<Instance> cualGestiono;
    bool tieneBotonOk = false, tieneBotonCancela = false;
    std::string texto_1, texto_2, textoOk, textoCancela;
    double alphaBackground = 0;
    int tween_borro = 0;

  private:
    void make_clouds();
    void make_buttons();
    void close();
    void draw_texts();
};

// The popup's buttons: confirmatory screen buttons whose cualGestiono is their popup.
class obj_boton_cloud : public obj_parent_botones {
  public:
    void on_create() override;
    Ref<obj_creanubes> cualGestiono;
};

class obj_boton_ok : public obj_boton_cloud {
  public:
    LF_OBJECT(obj_boton_ok)
    void on_create() override;
    void on_click() override;
};

class obj_boton_no : public obj_boton_cloud {
  public:
    LF_OBJECT(obj_boton_no)
    void on_create() override;
    void on_click() override;
};

// A cloud of the popup: glides in from its side and flies back out when the popup closes.
class obj_encuesta_nube : public Instance {
  public:
    LF_OBJECT(obj_encuesta_nube)
    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    void animarNube();
    void desaparecer();
};

// Gives a popup button its label and its popup.
void configureButton(obj_boton_cloud& button, obj_creanubes& popup, const std::string& label);

}  // namespace lf::ui
