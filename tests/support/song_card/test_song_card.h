#pragma once
// A stand-in for the song list's card: its play button follows it, it keeps the fields the
// download queue sets, and it counts the replacements an unlock asks of it.
#include "songs/song_card.h"
#include "songs/unlock.h"

namespace lf::test {

class obj_test_play : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_playcancion)
};

class obj_test_card : public songs::song_card_base {
  public:
    LF_OBJECT(obj_boton1)
    Ref<ui::obj_parent_botones> make_play_button() override {
        auto play = world().create<obj_test_play>(x + 100, y + 60, depth - 1);
        play->follow(*this);
        return play;
    }
    void visit_fields(FieldVisitor& v) override {
        song_card_base::visit_fields(v);
        v.visit("instalado", instalado) && v.visit("ordenamiento", ordenamiento);
    }
    void on_user_event(int index) override {
        song_card_base::on_user_event(index);
        if (index == songs::kUnlockEvent) ++replaced;
    }
    int instalado = 0;
    int ordenamiento = 0;
    int replaced = 0;
};

}  // namespace lf::test
