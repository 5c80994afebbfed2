/*
 * Reduces each song's three best scores to a reference pair and writes both as indented JSON, once
 * in full under "songs" and once as bare pairs under "top_puntajes". Rows keep the order of the
 * table, since ordered_json preserves insertion order.
 */
#include "tools/charts/reference_table.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace lf::assets {

std::array<int64_t, 2> reference_pair(const SongScores& scores) {
    const int64_t best = scores.best[2];
    // Rounds down to a whole score: a hard best of 1235 gives {617, 1235}.
    return {static_cast<int64_t>(std::floor(best * kHundredthShare)), best};
}

std::string reference_json(const std::vector<SongScores>& table) {
    nlohmann::ordered_json doc;
    doc["_about"] =
        "Best possible score of each shipped chart (perfect play in the one-player room), and "
        "per song the suggested reference pair [100th place, best] from the hard chart. "
        "Written by lanefall-make-charts; see tools/songs/README.md for the model.";
    // Made objects explicitly so that an empty table writes {} rather than null.
    nlohmann::ordered_json songs = nlohmann::ordered_json::object();
    nlohmann::ordered_json pairs = nlohmann::ordered_json::object();
    for (const SongScores& row : table) {
        const auto pair = reference_pair(row);
        // Pairs that start with a string become an object, while the two bare numbers of
        // reference_pair become an array. A repeated song number overwrites the earlier row.
        songs[std::to_string(row.song)] = {{"title", row.title},
                                           {"easy", row.best[0]},
                                           {"normal", row.best[1]},
                                           {"hard", row.best[2]},
                                           {"reference_pair", {pair[0], pair[1]}}};
        pairs[std::to_string(row.song)] = {pair[0], pair[1]};
    }
    doc["songs"] = songs;
    doc["top_puntajes"] = pairs;
    return doc.dump(2) + "\n";
}

}  // namespace lf::assets
