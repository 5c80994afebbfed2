/*
 * Builds a running game for tests on top of a temporary save area and opens a play room directly.
 * The constructor works in a fixed order: chart file, platform, core services, rooms, song
 * settings, then the start of the room, since the later steps act on a game that already has its
 * platform attached. Afterwards a test moves the game with frames() or play_to_end() and reaches
 * the note object through driver().
 */
#include "play_rig.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "core/anim_controller.h"
#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "platform/root/platform.h"
#include "songs/chart.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_rooms.h"
#include "songs/play_settings.h"
#include "songs/song_globals.h"

namespace lf::test {

namespace {

void add_plain_room(Game& game, const char* name) {
    RoomDef room;
    room.name = name;
    game.rooms().add(room);
}

// Song 6 with a difficulty whose number is 1 gives the music "musica6" and the key "cancion61".
// The duel globals hold the same difficulty as both text and number, so both come from one setup
// value.
void fill_settings(Game& game, const PlaySetup& setup) {
    auto& settings = songs::play_settings(game);
    settings.archivo = setup.chart;
    settings.soundfile_musica = songs::SongMusic::sound("musica" + std::to_string(setup.song));
    const int digit = songs::getDifficultNumberByString(setup.difficulty);
    settings.cual = "cancion" + std::to_string(setup.song) + std::to_string(digit);
    songs::globals(game).numero_cancion = setup.song;
    auto& duel = core::globals(game).duel;
    duel.dificultad_string = setup.difficulty;
    duel.dificultad_numero = digit;
    duel.multiplayer = setup.duel ? 1 : 0;
}

}  // namespace

std::string chart_text(std::vector<TestNote> notes) {
    // A stable sort keeps notes with equal times in the caller's order, so the numbering of a
    // chord is predictable.
    std::stable_sort(notes.begin(), notes.end(),
                     [](const TestNote& a, const TestNote& b) { return a.time < b.time; });
    // Filled from the sorted list, so each lane is in time order too. Lanes must be 1 to 4:
    // another number would count in the total but get no section.
    std::map<int, std::vector<TestNote>> lanes;
    std::ostringstream positions;
    for (size_t i = 0; i < notes.size(); ++i) {
        lanes[notes[i].lane].push_back(notes[i]);
        positions << i + 1 << "=" << notes[i].lane << "\n";
    }
    std::ostringstream out;
    // Seventeen significant digits let a double be read back as exactly the same value.
    out.precision(17);
    out << "[cant]\nnotas=" << notes.size() << "\n";
    for (int lane = 1; lane <= 4; ++lane)
        out << "notas" << songs::lane_word(lane) << "=" << lanes[lane].size() << "\n";
    out << "[posicionnotas]\n" << positions.str();
    for (int lane = 1; lane <= 4; ++lane) {
        const std::string word = std::string("notas") + songs::lane_word(lane);
        out << "[" << word << "]\n";
        for (size_t k = 0; k < lanes[lane].size(); ++k)
            out << k << "=" << lanes[lane][k].time << "\n";
        // Times are keyed from 0 but holds from 1, so a lane's first note has its time under 0 and
        // its hold under 1.
        out << "[" << word << "duracion]\n";
        for (size_t k = 0; k < lanes[lane].size(); ++k)
            out << k + 1 << "=" << lanes[lane][k].hold << "\n";
    }
    return out.str();
}

PlaySetup with_chart(const std::string& chart, bool two_players) {
    PlaySetup s;
    s.chart = chart;
    s.two_players = two_players;
    return s;
}

PlayRig::PlayRig(const std::string& name, const PlaySetup& setup,
                 const std::vector<TestNote>& notes)
    : save_("play-" + name) {
    PlatformSetup ps;
    ps.save_dir = save_.path();
    ps.data_dir = LANEFALL_SOURCE_DATA_DIR;
    ps.overrides = setup.overrides;
    ps.offscreen = setup.offscreen;
    // The temporary stream closes at the end of this statement, so the chart is complete on disk
    // before the platform opens. Without notes nothing is written.
    if (!notes.empty()) std::ofstream(ps.save_dir / setup.chart) << chart_text(notes);
    std::string error;
    auto platform = Platform::open(game_.platform_host(), ps, error);
    if (!platform) throw std::runtime_error(error);
    game_.attach_platform(std::move(platform));
    core::set_debug_output(game_, [](const std::string&) {});
    core::install_print(game_);
    core::playerprefs_system_init(game_);
    for (const char* room : {"room_menu", "room_inicio"})
        add_plain_room(game_, room);
    songs::register_play_rooms(game_);
    fill_settings(game_, setup);
    if (setup.tweens) core::create_anim_controller(game_);
    // Taken before start(), so opened_at() is a base for counting frames from the opening of the
    // room.
    opened_at_ = game_.frame();
    game_.start(setup.two_players ? "room_dosjugadores" : "room_cancion");
}

songs::obj_creanotas* PlayRig::driver() {
    return game_.world().first<songs::obj_creanotas>().get();
}

void PlayRig::frames(int n) {
    game_.run_frames(n);
}

// Looks before each step, so an end screen that is already there costs no frame; the check after
// the loop catches one made by the last step. A limit of 0 just reports the present state.
bool PlayRig::play_to_end(int limit) {
    for (int i = 0; i < limit; ++i) {
        if (game_.world().exists<songs::obj_fin>()) return true;
        game_.step();
    }
    return game_.world().exists<songs::obj_fin>();
}

}  // namespace lf::test
