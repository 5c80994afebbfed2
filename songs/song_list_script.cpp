/*
 * Answers the script query "card" by splitting its key at the first dot into a song number and a
 * field name, then asking the cards of that song for the field. The first value found wins.
 */
#include "songs/song_list_script.h"

#include <charconv>

#include "engine/game.h"
#include "engine/scenario/script.h"
#include "songs/song_card_button.h"

namespace lf::songs {

void add_song_list_queries(ScriptRunner& runner, Game& game) {
    runner.add_query("card", [&game](const std::string& key) -> std::optional<Value> {
        const auto dot = key.find('.');
        if (dot == std::string::npos) return std::nullopt;
        int song = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + dot, song);
        // The number must end exactly at the dot: "7.index_tilde" reads song 7, while
        // "7x.index_tilde" and ".index_tilde" give nothing.
        if (ec != std::errc() || end != key.data() + dot) return std::nullopt;
        std::optional<Value> found;
        game.world().with<obj_boton1>([&](obj_boton1& card) {
            if (found || card.cual != song) return;
            if (auto v = card.get_field(key.substr(dot + 1))) found = Value(*v);
        });
        return found;
    });
}

}  // namespace lf::songs
