/*
 * Starts a song from a script without passing through the song list. start_song checks the
 * arguments and the room first, then lets choose_song fill in song and music, adds the difficulty
 * and requests the room. Errors travel back as text, and an empty optional means success.
 */
#include "songs/script_commands.h"

#include "core/core_globals.h"
#include "core/translate.h"
#include "engine/game.h"
#include "engine/scenario/script.h"
#include "songs/chart_loader.h"
#include "songs/dlc.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"

namespace lf::songs {

namespace {

constexpr const char* kUsage = "play N easy|normal|hard [2p]";

std::string song_title(Game& game, int song) {
    const auto& titles = globals(game).txt;
    return song < static_cast<int>(titles.size()) ? titles[song] : "-";
}

// What the song's card copies into the play settings: the song, its music and chart base.
// Nothing changes when the song has no music to play.
std::optional<std::string> choose_song(Game& game, int song) {
    const std::string n = std::to_string(song);
    SongMusic music = builtin_song_music(game, song);
    std::string chart_base;  // "" for a built-in song
    if (music.empty()) {
        // The folder is tested first, so the descriptor is looked up only for a song that has one.
        const auto folder = song_pack_folder(game, song);
        if (!folder ||
            !dlc_is_installed(globals(game).map_canciones.at("musica" + n + "_descriptor")))
            return "song " + n + " has no music installed";
        // The folder is joined without a separator and so has to end in one. Song 12 gives
        // "musica12.ogg" and the chart base "enganchado12" inside it.
        music = SongMusic::file(*folder + "musica" + n + ".ogg");
        chart_base = *folder + "enganchado" + n;
    }
    PlaySettings& s = play_settings(game);
    s.soundfile_musica = std::move(music);
    s.archivo = std::move(chart_base);
    s.cual = "cancion" + n;
    SongGlobals& g = globals(game);
    g.numero_cancion = song;
    g.cancion_instalada = 1;
    g.texto_remix_popup = core::getTranslate(game, "enganchado") + n;
    g.texto_band = song_title(game, song);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> start_song(Game& game, const std::vector<std::string>& args) {
    // Two arguments, or three when the last is exactly "2p"; anything else gets the usage line.
    if (args.size() < 2 || args.size() > 3 || (args.size() == 3 && args[2] != "2p")) {
        return std::string("usage: ") + kUsage;
    }
    const auto song = whole_song_number(Value(args[0]));
    const int digit = getDifficultNumberByString(args[1]);
    // A digit of 0 stands for a difficulty word that is not known.
    if (!song || digit == 0) return std::string("usage: ") + kUsage;
    const char* room = args.size() == 3 ? "room_dosjugadores" : "room_cancion";
    if (!game.rooms().exists(room)) return std::string("no room ") + room;
    // This comes before the difficulty is written, so a song that cannot be played leaves the
    // previous settings whole.
    if (auto error = choose_song(game, *song)) return error;
    core::DuelState& duel = core::globals(game).duel;
    duel.dificultad_string = args[1];
    duel.dificultad_numero = digit;
    // The Play button: the chart path, the difficulty digit, the play room.
    scr_cargar_archivo(game, globals(game).numero_cancion);
    // Song 3 on normal turns "cancion3" into "cancion32". choose_song has just written `cual`
    // anew, so digits do not pile up over repeated commands.
    play_settings(game).cual += std::to_string(digit);
    game.world().room_goto(room);
    return std::nullopt;
}

void add_script_commands(ScriptRunner& runner, Game& game) {
    // The command keeps references to both the runner and the game, so they must outlive its use.
    runner.add_command("play", [&runner, &game](const std::vector<std::string>& args) {
        auto error = start_song(game, args);
        if (!error) runner.frames(1);  // the room change happens at the frame's end
        return error;
    });
}

}  // namespace lf::songs
