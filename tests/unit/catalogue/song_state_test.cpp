// The run's catalogue rebuilt from the local pack store, the song progress with its synced
// mirror and cloud restore, the completed-song count and the unlock rule.
#include "songs/song_state.h"

#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/playerprefs.h"
#include "core/user_data.h"
#include "songs/catalogue.h"
#include "songs/dlc.h"
#include "songs/song_globals.h"
#include "tests/support/phone/phone.h"
#include "ui/back_controller.h"

namespace lf::test {
namespace {

// Runs catalogue and progress functions against a fresh phone and game for every test, with no
// real download or cloud behind them. Packs are staged as JSON in the dlc state, and tests that
// need them in the catalogue call rebuild_catalogue before they query it. Progress goes the other
// way: it is written to player prefs under the key helpers' names and read back through the song
// functions. All of them share the one Game, so the order of writes, rebuilds and checks within a
// test matters.
PhoneOptions at_home() {
    PhoneOptions o;
    o.rooms = {"room_inicio"};
    return o;
}

struct CatalogueTest : ::testing::Test {
    // Initialised before g, which is a reference into it, so the two members must keep this order.
    // The running test's name is the phone's name.
    Phone phone{::testing::UnitTest::GetInstance()->current_test_info()->name(), at_home()};
    Game& g = phone.game();
    CatalogueTest() {
        songs::init_songs_names(g);
        core::czoapi_globals(g).cantidad_canciones = 6;
        // Starts with an empty pack list, so a test sees just the packs it adds through pack().
        songs::dlc_state(g)._dlc_json = Value{{"version", 1}, {"dlc", Value::object()}};
    }
    // Stages one pack without rebuilding anything. The three fixed keys are written after the
    // caller's extras and override them, and a second call with the same name replaces the first.
    // The versions choose the state: 1 and 1 is installed, 0 and 2 is not installed, 1 and 2 is
    // outdated.
    void pack(const std::string& name, int version, int remote, Value extra = Value::object()) {
        extra["name"] = name;
        extra["version"] = version;
        extra["remote_version"] = remote;
        songs::dlc_state(g)._dlc_json["dlc"][name] = extra;
    }
    int count() { return core::czoapi_globals(g).cantidad_canciones; }
    const Value& map() { return songs::globals(g).map_canciones; }
    Value stored(const std::string& key) { return core::playerprefs_get(g, key); }
};

TEST_F(CatalogueTest, WithoutPacksSongsZeroToSixAreBuiltIn) {
    songs::rebuild_catalogue(g);
    EXPECT_EQ(count(), 6);
    EXPECT_TRUE(map().empty());
    // The count is the highest song number, not the number of songs: a count of 6 means the seven
    // songs 0 to 6, so the loop includes its end.
    for (int n = 0; n <= 6; ++n) {
        const songs::SongData d = songs::scr_cargar_datos_cancion(g, n);
        EXPECT_EQ(d.instalado, songs::kBuiltIn) << n;
        EXPECT_TRUE(d.music_ready) << "song " << n << " ships with its music";
        EXPECT_EQ(d.title, songs::builtin_song_titles()[n]);
        EXPECT_EQ(d.ruta_archivo, "");
    }
}

TEST_F(CatalogueTest, PacksGiveStatesTitlesAndTheHighestNumber) {
    pack("musica7_dlc", 1, 1, {{"label", "Seven"}, {"minutos", 3}});
    pack("musica9_dlc", 0, 2, {{"label", "Nine"}});
    pack("musica11_dlc", 1, 2, {{"label", "Eleven"}});
    pack("musica4_dlc", 1, 1, {{"label", "Four again"}});
    pack("musica012_dlc", 1, 1, {{"label", "Twelve"}});  // a title, but no state
    pack("musica_dlc", 1, 1, {{"label", "Nothing"}});
    // The second pass starts from the count of 12 left by the first, so a rebuild that added to
    // the old count would fail here.
    for (int run = 0; run < 2; ++run) {
        songs::rebuild_catalogue(g);
        // The 12 comes from musica012_dlc, which raises the count although it gets no state.
        // Numbers 8 and 10 have no pack and are gaps.
        EXPECT_EQ(count(), 12) << "packs with gaps stay listed; a rebuild keeps the count";
    }
    EXPECT_EQ(map()["musica7"], songs::kInstalled);
    EXPECT_EQ(map()["musica9"], songs::kNotInstalled);
    EXPECT_EQ(map()["musica11"], songs::kOutdated);
    EXPECT_EQ(map()["musica4"], songs::kInstalled) << "a pack turns a built-in number into a pack";
    // States are looked up by the plain number, and the leading zero in the pack's name leaves
    // nothing under musica12.
    EXPECT_FALSE(map().contains("musica12"));
    EXPECT_EQ(map()["musica7_descriptor"]["label"], "Seven");
    const auto& titles = songs::globals(g).txt;
    EXPECT_EQ(titles[4], "Four again");
    EXPECT_EQ(titles[12], "Twelve");
    EXPECT_EQ(titles[8], "") << "a gap has no title";

    const songs::SongData seven = songs::scr_cargar_datos_cancion(g, 7);
    EXPECT_EQ(seven.instalado, songs::kInstalled);
    // Both paths are built from the pack's full name and the song number, and ruta_archivo carries
    // no extension.
    EXPECT_EQ(seven.music.name, "dlc/musica7_dlc/musica7.ogg");
    EXPECT_EQ(seven.ruta_archivo, "dlc/musica7_dlc/enganchado7");
    EXPECT_EQ(seven.title, "Seven");
    EXPECT_EQ(seven.minutos, 3);
    EXPECT_TRUE(songs::song_music_installed(g, 7));
    EXPECT_FALSE(songs::song_music_installed(g, 9)) << "listed, not installed";
    EXPECT_TRUE(songs::song_music_installed(g, 11)) << "an outdated pack plays its own files";
    EXPECT_FALSE(songs::song_music_installed(g, 8)) << "a gap has no music";
    // Song 12 has a title and lies within the count, but without a state it has no music.
    EXPECT_FALSE(songs::song_music_installed(g, 12));
    EXPECT_EQ(songs::scr_cargar_datos_cancion(g, 9).music.name, "dlc/musica9_dlc/musica9.ogg")
        << "the path is known before the pack is installed";
}

TEST_F(CatalogueTest, ASongAboveTheCountMarksTheCatalogueStale) {
    auto back = ui::create_obj_back(g);
    // Set to 1 first so that the drop to 0 can be seen. The count is still 6 from the fixture, so
    // song 6 leaves both flags alone and song 15 changes them.
    back->canciones_actualizadas = 1;
    songs::scr_cargar_datos_cancion(g, 6);
    EXPECT_EQ(back->canciones_actualizadas, 1);
    EXPECT_EQ(back->nuevas_canciones, 0);
    const songs::SongData d = songs::scr_cargar_datos_cancion(g, 15);
    EXPECT_EQ(back->canciones_actualizadas, 0);
    EXPECT_EQ(back->nuevas_canciones, 1);
    EXPECT_FALSE(d.has_music);
    EXPECT_EQ(d.title, "");
}

TEST_F(CatalogueTest, PricesFollowTheControllersBaseAndTheLength) {
    auto back = ui::create_obj_back(g);
    pack("musica7_dlc", 1, 1, {{"minutos", 3}, {"segundos", 30}});
    songs::rebuild_catalogue(g);
    EXPECT_EQ(songs::song_diamond_price(g, 2), 4) << "built in: base 3 + 1";
    EXPECT_EQ(songs::song_diamond_price(g, 7), 5) << "3:30: base + 2";
    // No rebuild follows: the base is read at each price request, so the same 3:30 song goes from
    // 3 + 2 to 5 + 2.
    back->canciones_costo = 5;
    EXPECT_EQ(songs::song_diamond_price(g, 7), 7);
}

TEST_F(CatalogueTest, TheMirrorHoldsTheSongsUpdatedAndTheRestoreWritesTheirKeys) {
    // Difficulties are numbered from 1, so 2 is the score that appears as puntaje_normal in the
    // mirror.
    core::playerprefs_set(g, songs::best_score_key(3, 2), 1500);
    core::playerprefs_set(g, songs::played_key(3), 1);
    songs::actualizarCancionEnJson(g, 3);
    // The user value is JSON held as text. Parsing it before comparing keeps spacing and key order
    // out of the check.
    const Value mirror = Value::parse(core::getUserValue(g, "jsonCanciones").get<std::string>());
    EXPECT_EQ(mirror, Value::parse(R"({"cancion_3": {"reproducida": 1, "desbloqueada": 0,
        "puntaje_easy": 0, "puntaje_normal": 1500, "puntaje_hard": 0}})"));
    EXPECT_EQ(stored("jsonCanciones"), core::getUserValue(g, "jsonCanciones"));

    // A valid but empty object clears the in-memory structure, while the stored score survives.
    songs::cargarCancionesDesdeGoogle(g, "{}");
    EXPECT_TRUE(songs::globals(g).cancionesStructData.empty());
    EXPECT_EQ(songs::best_score(g, 3, 2), 1500) << "an empty copy leaves the progress alone";

    // Only cancion_5 is a usable entry. The others have no number, a leading zero, a path in
    // front, a value that is no object, or a number far too high.
    songs::cargarCancionesDesdeGoogle(g, R"({
        "cancion_5": {"reproducida": 1, "desbloqueada": 1, "puntaje_easy": 10,
                      "puntaje_normal": 20, "puntaje_hard": "x"},
        "cancion_x": {"desbloqueada": 1}, "cancion_": {"desbloqueada": 1},
        "cancion_06": {"desbloqueada": 1}, "../cancion_2": {"desbloqueada": 1},
        "cancion_4": 1, "cancion_99999": {"desbloqueada": 1}})");
    // Despite its name, cancionEstaBloqueada gives the stored unlocked flag: 1 means the song is
    // open.
    EXPECT_EQ(songs::cancionEstaBloqueada(g, 5), 1);
    EXPECT_TRUE(songs::song_played(g, 5));
    EXPECT_EQ(songs::best_score(g, 5, 1), 10);
    EXPECT_EQ(songs::best_score(g, 5, 2), 20);
    EXPECT_EQ(songs::best_score(g, 5, 3), 0) << "a text is no score";
    // These are the songs that ../cancion_2, cancion_4 and cancion_06 would have reached had their
    // keys or values been accepted.
    for (int n : {2, 4, 6})
        EXPECT_EQ(songs::cancionEstaBloqueada(g, n), 0) << n;
    EXPECT_FALSE(core::playerprefs_has(g, "canciones_desbloqueada_99999"));
    EXPECT_FALSE(core::playerprefs_has(g, "canciones_desbloqueada_x"));
    // The structure keeps the checked values, not the received text: the hard score "x" has become
    // 0 and the refused entries are gone.
    EXPECT_EQ(songs::globals(g).cancionesStructData,
              Value::parse(R"({"cancion_5": {"reproducida": 1, "desbloqueada": 1,
                  "puntaje_easy": 10, "puntaje_normal": 20, "puntaje_hard": 0}})"));

    // Text that is no JSON, an array at the top and deeply nested arrays all leave one entry,
    // whereas {} above emptied the structure.
    for (const char* bad : {"not json", "[1, 2]", "{\"cancion_1\": {\"a\": [[[[[1]]]]]}}"}) {
        songs::cargarCancionesDesdeGoogle(g, bad);
        EXPECT_EQ(songs::globals(g).cancionesStructData.size(), 1u) << bad;
    }
}

TEST_F(CatalogueTest, TheCompletedCountIncludesTheHighestSong) {
    // Set directly, without packs, so the count covers songs 0 to 8 and song 9 falls outside.
    core::czoapi_globals(g).cantidad_canciones = 8;
    core::playerprefs_set(g, songs::best_score_key(0, 3), 10);
    core::playerprefs_set(g, songs::best_score_key(8, 1), 10);
    core::playerprefs_set(g, songs::best_score_key(9, 1), 10);  // beyond the catalogue
    core::playerprefs_set(g, songs::best_score_key(2, 2), 0);
    // Songs 0 and 8 count, each with a score in a single difficulty. Song 2 has a stored key, but
    // its score of 0 does not complete it.
    EXPECT_EQ(songs::calcularCancionesCompletadas(g), 2);
    EXPECT_EQ(core::getUserValue(g, "canciones_completadas"), 2);
}

TEST_F(CatalogueTest, TheUnlockRule) {
    // Both packs have version 0, so the rule is tested on songs that are listed but not installed:
    // type 2 opens song 7, type 0 leaves song 8 locked.
    pack("musica7_dlc", 0, 1, {{"type", 2}});
    pack("musica8_dlc", 0, 1, {{"type", 0}});
    songs::rebuild_catalogue(g);
    core::playerprefs_set(g, songs::unlocked_key(5), 1);
    struct Case {
        int song, slot;
        bool force, unlocked;
    } cases[] = {
        {0, 0, false, true},  // the first slot is free with the default count of 1
        {4, 0, false, true},  // the slot decides, not the song
        {1, 1, false, false}, {5, 3, false, true},  // its stored flag
        {6, 6, true, true},                         // the free song of the day
        {7, 7, false, true},                        // a free type
        {8, 9, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(songs::song_unlocked(g, c.song, c.slot, c.force), c.unlocked)
            << "song " << c.song << " in slot " << c.slot;
    // The arguments here are slot, then song, the reverse of song_unlocked. Song 8 sits in slot 9
    // and gives the 0 from its own pack.
    EXPECT_EQ(songs::scr_get_type(g, 9, 8), 0) << "its own type, not slot 9's";
    // Song 6 has no pack to name a type and reads 1.
    EXPECT_EQ(songs::scr_get_type(g, 9, 6), 1);
}

TEST_F(CatalogueTest, TheFreeSlotStoresItsFlagOnlyInTheFirstSessions) {
    for (int sessions : {0, 1, 2}) {
        // The passes for 0 and 1 sessions store the flag, so it must be removed or the pass for 2
        // would find an old one.
        core::playerprefs_delete(g, songs::unlocked_key(3));
        core::setUserValue(g, "cantidad_sesiones", sessions);
        EXPECT_TRUE(songs::song_unlocked(g, 3, 0));
        EXPECT_EQ(songs::cancionEstaBloqueada(g, 3), sessions <= 1 ? 1 : 0) << sessions;
    }
    // Relies on the loop ending with 2 sessions, which left no flag behind. Slot 0 alone had
    // opened the song.
    EXPECT_FALSE(songs::song_unlocked(g, 3, 1)) << "without its flag, slot 1 is locked";
}

TEST_F(CatalogueTest, AnEntryHasWhatASongCardShows) {
    pack("musica7_dlc", 1, 1, {{"label", "Seven"}, {"minutos", 4}, {"segundos", 5}});
    songs::rebuild_catalogue(g);
    core::playerprefs_set(g, songs::best_score_key(7, 3), 900);
    core::playerprefs_set(g, songs::played_key(7), 1);
    const songs::SongEntry e = songs::song_entry(g, 7, 9);
    EXPECT_EQ(e.data.title, "Seven");
    // The pack names no type, so the entry falls to kTypeStars.
    EXPECT_EQ(e.type, songs::kTypeStars);
    EXPECT_FALSE(e.unlocked);
    EXPECT_EQ(e.diamond_price, 6);
    EXPECT_EQ(e.star_price, 3);
    EXPECT_TRUE(e.played);
    // The array starts at 0 while difficulties start at 1, so the score for difficulty 3 is the
    // last element.
    EXPECT_EQ(e.best, (std::array<double, 3>{0, 0, 900}));
}

}  // namespace
}  // namespace lf::test
