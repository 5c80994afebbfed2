#pragma once
// The duel invitation balloon: it drops in to rest at y 82 with the challenger's avatar and
// text and the stake, carries an accept and (for a received challenge) a reject button, can be
// swiped off, and is removed a minute after it was made. It keeps the challenge it was made
// for, so that its buttons answer that challenge whatever arrives later. On the duel result
// screen an invitation from the same opponent reads as a rematch offer.
#include <string>

#include "social/notification_balloon.h"
#include "ui/avatar.h"

namespace lf::social {

class obj_globo_notificacion_duelo : public ui::obj_parent_botones, public ui::ListEntry {
  public:
    LF_OBJECT(obj_globo_notificacion_duelo)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_step() override;
    void on_draw_gui() override;
    void on_destroy() override;
    bool set_member(const std::string& name, const Value& value) override;
    void setCustomValues() override;

    Value mi_id;
    std::string type, title, text, date;
    bool read = false;
    Value diamantes;
    std::string texto_revancha;
    bool isPopup = false;
    double posicionRespectoRoom = 82;
    bool anim_completada = false;
    BalloonSwipe swipe;
    Value desafio;  // the challenge shown: desafioStruct as it was made
    Ref<Instance> boton_avatar;

  private:
    void make_buttons();
    void accept();
    void reject();
    bool reads_as_rematch();
};

// The challenger's face on the invitation: the generic avatar (the push carries no picture),
// small, on the screen layer, inert to taps.
class obj_avatar_duelos : public ui::obj_avatar_parent {
  public:
    LF_OBJECT(obj_avatar_duelos)
    void on_create() override;
};

// The accept button: no label for 5 frames, then "aceptar" (a received challenge) or "jugar".
class obj_ok_aceptar_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_ok_aceptar_duelo)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;
    void on_draw_gui() override;
    Ref<obj_globo_notificacion_duelo> globo;
    std::string label;
};

// The reject button: tracks the balloon and asks before it rejects.
class obj_no_aceptar_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_no_aceptar_duelo)
    void on_create() override;
    void on_step() override;
    void on_click() override;
    void on_draw_gui() override;
    Ref<obj_globo_notificacion_duelo> globo;
};

// The accept's reply: the hold released and the duel's fixture.
void scr_callback_challenge_accept(Instance& self, const Value& reply);
// The reject's reply: counted, the hold released.
void scr_callback_challenge_delete(Instance& self, const Value& reply);

// An invitation for the entry, for the current challenge, at the top of the screen.
void show_invitation_balloon(Game& game, const Value& entry);

}  // namespace lf::social
