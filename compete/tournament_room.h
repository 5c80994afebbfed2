#pragma once
// The tournaments screen room_torneos: its loader sends the running and the finished lists
// and lays out one card per tournament; the header greets a first visit.
#include "engine/instance.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::compete {

inline constexpr double kLoaderX = 10, kLoaderY = 190;
inline constexpr std::size_t kMaxListed = 50;  // cards per list, whatever the reply holds

// Loader and anchor of the cards.
class obj_crea_botones_torneos : public Instance {
  public:
    LF_OBJECT(obj_crea_botones_torneos)
    void on_create() override;
    void on_draw() override {}

    int running_cards = 0;  // the finished list starts below these (and at least two)
};

// The header; shows the welcome on the first visit.
class obj_menu_torneos : public Instance {
  public:
    LF_OBJECT(obj_menu_torneos)
    void on_create() override;
    void on_draw() override;
};

void scr_callback_tournament_get_active(Instance& loader, const Value& reply);
void scr_callback_tournament_get_history(Instance& loader, const Value& reply);
void scr_callback_error_torneos(Instance& loader);

void register_tournament_room(Game& game);

}  // namespace lf::compete
