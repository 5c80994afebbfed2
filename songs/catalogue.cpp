/*
 * Works out which songs exist, in what order they are listed, and what unlocks them. The first
 * sections are rules without game state; the last applies them to the pack store, the index and
 * the configuration. rebuild_catalogue raises the song count and refills titles and install
 * states, merge_index_song_order extends the stored order, and song_list combines that order with
 * the count. Every number taken from a text or a JSON entry passes catalogue_number, which keeps
 * lists and tables bounded.
 */
#include "songs/catalogue.h"

// Index of this file
// [SECTION] rules
// [SECTION] the song order
// [SECTION] the run's catalogue

#include <algorithm>
#include <cmath>
#include <set>

#include "core/czoapi_transport.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "songs/chart_loader.h"
#include "songs/dlc.h"
#include "songs/song_globals.h"
#include "ui/back_controller.h"

namespace lf::songs {

namespace {

constexpr int kSlotTypes[] = {0, 0, 0, 0, 1, 0, 0};  // slot 4 is the one star song of seven
constexpr size_t kQuotedEntry = 40;                  // what a log line shows of a refused entry

std::optional<int> catalogue_number(const Value& v) {
    const auto n = whole_song_number(v);
    // The upper bound matters because song_list_order and set_title size their vectors by song
    // number.
    if (!n || *n > kMaxCatalogueSong) return std::nullopt;
    return n;
}

std::string quoted(const Value& v) {
    return json_dump(v).substr(0, kQuotedEntry);
}

}  // namespace

// [SECTION] rules --------------------------------------------------------------------------

std::vector<std::string> ordenamientoStringToArray(const std::string& text) {
    std::vector<std::string> out;
    // Empty pieces are kept: "5--2" gives "5", "" and "2", and a text without a dash gives one
    // entry. Later steps reject the pieces that are no number.
    size_t start = 0;
    for (size_t dash; (dash = text.find('-', start)) != std::string::npos; start = dash + 1)
        out.push_back(text.substr(start, dash - start));
    out.push_back(text.substr(start));
    return out;
}

std::optional<int> song_number_of_name(std::string_view name) {
    // All digits are joined wherever they stand, so a name like "a1b2" gives 12.
    std::string digits;
    for (char c : name)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return std::nullopt;
    return catalogue_number(Value(digits));
}

int install_state_of(const Value& descriptor) {
    const double version = core::number_or_zero(core::member_of(descriptor, "version"));
    // A missing version reads as 0 and means not installed. Version 2 against remote version 3 is
    // outdated; without a remote version, any version above 0 counts as current.
    if (version == 0) return kNotInstalled;
    const double remote = core::number_or_zero(core::member_of(descriptor, "remote_version"));
    return version >= remote ? kInstalled : kOutdated;
}

int song_type(int slot, const Value& descriptor) {
    const Value type = core::member_of(descriptor, "type");
    if (type.is_number()) {
        const double t = type.get<double>();
        // A fraction or a number outside 0 to 2 is ignored, and the slot decides instead.
        if (t == std::floor(t) && t >= kTypeDiamonds && t <= kTypeFree) return static_cast<int>(t);
    }
    // A negative slot must be caught before it is used as an index.
    if (slot < 0) return kTypeDiamonds;
    if (slot < static_cast<int>(std::size(kSlotTypes))) return kSlotTypes[slot];
    // Past the table every third slot is a star song: slot 9 needs stars, slots 7, 8 and 10
    // diamonds.
    return slot % 3 == 0 ? kTypeStars : kTypeDiamonds;
}

int song_price(double base, const Value& descriptor) {
    const Value minutes = core::member_of(descriptor, "minutos");
    int extra = 1;
    if (minutes.is_number()) {
        const double m = minutes.get<double>();
        // Each limit belongs to the lower step: exactly 3 minutes adds 2, while 3.5 adds 3, so a
        // base of 10 becomes 13.
        extra = m <= 2 ? 1 : m <= 3 ? 2 : m <= 4 ? 3 : 4;
    }
    // A tuned base below zero must not make a purchase pay the player.
    return std::max(1, static_cast<int>(std::lround(base)) + extra);
}

std::vector<int> song_list_order(const std::vector<std::string>& order, int cantidad) {
    std::vector<int> out;
    // One flag per song from 0 to cantidad. The clamp turns any negative cantidad into an empty
    // vector, and the result is then an empty list.
    std::vector<bool> shown(static_cast<size_t>(std::max(cantidad, -1) + 1), false);
    for (const std::string& entry : order) {
        const auto n = catalogue_number(Value(entry));
        // The range test has to come before shown[*n], which would otherwise read past the end.
        // With cantidad 4, the order 3, 1, 3, 12 keeps 3 and 1, and the loop below adds 0, 2 and
        // 4.
        if (!n || *n > cantidad || shown[*n]) continue;
        shown[*n] = true;
        out.push_back(*n);
    }
    for (int n = 0; n <= cantidad; ++n)
        if (!shown[n]) out.push_back(n);
    return out;
}

// [SECTION] the song order -----------------------------------------------------------------

OrderMerge merge_song_order(const std::string& configured, const Value& server_order, int highest) {
    OrderMerge m;
    // Shared by both passes, so a number enters the result once whichever side names it.
    std::set<int> taken;
    auto take = [&](const Value& entry, int bound) {
        const auto n = catalogue_number(entry);
        if (!n || *n > bound || !taken.insert(*n).second) {
            m.skipped.push_back(quoted(entry));
            return;
        }
        m.result += (m.result.empty() ? "" : "-") + std::to_string(*n);
    };
    // Configured entries are held only to the catalogue limit, not to `highest`, so a song missing
    // from the current index keeps its place in the stored order.
    for (const std::string& entry : ordenamientoStringToArray(configured))
        take(Value(entry), kMaxCatalogueSong);
    // A copy from before the server pass separates two cases: a server entry that is already
    // configured is passed over silently, while a repeat within the server's list is reported.
    // With "2-0" configured, server entries 0, 5, 5, 9 and highest 6, the result is "2-0-5", and
    // the second 5 and the 9 are skipped.
    const std::set<int> configured_songs = taken;
    m.server_had_order = server_order.is_array();
    // Without a server order the built-in songs 0 to 6 stand in, so the result still names all of
    // them.
    const Value server = m.server_had_order ? server_order : Value::array({0, 1, 2, 3, 4, 5, 6});
    for (const Value& entry : server) {
        const auto n = catalogue_number(entry);
        if (n && configured_songs.count(*n)) continue;  // configured entries keep their place
        take(entry, highest);
    }
    return m;
}

int highest_song_number(const std::vector<std::string>& pack_names) {
    int highest = kHighestBuiltInSong;
    for (const std::string& name : pack_names)
        if (auto n = song_number_of_name(name)) highest = std::max(highest, *n);
    return highest;
}

// [SECTION] the run's catalogue ------------------------------------------------------------

int cantidad_canciones(Game& game) {
    // This is the highest song number rather than a quantity: 6 stands for the seven songs 0 to 6.
    return core::czoapi_globals(game).cantidad_canciones;
}

Value local_descriptors(Game& game) {
    Value out = Value::array();
    const Value packs = core::member_of(dlc_state(game)._dlc_json, "dlc");
    if (!packs.is_object()) return out;
    // Only the descriptors are kept, not their keys in the store, so callers find a pack's name
    // through its own "name" member.
    for (const auto& [name, descriptor] : packs.items())
        if (descriptor.is_object()) out.push_back(descriptor);
    return out;
}

namespace {

std::string name_of(const Value& descriptor) {
    const Value name = core::member_of(descriptor, "name");
    return name.is_string() ? name.get<std::string>() : "";
}

void set_title(SongGlobals& g, int song, const Value& label) {
    if (!label.is_string()) return;
    // Titles are indexed by song number, so the list grows as needed; a label that is no text
    // leaves the earlier title.
    if (g.txt.size() <= static_cast<size_t>(song)) g.txt.resize(song + 1);
    g.txt[song] = label.get<std::string>();
}

}  // namespace

void rebuild_catalogue(Game& game) {
    const Value descriptors = local_descriptors(game);
    std::vector<std::string> names;
    for (const Value& d : descriptors)
        names.push_back(name_of(d));
    int& count = core::czoapi_globals(game).cantidad_canciones;
    // `count` refers to the shared global, so this updates it for every reader.
    count = std::max(count, highest_song_number(names));
    SongGlobals& g = globals(game);
    // States are rebuilt from nothing, so a pack gone from the store loses its entry; titles are
    // not cleared.
    g.map_canciones.clear();
    for (const Value& d : descriptors) {
        const std::string name = name_of(d);
        const auto n = song_number_of_name(name);
        if (!n) {
            core::print(game, 2, "catalogue: pack", quoted(Value(name)), "has no song number");
            continue;
        }
        set_title(g, *n, core::member_of(d, "label"));
        const std::string key = "musica" + std::to_string(*n);
        // The name must match exactly: "musica07_dlc" yields song 7 but differs from
        // "musica7_dlc", so it sets only the title.
        if (name != key + "_dlc") continue;  // a title, but no state
        g.map_canciones[key] = install_state_of(d);
        g.map_canciones[key + "_descriptor"] = d;
    }
}

void merge_index_song_order(Game& game, const Value& index) {
    std::vector<std::string> names;
    const Value packs = core::member_of(index, "dlc");
    if (packs.is_object())
        for (const auto& [name, descriptor] : packs.items())
            if (valid_pack_name(name)) names.push_back(name);
    // The index's own packs raise the limit, so the server may place a song that is not installed
    // yet.
    const int highest = std::max(cantidad_canciones(game), highest_song_number(names));
    const Value configured = core::getConfigValue(game, "ordenamiento");
    const OrderMerge m =
        merge_song_order(configured.is_string() ? configured.get<std::string>() : "",
                         core::member_of(index, "ordenamiento"), highest);
    if (!m.server_had_order) core::print(game, 2, "No había ordenamiento en el server");
    for (const std::string& entry : m.skipped)
        core::print(game, 2, "song order: entry", entry,
                    "skipped (no song number in range, or a repeat)");
    core::saveConfigValue(game, "ordenamiento", m.result);
    // song_list prefers the copies in obj_back to the stored text, so both must change here or the
    // list would keep the old order.
    if (auto back = ui::back_state(game).back) {
        back->ordenamiento = m.result;
        back->ordenamiento_array = ordenamientoStringToArray(m.result);
    }
}

void register_catalogue_hooks(Game& game) {
    core::hooks(game).highest_song_number = [](Game&, const Value& descriptors) {
        std::vector<std::string> names;
        // Anything but an array leaves the names empty, and the answer is then the highest
        // built-in song.
        if (descriptors.is_array())
            for (const Value& d : descriptors)
                names.push_back(name_of(d));
        return highest_song_number(names);
    };
}

std::vector<int> song_list(Game& game) {
    std::vector<std::string> order;
    // The stored text is split only while obj_back does not exist.
    if (auto back = ui::back_state(game).back) {
        order = back->ordenamiento_array;
    } else {
        const Value text = core::getConfigValue(game, "ordenamiento");
        order = ordenamientoStringToArray(text.is_string() ? text.get<std::string>() : "");
    }
    // The order may name songs above the count; song_list_order leaves those out and appends the
    // ones the order lacks.
    return song_list_order(order, cantidad_canciones(game));
}

}  // namespace lf::songs
