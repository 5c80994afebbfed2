#include "core/translate.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "engine/platform.h"

namespace lf::core {

namespace {

Value texts_for(const Value& file, const std::string& language) {
    Value texts = Value::object();
    for (const auto& [key, by_language] : file.items()) {
        if (!by_language.is_object()) continue;
        auto it = by_language.find(language);
        if (it == by_language.end()) it = by_language.find("en");
        if (it != by_language.end() && it->is_string()) texts[key] = *it;
    }
    return texts;
}

}  // namespace

void initTranslateSystem(Game& game) {
    CoreGlobals& g = globals(game);
    g.translateStruct = Value::object();
    if (!game.has_platform()) return;
    auto text = game.platform().files().read_text("translate.json");
    if (!text) return;
    Value file = Value::parse(*text, nullptr, false);
    if (!file.is_object()) {
        print(game, 2, "translate.json is not a JSON object; texts stay in English");
        return;
    }
    g.translateStruct = texts_for(file, game.platform().device().language());
}

std::string getTranslate(Game& game, const std::string& key, const Value& def) {
    const Value& texts = globals(game).translateStruct;
    auto it = texts.find(key);
    if (it != texts.end() && it->is_string()) return it->get<std::string>();
    if (def.is_string()) return def.get<std::string>();
    if (!def.is_null()) return print_text(def);
    return key;
}

}  // namespace lf::core
