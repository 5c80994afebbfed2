#pragma once
// Avatars: a user's picture, else a generic face; on a leaderboard's podium the frame of its
// place; in the rooms that show the player's profile a frame over the picture; and the online
// dot. The top-bar avatar follows the profile badge; the leaderboard's avatars stand in the
// popup's view.
#include <optional>
#include <string>

#include "platform/value.h"
#include "ui/bar_button_base.h"
#include "ui/button.h"

namespace lf::ui {

inline constexpr double kTopBarAvatarDepth = -502;

// What an avatar draws, beside the button base's fields.
struct AvatarFields {
    Value userData;  // the user shown: `userImage` (a picture's sprite) and `is_connected`
    std::optional<int> statusSprite;
    std::optional<int> frameSprite;  // the picture's frame, found once at the create
    bool drawAvatarStatus = false;
    bool isRankingAvatar = false;
    int rankingPosition = -1;  // 0 to 2 on a leaderboard's podium
    bool vinculado = false;
    bool sizeCalculado = false;
    double escalaRecuadro = 0;
};

// The decided look of one draw; the avatar's sprite and frame are already set.
struct AvatarPlan {
    bool draws = false;
    std::optional<double> frame_scale;  // the picture frame over it, by this ratio
    bool dot = false;
    int dot_frame = 0;
    double dot_x = 0, dot_y = 0;
};

// Sets the sprite for the podium or the picture and says what else to draw.
AvatarPlan plan_avatar(obj_parent_botones& self, AvatarFields& a, bool isRanking);
void drawAvatar(obj_parent_botones& self, AvatarFields& a, bool isRanking = false);
// Once the followed element exists, the avatar becomes its follower and its `avatar`.
void vincularAvatar(obj_parent_botones& self, AvatarFields& a);
// The rooms in which a picture gets its frame.
bool framed_avatar_room(const std::string& room);

class obj_avatar_parent : public obj_parent_botones, public AvatarFields {
  public:
    LF_OBJECT(obj_avatar_parent)
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void on_draw_gui() override;
    void on_click() override {}
};

// A row's avatar in a leaderboard, drawn with the popup through its view. A tap opens the
// statistics of its row's user; on the tournaments screen the player's own; none in a song.
class obj_avatar_ranking : public obj_avatar_parent {
  public:
    LF_OBJECT(obj_avatar_ranking)
    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_click() override;
};

// The player's avatar in the top bar, beside the profile badge `obj_usuario`; inert to taps.
class obj_avatar : public obj_parent_boton_interfaz, public AvatarFields {
  public:
    LF_OBJECT(obj_avatar)
    void on_create() override;
    void on_end_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_click() override {}

  private:
    void follow_record();
};

}  // namespace lf::ui
