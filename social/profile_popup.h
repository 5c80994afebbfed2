#pragma once
// The profile popup obj_info_usuario of the statistics screen. Three frames after it is made
// it asks for the shown user's data (the sync for the player, the public data for anyone
// else) behind the loading overlay; once the data is in it draws name, id, online word, win
// rate, songs completed and tournament medals, the player's own diamonds and stars, and for
// another user the friendship and challenge buttons. Also the ways in and out of it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/value.h"
#include "ui/button.h"

namespace lf::social {

inline constexpr const char* kStatisticsRoom = "room_estadisticas";
inline constexpr double kProfileDepth = -14250;
inline constexpr int kProfileCloseEvent = 10;
inline constexpr int kProfileDestroyAlarm = 3;

// Shows a user's profile: the id becomes user_id_request_actual and the statistics screen
// opens. An id that is not a whole number (or a text of digits) is logged and goes nowhere.
void scr_mostrar_info_usuario(Game& game, const Value& userId);
// Closes the open profile popup: its backdrop fades, its avatar folds away, and it shrinks
// away and is gone half a second later. Nothing happens without a popup or a second time.
void scr_ocultar_info(Game& game);

// "WinRate: " and the win rate with its "%".
std::string win_rate_line(double winrate);

// One text the popup writes: centred on (x, y) from its top-left corner.
struct ProfileText {
    std::string text;
    double x = 0, y = 0, scale = 1;
    int colour = 0xFFFFFF;
    double wrap = -1;  // screen pixels; -1: one line
};

class obj_info_usuario : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_info_usuario)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override;
    void on_draw_gui() override {}
    void left_pressed(bool) override {}  // a panel, not a control
    void on_click() override {}

    // Copies the record's figures, makes the buttons and marks the information loaded.
    void userToVars(const Value& record);
    void createButtons();
    // How far the name's wrapped height moves the name and the id line down.
    double name_shift();
    // What it writes once loaded, in drawing order (the player's boxes only on their own).
    std::vector<ProfileText> texts();

    Value userData;
    int soy_yo = 0;
    Value amigo_id;
    std::string amigo_nombre;
    double duelos_jugados = 0, duelos_ganados = 0, duelos_perdidos = 0, winrate = 0;
    double canciones_completadas = 0;
    Value es_amigo = false, solicitud_recibida = 0;
    double win_1 = 0, win_2 = 0, win_3 = 0, total = 0;
    bool informacion_cargada = false;
    Ref<ui::obj_parent_botones> imagen_avatar, boton_acciones, boton_duelo;
    int untween = 0;
    double backdrop_alpha = 0;  // the dark backdrop behind it

  private:
    void start_loading();
    void refresh();
    void friend_operation(int alarm);
    void draw_pictures();
};

}  // namespace lf::social
