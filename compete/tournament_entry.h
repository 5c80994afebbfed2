#pragma once
// Starting a tournament's song on hard as a tournament song (the Play press is the button's).
namespace lf::compete {

class obj_torneo;

// The card's alarm 2: the play settings of a tournament song, then room_cancion.
void start_tournament_song(obj_torneo& card);

}  // namespace lf::compete
