#include "compete/tournament_scroller.h"

#include "engine/game.h"
#include "ui/popup_ranking.h"

namespace lf::compete {

void obj_mouseytorneos::on_create() {
    drag.yinicial = y;
    drag.yfinal = kSecondScrollerBottom;
}

void obj_mouseytorneos::on_step() {
    ui::simplePinch_updateViewMenu2(*this, drag);
    // While the standings popup is up, view 1 is its own, sliding out included.
    if (!world().exists<ui::obj_ranking_popup>()) world().views[1].camera_y = y;
}

}  // namespace lf::compete
