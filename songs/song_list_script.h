#pragma once
// What scripts read of the song cards on the screen: `print card N.FIELD` and
// `expect card N.FIELD OP VALUE` (a numeric field of song N's card, such as index_tilde).
namespace lf {
class Game;
class ScriptRunner;
}  // namespace lf

namespace lf::songs {

void add_song_list_queries(ScriptRunner& runner, Game& game);

}  // namespace lf::songs
