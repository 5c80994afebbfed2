#pragma once
// Entering a tournament from its card: the Play press registers the player, schedules the end
// reminder, makes sure the song is on the device and starts it on hard as a tournament song.
namespace lf::compete {

class obj_jugar_torneo;
class obj_torneo;

// The Play press (once per button).
void enter_tournament(obj_jugar_torneo& button);
// While the press waits for its song: starts it once the song's music is on the device.
void wait_for_song(obj_jugar_torneo& button);
// The card's alarm 2: the play settings of a tournament song, then room_cancion.
void start_tournament_song(obj_torneo& card);

}  // namespace lf::compete
