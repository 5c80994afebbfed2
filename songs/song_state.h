#pragma once
// The player's progress per song (best score per difficulty, played, unlocked, the reward),
// the synced text that mirrors it, the unlock rule, and what a screen needs to show one song
// (its data, state, type, price and whether it is locked).
#include <array>
#include <string>

#include "platform/value.h"
#include "songs/play_settings.h"

namespace lf {
class Game;
}

namespace lf::songs {

// Store keys of song N's progress; d is 1 easy, 2 normal, 3 hard.
std::string best_score_key(int song, int difficulty);
std::string played_key(int song);
std::string unlocked_key(int song);
// The user value set once the song's 2-star reward was claimed.
std::string reward_key(int song);

// The stored best score, 0 when none (or not a number).
double best_score(Game& game, int song, int difficulty);
bool song_played(Game& game, int song);
// A best score at any difficulty.
bool song_completed(Game& game, int song);
// A best score at all three difficulties.
bool all_difficulties_done(Game& game, int song);
bool reward_claimed(Game& game, int song);

// The stored unlocked flag "canciones_desbloqueada_" + N, 0 unless it is 1.
int cancionEstaBloqueada(Game& game, int song);
// Rebuilds the song's member of cancionesStructData from its keys and stores jsonCanciones.
void actualizarCancionEnJson(Game& game, int song);
// The cloud copy's song progress: "{}" empties the record; otherwise every member named
// "cancion_" + N writes song N's keys. Members of any other name are skipped.
void cargarCancionesDesdeGoogle(Game& game, const std::string& text);
// Counts the songs 0 to cantidad_canciones with a best score and stores canciones_completadas.
int calcularCancionesCompletadas(Game& game);

// Stores the unlocked flag and refreshes the mirror.
void store_song_unlocked(Game& game, int song);
// The song's unlock type in a list slot: its descriptor's own type, else the slot's.
int scr_get_type(Game& game, int slot, int song);
// The unlock rule for song N in list slot `slot`: forced, stored flag, a free slot (whose
// flag is stored during the first sessions), or a free type.
bool song_unlocked(Game& game, int song, int slot, bool force = false);
// The diamond price of the song from obj_back's base price.
int song_diamond_price(Game& game, int song);

// What the catalogue knows of song N, as its card and the play settings take it.
struct SongData {
    int song = 0;
    int instalado = 0;         // install state 0-3
    bool has_music = false;    // a built-in sound that exists, or a pack song
    bool music_ready = false;  // its music plays now: built in, or a pack installed (even old)
    SongMusic music;           // the built-in sound, or the pack's music file, installed or not
    Value descriptor;          // the pack's descriptor, or null
    std::string folder;        // the pack folder, "" for a built-in song
    std::string ruta_archivo;  // chart path without difficulty and extension, "" if built in
    std::string title;         // "" when none is known
    Value minutos, segundos;   // the pack's length, or null
};
// Song N's data, read only.
SongData song_data(Game& game, int song);
// Song N's data. A number above cantidad_canciones marks the catalogue stale, so that the
// next entry into the home room refreshes it and announces the new songs.
SongData scr_cargar_datos_cancion(Game& game, int song);

// Whether song N's music plays now (the free song of the day is drawn among these).
bool song_music_installed(Game& game, int song);

// Queues song N's pack for download when it is not installed; built-in and installed songs
// need none.
void queue_pack_download(Game& game, int song);

// One list entry for the song list and its cards.
struct SongEntry {
    SongData data;
    int slot = 0;
    int type = 0;
    bool unlocked = false;
    int diamond_price = 0;
    int star_price = 0;
    bool played = false;
    std::array<double, 3> best{};  // easy, normal, hard
};
SongEntry song_entry(Game& game, int song, int slot, bool force = false);

}  // namespace lf::songs
