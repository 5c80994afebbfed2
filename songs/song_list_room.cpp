/*
 * Defines room_menu once and puts its entry steps in creation_code, which keeps them in a fixed
 * order: the backdrop, the cleared archivo, the caller's on_enter, then the music.
 */
#include "songs/song_list_room.h"

#include "core/audio.h"
#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play_settings.h"
#include "songs/song_list.h"
#include "songs/song_list_daily.h"
#include "ui/bar_layout.h"
#include "ui/menu_backdrop.h"
#include "ui/move_view.h"

namespace lf::songs {

namespace {

constexpr double kMusicFadeMs = 1500;

// Leaves missing or paused music alone and does nothing unless sonido is the number 1. Otherwise
// the gain fades over 1.5 seconds instead of jumping.
void menu_music_up(Game& game) {
    const core::CoreGlobals& g = core::globals(game);
    Audio& audio = game.platform().audio();
    if (!g.id_musica_fondo || audio.is_paused(*g.id_musica_fondo)) return;
    if (!g.sonido.is_number() || g.sonido.get<double>() != 1) return;
    audio.set_gain(*g.id_musica_fondo, core::kMenuMusicGain, kMusicFadeMs);
}

}  // namespace

void register_song_list_room(Game& game, std::function<void(Game&)> on_enter) {
    register_song_of_the_day(game);
    // The hook above is set on each call, but once the room exists the call ends here and its
    // on_enter is dropped.
    if (game.rooms().exists("room_menu")) return;
    RoomDef room;
    room.name = "room_menu";
    room.views_enabled = true;
    room.views[0].visible = true;
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    room.instances.push_back(place<ui::obj_move_view>(0, 0));
    room.instances.push_back(place<obj_creabotones>(kListX, kFirstCardY));
    ui::add_bars(room);
    room.creation_code = [on_enter = std::move(on_enter)](Game& g) {
        ui::set_menu_backdrop(g);
        play_settings(g).archivo.clear();
        if (on_enter) on_enter(g);
        menu_music_up(g);
    };
    game.rooms().add(room);
}

}  // namespace lf::songs
