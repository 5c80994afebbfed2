#include "songs/play/pause_button.h"

#include "core/audio.h"
#include "engine/game.h"
#include "songs/play/play_request.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kLeaveAlarm = 0;  // the quick duel's question answered OK

bool friend_duel(Game& game) {
    return play_request(game).multiplayer;
}

}  // namespace

void obj_botonpausa::on_create() {
    use_sprite(*this, "spr_botonpausa");
    obj_parent_botones::on_create();
    click_gui = 1;
}

void obj_botonpausa::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index != kLeaveAlarm) return;
    core::detenerMusicaGameplay(game());
    world().room_goto("room_inicio");
}

void obj_botonpausa::on_user_event(int index) {
    if (index == 0) request_pause();
    obj_parent_botones::on_user_event(index);
}

void obj_botonpausa::on_click() {
    event_user(0);
}

// Hidden in a friend duel, where a press still explains why there is no pause.
void obj_botonpausa::on_draw_gui() {
    if (!friend_duel(game())) obj_parent_botones::on_draw_gui();
}

void obj_botonpausa::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("pausa", pausa);
}

void scr_pedir_pausa(Game& game) {
    if (auto button = game.world().first<obj_botonpausa>()) button->event_user(0);
}

}  // namespace lf::songs
