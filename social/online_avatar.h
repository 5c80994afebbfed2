#pragma once
// The avatar on a card of the online screen's rows: the user's picture (else the generic
// face) with the online dot, following its card; a tap opens that user's profile.
#include "ui/avatar.h"

namespace lf::ui {
class obj_parent_lista;
}

namespace lf::social {

inline constexpr double kRowAvatarDepth = -200;

class obj_avatar_amigos : public ui::obj_avatar_parent {
  public:
    LF_OBJECT(obj_avatar_amigos)
    void on_create() override;
    void on_click() override;
};

// Makes a card's avatar at (x, y), following the card (and registered as its avatar), with the
// card's user record.
void make_card_avatar(ui::obj_parent_lista& card, double x, double y, double scale = 1);

}  // namespace lf::social
