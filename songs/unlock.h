#pragma once
// Unlocking a song for good: the buttons of a locked song card (diamonds, 3 stars, a rewarded
// video) and scr_unlock_song, which turns the card into an unlocked one and asks for its pack.
// The reward button gives 2 stars once per song done at every difficulty. The card builder
// sets `cual` (and the diamond price in `cantidad`) and makes each button follow its card.
#include "core/currencies.h"
#include "songs/song_card.h"
#include "ui/button.h"

namespace lf::songs {

inline constexpr double kRoomSpeed = 60;
inline constexpr int kSongRewardStars = 2;
inline constexpr int kUnlockEvent = 11;  // the card places its followers again

// What the three unlock buttons share: their song, the download they asked for once, and
// folding away once their card is unlocked.
class unlock_button_base : public ui::obj_parent_botones {
  public:
    void on_user_event(int index) override;
    // Alarm 1: the unlock that follows a purchase.
    void on_alarm(int index) override;
    void visit_fields(FieldVisitor& v) override;
    song_card_base* card() const;

    int cual = 0;
    int descargando = 0;

  protected:
    void make_button(const char* sprite, int icon_sprite);
    void set_label(const std::string& text);
    // A purchase, once: the balance pays the price, the flag is stored and the unlock follows
    // `delay` frames later. A short balance sends the player to the shop with its notice.
    void buy(int& unavez, core::Currency currency, int price, double delay);

  private:
    bool folding = false;
};

class obj_comprar_diamantes : public unlock_button_base {
  public:
    LF_OBJECT(obj_comprar_diamantes)
    void on_create() override;
    void on_step() override;
    void on_click() override;
    void visit_fields(FieldVisitor& v) override;

    int unavez = 0;  // 1 once paid
};

class obj_comprar_estrellas : public unlock_button_base {
  public:
    LF_OBJECT(obj_comprar_estrellas)
    void on_create() override;
    void on_click() override;
    void visit_fields(FieldVisitor& v) override;

    int cant = 3;  // the star price, whatever the builder gives
    int unavez = 0;
};

class obj_comprar_video : public unlock_button_base {
  public:
    LF_OBJECT(obj_comprar_video)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;
    void on_video_reward() override;
};

class obj_recompensa_cancion : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_recompensa_cancion)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;

    int unavez = 0;
};

// Run in the unlock button's scope: the card drops its buy and video buttons, becomes unlocked
// and gets its play button; the song's pack is asked for once; the flag is stored.
void scr_unlock_song(unlock_button_base& button, int song);

}  // namespace lf::songs
