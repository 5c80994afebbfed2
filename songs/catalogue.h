#pragma once
// The song catalogue: which songs exist (0 to cantidad_canciones), their titles and install
// states from the local pack store, each song's unlock type and diamond price, and the song
// order. The rules are pure functions of their inputs; the rebuild and the order merge write
// the run's catalogue state.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

inline constexpr int kHighestBuiltInSong = 6;
// No song number above this joins the catalogue: every list builds a card per number.
inline constexpr int kMaxCatalogueSong = 9999;
inline constexpr int kStarPrice = 3;

// Install states of a song.
inline constexpr int kNotInstalled = 0, kInstalled = 1, kOutdated = 2, kBuiltIn = 3;

// Unlock types: diamonds or a video, 3 stars, none needed.
inline constexpr int kTypeDiamonds = 0, kTypeStars = 1, kTypeFree = 2;

// The song order text split at "-", entries as texts.
std::vector<std::string> ordenamientoStringToArray(const std::string& text);

// The number made of the digits of a pack name ("musica12_dlc" gives 12); nothing when the
// name has no digits or the number is beyond the catalogue.
std::optional<int> song_number_of_name(std::string_view name);

// A local descriptor's install state: not installed, installed and current, or outdated.
int install_state_of(const Value& descriptor);

// The unlock type of the song in list slot `slot` whose descriptor (null for none) is given:
// its own whole `type` 0-2, else the slot's.
int song_type(int slot, const Value& descriptor);

// The diamond price from the base price and the descriptor's `minutos`; a song without a
// known length (every built-in song) costs the base + 1. Never below 1.
int song_price(double base, const Value& descriptor);

// The songs of the list in slot order, 0 to `cantidad` inclusive: the order's distinct whole
// numbers in range first, then every other song number from the lowest.
std::vector<int> song_list_order(const std::vector<std::string>& order, int cantidad);

struct OrderMerge {
    std::string result;
    std::vector<std::string> skipped;  // entries that are no distinct song number, as JSON
    bool server_had_order = false;
};
// The configured order followed by the server's entries it lacks. Entries that are no whole
// number from 0 (and, on the server's side, none above `highest`) or repeat one already
// taken are skipped.
OrderMerge merge_song_order(const std::string& configured, const Value& server_order, int highest);

// The highest song number among pack names (their digits), at least 6.
int highest_song_number(const std::vector<std::string>& pack_names);

// --- the run's catalogue -----------------------------------------------------------------

int cantidad_canciones(Game& game);
// Every local descriptor of the pack store, installed or not (an array, maybe empty).
Value local_descriptors(Game& game);
// The count, titles and state map from the local pack store; the count never shrinks.
void rebuild_catalogue(Game& game);
// Merges the index's song order into the stored "ordenamiento" and obj_back's copies.
void merge_index_song_order(Game& game, const Value& index);
// The songs of the list in slot order, from obj_back's order and the count.
std::vector<int> song_list(Game& game);

// Gives start-up the song count of the installed packs.
void register_catalogue_hooks(Game& game);

}  // namespace lf::songs
