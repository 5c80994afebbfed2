#pragma once
// The friend search screen: the player types another player's user name or id into the
// on-screen keyboard and a friend request goes to whatever the text names. The player's own
// name (in any letter case) or id is refused before anything is sent.
#include <string>

#include "engine/room.h"
#include "ui/button.h"
#include "ui/keyboard.h"

namespace lf::social {

inline constexpr const char* kFriendSearchRoom = "room_buscar_amigos";
inline constexpr int kSearchMinChars = 1, kSearchMaxChars = 17;

class obj_buscaramigo : public Instance, public ui::TextReceiver {
  public:
    LF_OBJECT(obj_buscaramigo)
    void on_user_event(int index) override;

    int buscarid = 0;  // 1: the text is an id (once the id button was used)
    std::string name;
    Ref<ui::obj_texto> tex;

  private:
    void open_keyboard();
    void confirm();
    bool own_account(const std::string& text);
};

// Searches by id: the text typed next must be the other player's id.
class obj_buscar_id : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_buscar_id)
    void on_create() override;
    void left_pressed(bool playSound = true) override;
    void on_click() override;
};

// The online screen's way to the search screen.
class obj_buscar_amigos : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_buscar_amigos)
    void on_create() override;
    void on_click() override;
};

RoomDef friend_search_room(Game& game);

}  // namespace lf::social
