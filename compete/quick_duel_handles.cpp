/*
 * Picks a quick duel opponent's handle from a shipped JSON file. The file is read and filtered
 * anew at each draw, with nothing cached. Trouble with the file or its list ends in an empty
 * result, which the draw turns into a fixed handle.
 */
#include "compete/quick_duel_handles.h"

#include <algorithm>
#include <cctype>

#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/json_text.h"
#include "platform/root/platform.h"
#include "platform/value.h"

namespace lf::compete {

namespace {

constexpr std::size_t kMaxFileBytes = 16 * 1024;
constexpr std::size_t kMaxHandles = 200;
constexpr std::size_t kShortest = 4, kLongest = 9;
// Said when the shipped lists cannot be read, so that the duel still names its opponent.
constexpr const char* kNoListHandle = "Rival";

bool is_handle(const Value& v) {
    if (!v.is_string()) return false;
    const std::string& s = v.get_ref<const std::string&>();
    // The characters are taken as unsigned because isalpha is undefined for negative values.
    return s.size() >= kShortest && s.size() <= kLongest &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

Value read_lists(Game& game) {
    const auto text = core::jsonToText(game, kHandlesFile);
    // Size and nesting are tested before parsing, so an oversized or deeply nested text does not
    // reach the parser.
    if (!text || text->size() > kMaxFileBytes || !json_nesting_within(*text)) return Value();
    // With exceptions off, malformed text gives a value that is not an object, which the caller
    // checks.
    return Value::parse(*text, nullptr, false);
}

}  // namespace

std::vector<std::string> opponent_handles(Game& game, const std::string& language) {
    const Value lists = read_lists(game);
    std::vector<std::string> out;
    const char* member = language == "es" ? "es" : "other";
    if (!lists.is_object() || !lists.contains(member) || !lists[member].is_array()) {
        core::print(game, 2, std::string(kHandlesFile) + ": no list \"" + member + "\"");
        return out;
    }
    for (const Value& v : lists[member]) {
        // The limit counts handles kept, not entries read.
        if (out.size() == kMaxHandles) break;
        if (is_handle(v)) out.push_back(v.get<std::string>());
    }
    return out;
}

std::string draw_opponent_handle(Game& game) {
    const std::vector<std::string> handles = opponent_handles(game, core::IDIOMA(game));
    if (handles.empty()) return kNoListHandle;
    return game.rng().choose(handles);
}

}  // namespace lf::compete
