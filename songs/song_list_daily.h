#pragma once
// The free song of the day on the home room: a song drawn at random among those whose music is
// installed, a locked one when a draw finds it, shown as an unlocked card under its caption.
// Nothing is stored: the song stays locked in the song list, and the next visit draws again.
#include <optional>

#include "engine/instance.h"
#include "songs/song_card_button.h"

namespace lf::songs {

inline constexpr int kBuildDailyCardEvent = 10;

// The caption "cancion_gratuita_del_dia", drawn in white 20 px above its position.
class obj_canc_recomendada : public Instance {
  public:
    LF_OBJECT(obj_canc_recomendada)
    void on_draw() override;
};

class obj_crea_cancion_random : public Instance {
  public:
    LF_OBJECT(obj_crea_cancion_random)
    void on_create() override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& v) override;

    int canciones_cantidad_gratuitas = 0;
    int cancion = -1;  // the drawn song, -1 when no song has its music
    Ref<obj_boton1> card;
};

// Up to `draws` draws among `songs`: the first that `unlocked` calls locked, else the last drawn.
template <class Draw, class Unlocked>
std::optional<int> draw_song_of_the_day(const std::vector<int>& songs, int draws, Draw draw,
                                        Unlocked unlocked) {
    if (songs.empty()) return std::nullopt;
    int last = songs[0];
    for (int i = 0; i < std::max(1, draws); ++i) {
        last = songs[draw(static_cast<int>(songs.size()) - 1)];
        if (!unlocked(last)) return last;
    }
    return last;
}

// Registers the home room's builder of the free song of the day with obj_back.
void register_song_of_the_day(Game& game);

}  // namespace lf::songs
