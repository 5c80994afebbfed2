/*
 * Reads a JSON file into a Value and turns each kind of failure into an empty result with a logged
 * warning.
 */
#include "songs/json_file.h"

#include "core/print.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"

namespace lf::songs {

std::optional<Value> openJson(Game& game, const std::string& path) {
    core::print(game, 1, "openJson", path);
    std::optional<std::string> text;
    text = game.platform().files().read_text(path);
    // Nesting is checked on the raw text before it is parsed. Parsing without exceptions marks bad
    // text as discarded, so unreadable, too deep and malformed files all meet in the one test
    // below.
    Value decoded = text && json_nesting_within(*text) ? Value::parse(*text, nullptr, false)
                                                       : Value(Value::value_t::discarded);
    if (decoded.is_discarded()) {
        core::print(game, 2, "Error al abrir el json " + path);
        return std::nullopt;
    }
    return decoded;
}

}  // namespace lf::songs
