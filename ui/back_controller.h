#pragma once
// obj_back: the one persistent controller of the interface. It hooks every room start and end,
// answers the Back key (user event 8), keeps the pack download queue (user event 11), runs the
// ambient sparkles (alarm 3) and the rating survey timer (alarm 10), and asks "Exit?" at home.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "platform/value.h"

namespace lf::ui {

inline constexpr int kBackEvent = 8;
inline constexpr int kQueueEvent = 11;
inline constexpr int kSparkleAlarm = 3;
inline constexpr int kSurveyAlarm = 10;
inline constexpr int kSurveyRetryFrames = 120;
inline constexpr double kSurveyDefaultFrames = 21600;

class obj_back;

// What obj_back calls in the subsystems above the interface kit; an empty hook is logged and
// skipped.
struct BackHooks {
    // The pack-index refresh of the home room; its callbacks run as the controller.
    std::function<void(obj_back&)> refresh_pack_index;
    // Starts one queued pack download with the controller as caller.
    std::function<void(obj_back&, const Value& descriptor)> dlc_download;
    std::function<void(Game&)> create_custom_user;
    std::function<void(Game&)> updateUserNameOnServer;
    std::function<void(Game&)> scr_oculta_muestra_ui;
    // Builds the free song of the day on the home room.
    std::function<void(Game&)> build_song_of_the_day;
    // Opens the rating panel at a screen-layer position.
    std::function<void(Game&, double x, double y)> create_rating_panel;
    // Where the user/private sync keeps its pending "update the game?" question (-1: none).
    std::function<int*(Game&)> update_question;
};

struct BackState {
    Ref<obj_back> back;
    std::string room_anterior;
    BackHooks hooks;
};

BackState& back_state(Game& game);

class obj_back : public Instance {
  public:
    LF_OBJECT(obj_back)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_async(const AsyncEvent& event) override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& v) override;

    double canciones_costo = 3;
    std::string ordenamiento = "0-1-2-3-4-5-6";
    std::vector<std::string> ordenamiento_array;
    std::deque<Value> lista_canciones;
    int descargando = 0;
    int canciones_actualizadas = 0;
    int nuevas_canciones = 0;
    bool error_canciones = false;
    int estrellas = 0;
    std::optional<int> salir;
    // The open "which view?" prompt of the testing key O.
    std::optional<int> pedir_view;
    int respondioEncuesta = 0;
    int buscando = 0, encontre = 0;
    // The bar elements in the order they registered (ui/bar_button_base.h keeps it).
    std::vector<Ref<Instance>> objetos_interfaz;

  private:
    void refresh_on_home();
    void survey_due();
    void testing_keys();
    void log_asked_view(const Value& data);
};

// Makes the controller once; later calls keep the first one.
Ref<obj_back> create_obj_back(Game& game);
// The rooms where the survey panel may open.
bool survey_room(const std::string& room);

}  // namespace lf::ui
