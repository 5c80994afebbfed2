#pragma once
// The display-tuning panel of a testing run: parameter records over the views, cameras, room
// and scale globals, and one slider per value that drags it between half and one and a half
// times its value at the bar's centre. The arrow steps the view the records act on. Presses
// are read in screen-layer units, whatever the views show. It is made closed by G and opened
// by holding on with the right button; I and the records' prompts ask through the text input,
// one question at a time.
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/instance.h"

namespace lf::ui {

inline constexpr int kPanelCloseEvent = 8;
inline constexpr int kPanelBuildEvent = 9;
inline constexpr int kPanelListEvent = 10;
inline constexpr int kPanelChooseEvent = 11;
inline constexpr double kPanelDepth = -13000;

struct PanelParam {
    std::string propName;
    std::string valueType;  // "camera", "view" or empty
    std::function<std::array<double, 2>()> getter;
    std::function<void(double, double)> setter;
    std::array<std::string, 2> labels;  // the prompts of the two values
    // Why the values cannot be set now ("" when they can); none: they always can.
    std::function<std::string()> unavailable;
};

// One question of a prompt chain: which record, which view, or one value of a record.
struct PanelAsk {
    enum class Kind { Record, View, Value } kind = Kind::Record;
    size_t param = 0;
    int component = 0;
};

class obj_gui_menu : public Instance {
  public:
    LF_OBJECT(obj_gui_menu)
    bool on_screen_layer() const override { return true; }
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_async(const AsyncEvent& event) override;
    void on_draw() override {}
    void on_draw_gui() override;
    void visit_fields(FieldVisitor& v) override;

    // Shows the panel; its sliders follow once it has unfolded.
    void open();
    std::string values_text(size_t index);
    // Asks for both values of record `index` (and first for its view), then applies them.
    void ask_values(size_t index);
    // A question of the chain is open.
    bool asking() const { return dialog_.has_value(); }

    std::vector<PanelParam> parametros;
    int seleccionado = 0;
    int cualView = 0;
    int segundos_para_abrir = 3;
    int abrir_en = 0;
    int unavez = 0;

  private:
    void list_params();
    void build_sliders();
    void close();
    void right_button();
    void keys();
    void ask_next();
    void take_answer(const std::string& typed);
    void cancel_chain(const std::string& why);

    std::deque<PanelAsk> chain_;
    std::optional<int> dialog_;
    std::array<double, 2> typed_{0, 0};
};

class obj_gui_button : public Instance {
  public:
    LF_OBJECT(obj_gui_button)
    bool on_screen_layer() const override { return true; }
    void on_step() override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;

    int numeroParametro = 0;
    int opcion = 0;
    double initialValue = 0, myValue = 0;
    double limitX1 = 0, limitX2 = 0, xInitial = 0;
    std::string _text;
    bool pressed = false;
    Ref<obj_gui_menu> panel;

  private:
    void drag(obj_gui_menu& menu, double nx);
};

class obj_gui_flecha : public Instance {
  public:
    LF_OBJECT(obj_gui_flecha)
    bool on_screen_layer() const override { return true; }
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    Ref<obj_gui_menu> panel;
};

// Key G of a testing run: makes the panel, closed, at the centre of the screen layer, unless
// one exists.
Ref<obj_gui_menu> make_display_panel(Game& game);
// A typed whole number; anything else (empty, letters, out of range) is refused.
std::optional<int> parse_prompt_int(const std::string& text);
// One line with the view's visibility, camera and port.
std::string view_settings_text(Game& game, int view);

}  // namespace lf::ui
