#pragma once
// The online screen: the player's friend requests, friends and recently connected players in
// three rows of cards, rebuilt from the social tables whenever a sync ends here; a reload
// button that fetches a fresh sync (and then stays locked for a while) and the way to the
// friend search.
#include "engine/room.h"
#include "ui/button.h"

namespace lf::social {

inline constexpr const char* kOnlineRoom = "room_online";
// Where the rows stand, and where the lower two move when there is no request.
inline constexpr double kRequestsRowY = 140, kFriendsRowY = 330, kConnectedRowY = 520;
inline constexpr double kFriendsRowUpY = 210, kConnectedRowUpY = 400;
inline constexpr double kRowX = 8;
inline constexpr int kReloadLockSteps = 2;  // 3 s for the first, then 1 s each

class obj_boton_reload : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_reload)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_click() override;

    int limit = 0;  // the click works only at 0
};

RoomDef online_room(Game& game);
// The row builders' rows (done once at start-up).
void register_online_rows(Game& game);

}  // namespace lf::social
