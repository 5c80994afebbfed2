/*
 * Keeps each song's progress as separate playerprefs keys and derives its completion, unlock state
 * and list entry from them. The keys are the source for the mirror: after an unlock the song's
 * member in cancionesStructData is rebuilt from them and the whole record is stored as
 * jsonCanciones. A cloud restore runs the other way, from text into both the keys and the mirror.
 * The later functions join this progress with the catalogue's descriptors, and some of them write
 * as they answer: asking whether a song is unlocked can store its flag, and asking for a song
 * beyond the catalogue marks it stale.
 */
#include "songs/song_state.h"

// Index of this file
// [SECTION] progress keys
// [SECTION] the synced mirror and the cloud restore
// [SECTION] the unlock rule and prices
// [SECTION] a song's data

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "songs/catalogue.h"
#include "songs/chart_loader.h"
#include "songs/song_globals.h"
#include "ui/back_controller.h"

namespace lf::songs {

namespace {

// Text above 1048576 bytes, or nested deeper than kCloudDepth, is never handed to the parser; the
// restore then treats it like any other text that is not a record.
constexpr size_t kMaxCloudText = 1 << 20;
constexpr size_t kCloudDepth = 4;
constexpr size_t kQuotedName = 40;  // what a log line shows of a refused member name
constexpr const char* kMemberHead = "cancion_";
constexpr const char* kDifficultyNames[] = {"puntaje_easy", "puntaje_normal", "puntaje_hard"};

// Only a number equal to 1 counts as set. A missing key falls back to 0, and a stored string or
// any other number reads as false.
bool stored_one(Game& game, const std::string& key) {
    const Value v = core::playerprefs_get(game, key, 0);
    return v.is_number() && v.get<double>() == 1;
}

}  // namespace

// [SECTION] progress keys ------------------------------------------------------------------

std::string best_score_key(int song, int difficulty) {
    // The two numbers are joined without a separator, so song 11 at difficulty 2 ends in "112".
    // Keys stay distinct because the difficulty is a single digit, 1 to 3, and so is always the
    // last one.
    return "canciones_puntaje_maxcancion" + std::to_string(song) + std::to_string(difficulty);
}

std::string played_key(int song) {
    return "canciones_reproducida_" + std::to_string(song);
}

std::string unlocked_key(int song) {
    return "canciones_desbloqueada_" + std::to_string(song);
}

std::string reward_key(int song) {
    return "recompensas_niveles_reclamados" + std::to_string(song);
}

double best_score(Game& game, int song, int difficulty) {
    return core::number_or_zero(core::playerprefs_get(game, best_score_key(song, difficulty), 0));
}

bool song_played(Game& game, int song) {
    return stored_one(game, played_key(song));
}

bool song_completed(Game& game, int song) {
    for (int d = 1; d <= 3; ++d)
        if (best_score(game, song, d) != 0) return true;
    return false;
}

bool all_difficulties_done(Game& game, int song) {
    for (int d = 1; d <= 3; ++d)
        if (best_score(game, song, d) == 0) return false;
    return true;
}

bool reward_claimed(Game& game, int song) {
    const Value v = core::getUserValue(game, reward_key(song), 0);
    return v.is_number() && v.get<double>() == 1;
}

// Returns 1 for a song whose unlock is stored and 0 for one that is not; callers must test it in
// that sense. Free slots and free types are not considered here, only in song_unlocked.
int cancionEstaBloqueada(Game& game, int song) {
    return stored_one(game, unlocked_key(song)) ? 1 : 0;
}

// [SECTION] the synced mirror and the cloud restore ----------------------------------------

void actualizarCancionEnJson(Game& game, int song) {
    auto number = [&](const std::string& key) {
        return Value(core::number_or_zero(core::playerprefs_get(game, key, 0)));
    };
    // Built entirely from the stored keys, so a key must be written before this runs. Missing or
    // non-numeric values enter the member as 0.
    Value member = {{"reproducida", number(played_key(song))},
                    {"desbloqueada", number(unlocked_key(song))}};
    for (int d = 1; d <= 3; ++d)
        member[kDifficultyNames[d - 1]] = number(best_score_key(song, d));
    Value& all = globals(game).cancionesStructData;
    if (!all.is_object()) all = Value::object();
    all[kMemberHead + std::to_string(song)] = std::move(member);
    core::setUserValue(game, "jsonCanciones", json_dump(all));
}

namespace {

// The song of a member named exactly "cancion_" + digits.
std::optional<int> member_song(const std::string& name) {
    const std::string head = kMemberHead;
    if (!name.starts_with(head)) return std::nullopt;
    const auto n = whole_song_number(Value(name.substr(head.size())));
    // Turning the number back into text admits one spelling per song: "cancion_07" fails because 7
    // gives "7", not "07". Without this, two members could write the same song's keys.
    if (!n || *n > kMaxCatalogueSong || std::to_string(*n) != name.substr(head.size()))
        return std::nullopt;
    return n;
}

// Writes song N's keys from a restored member and returns the member as stored: numbers only.
Value restore_song(Game& game, int song, const Value& member) {
    Value kept = Value::object();
    // Writes one cleaned number to both the mirror member and the song's key, so the two agree
    // after a restore. A field that holds no number is written as 0 and replaces what the key
    // held.
    auto take = [&](const char* name, const std::string& key) {
        kept[name] = core::number_or_zero(core::member_of(member, name));
        core::playerprefs_set(game, key, kept[name]);
    };
    take("reproducida", played_key(song));
    take("desbloqueada", unlocked_key(song));
    for (int d = 1; d <= 3; ++d)
        take(kDifficultyNames[d - 1], best_score_key(song, d));
    return kept;
}

}  // namespace

void cargarCancionesDesdeGoogle(Game& game, const std::string& text) {
    Value& all = globals(game).cancionesStructData;
    // Empties the mirror only; the per-song keys in playerprefs keep their values.
    if (text == "{}") {
        all = Value::object();
        return;
    }
    Value parsed;
    // Parsing runs with exceptions off, so malformed text yields a discarded value instead of
    // throwing. That value, and the null left when a limit is exceeded, both fail the object test
    // below.
    if (text.size() <= kMaxCloudText && json_nesting_within(text, kCloudDepth))
        parsed = Value::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        core::print(game, 2,
                    "cloud restore: the song progress is not a JSON record; kept as it was");
        return;
    }
    // Cleared only once the text has proved to be an object, so refused text leaves the old record
    // intact. Songs absent from the text lose their mirror member but keep their keys.
    all = Value::object();
    for (const auto& [name, member] : parsed.items()) {
        const auto song = member_song(name);
        if (!song || !member.is_object()) {
            // The name comes from outside, so it is logged as escaped JSON text and cut to
            // kQuotedName characters.
            core::print(game, 2, "cloud restore: member",
                        json_dump(Value(name)).substr(0, kQuotedName),
                        "is no song's progress; skipped");
            continue;
        }
        all[name] = restore_song(game, *song, member);
    }
}

int calcularCancionesCompletadas(Game& game) {
    int count = 0;
    // Both ends are included: with cantidad_canciones at 10, the eleven numbers 0 to 10 are
    // checked.
    for (int n = 0; n <= cantidad_canciones(game); ++n)
        if (song_completed(game, n)) ++count;
    core::setUserValue(game, "canciones_completadas", count);
    return count;
}

// [SECTION] the unlock rule and prices -----------------------------------------------------

void store_song_unlocked(Game& game, int song) {
    // The key goes first because the mirror is rebuilt from it; in the other order the mirror
    // would keep the old flag.
    core::playerprefs_set(game, unlocked_key(song), 1);
    actualizarCancionEnJson(game, song);
}

namespace {

Value song_descriptor(Game& game, int song) {
    return core::member_of(globals(game).map_canciones,
                           "musica" + std::to_string(song) + "_descriptor");
}

}  // namespace

int scr_get_type(Game& game, int slot, int song) {
    return song_type(slot, song_descriptor(game, song));
}

// The checks run from strongest to weakest, and `force` answers true without storing anything.
// With 3 free songs, slots 0, 1 and 2 are open. Up to session 3 such a song also gets its flag
// stored, so it stays open if it later sits in another slot; from session 4 on it is open only
// through its slot.
bool song_unlocked(Game& game, int song, int slot, bool force) {
    if (force || cancionEstaBloqueada(game, song) == 1) return true;
    const double free_count =
        core::number_or_zero(core::getConfigValue(game, "canciones_cantidad_gratuitas"));
    if (slot < free_count) {
        const double sessions =
            core::number_or_zero(core::getUserValue(game, "cantidad_sesiones", 0));
        if (sessions <= free_count) store_song_unlocked(game, song);
        return true;
    }
    return scr_get_type(game, slot, song) == kTypeFree;
}

int song_diamond_price(Game& game, int song) {
    auto back = ui::back_state(game).back;
    // The price held by the back object wins while that object exists; the config value is the
    // fallback, and 0 if it is not a number.
    const double base = back ? back->canciones_costo
                             : core::number_or_zero(core::getConfigValue(game, "canciones_costo"));
    return song_price(base, song_descriptor(game, song));
}

// [SECTION] a song's data ------------------------------------------------------------------

namespace {

void mark_catalogue_stale(Game& game) {
    if (auto back = ui::back_state(game).back) {
        back->canciones_actualizadas = 0;
        back->nuevas_canciones = 1;
    }
}

std::string title_of(Game& game, int song) {
    const auto& titles = globals(game).txt;
    // The cast turns a negative song number into a huge one, so this single comparison covers both
    // ends of the range.
    return static_cast<size_t>(song) < titles.size() ? titles[song] : "";
}

}  // namespace

SongData song_data(Game& game, int song) {
    SongData d;
    d.song = song;
    const Value& map = globals(game).map_canciones;
    const Value state = core::member_of(map, "musica" + std::to_string(song));
    const auto folder = song_pack_folder(game, song);
    // A song counts as a pack only with both a numeric install state and a known folder. Lacking
    // either, it is treated as built in and its descriptor, folder and chart path stay empty.
    if (!state.is_number() || !folder) {
        d.instalado = kBuiltIn;
        d.music = builtin_song_music(game, song);
        d.has_music = d.music_ready = !d.music.empty();
        d.title = title_of(game, song);
        return d;
    }
    d.instalado = static_cast<int>(state.get<double>());
    d.descriptor = song_descriptor(game, song);
    d.folder = *folder;
    d.music = SongMusic::file(*folder + "musica" + std::to_string(song) + ".ogg");
    d.ruta_archivo = *folder + "enganchado" + std::to_string(song);
    d.has_music = true;
    // The music path is filled in for every pack song, so callers must check music_ready before
    // playing it. An outdated pack still counts as ready.
    d.music_ready = d.instalado == kInstalled || d.instalado == kOutdated;
    const Value label = core::member_of(d.descriptor, "label");
    d.title = label.is_string() ? label.get<std::string>() : title_of(game, song);
    d.minutos = core::member_of(d.descriptor, "minutos");
    d.segundos = core::member_of(d.descriptor, "segundos");
    return d;
}

SongData scr_cargar_datos_cancion(Game& game, int song) {
    if (song > cantidad_canciones(game)) mark_catalogue_stale(game);
    return song_data(game, song);
}

bool song_music_installed(Game& game, int song) {
    return song_data(game, song).music_ready;
}

void queue_pack_download(Game& game, int song) {
    auto back = ui::back_state(game).back;
    const SongData d = song_data(game, song);
    // Without a back object there is no queue to join, and any state but kNotInstalled is left
    // alone. The descriptor is appended before the event is raised, so the list already holds it
    // by then.
    if (!back || d.instalado != kNotInstalled) return;
    back->lista_canciones.push_back(d.descriptor);
    back->event_user(ui::kQueueEvent);
}

SongEntry song_entry(Game& game, int song, int slot, bool force) {
    SongEntry e;
    e.data = scr_cargar_datos_cancion(game, song);
    e.slot = slot;
    e.type = scr_get_type(game, slot, song);
    // `force` opens only this entry; the stored flag does not change because of it.
    e.unlocked = song_unlocked(game, song, slot, force);
    e.diamond_price = song_diamond_price(game, song);
    e.star_price = kStarPrice;
    e.played = song_played(game, song);
    for (int d = 1; d <= 3; ++d)
        e.best[d - 1] = best_score(game, song, d);
    return e;
}

}  // namespace lf::songs
