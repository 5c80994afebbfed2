/*
 * Reduces a file of texts in several languages to one flat table for the device and answers
 * lookups from it. initTranslateSystem empties the table, reads the file and passes its text to
 * recorrerYGuardarClaves, which fills the table only when the JSON is an object. A missing or
 * malformed file thus leaves an empty table, and getTranslate still has an answer from its
 * arguments.
 */
#include "core/translate.h"

#include <algorithm>

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/print.h"
#include "engine/game.h"
#include "engine/instance.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

constexpr const char* kSpanish = "es";
constexpr const char* kEnglish = "en";
constexpr int kShowOverlay = 4;

// Keeps one string per key: the wanted language, or English when that entry is absent or not a
// string. A key with neither is left out, so getTranslate treats it as unknown. Read for "fr",
// {"a": {"en": "Hi"}} becomes {"a": "Hi"}.
Value texts_for(const Value& file, const std::string& language) {
    Value texts = Value::object();
    for (const auto& [key, by_language] : file.items()) {
        if (!by_language.is_object()) continue;
        auto it = by_language.find(language);
        if (it == by_language.end() || !it->is_string()) it = by_language.find(kEnglish);
        if (it != by_language.end() && it->is_string()) texts[key] = *it;
    }
    return texts;
}

void show_text(Game& game, const std::string& text, int kind) {
    if (kind == kShowOverlay) {
        if (auto& cargar = hooks(game).scr_cargar) cargar(game, text);
        return;
    }
    if (auto& mensaje = translate_display(game).scr_mensaje) mensaje(game, text, kind);
}

}  // namespace

const std::vector<std::string>& translation_languages() {
    // The order matters to first_missing_text, which names the first gap it meets: a key with no
    // texts at all is reported with "/es".
    static const std::vector<std::string> languages = {"es", "en", "pt", "fr",
                                                       "it", "de", "nl", "pl"};
    return languages;
}

TranslateDisplay& translate_display(Game& game) {
    return game.state<TranslateDisplay>();
}

std::string IDIOMA(Game& game) {
    return game.platform().device().language();
}

std::string translation_language(const std::string& device_language) {
    const auto& all = translation_languages();
    if (std::find(all.begin(), all.end(), device_language) != all.end()) return device_language;
    return kEnglish;
}

std::optional<std::string> jsonToText(Game& game, const std::string& file) {
    return game.platform().files().read_text(file);
}

void recorrerYGuardarClaves(Game& game, const std::string& text, const std::string& language) {
    // The last argument turns parse exceptions off; malformed text gives a value that is not an
    // object and ends in the warning below.
    const Value file = Value::parse(text, nullptr, false);
    if (!file.is_object()) {
        print(game, 2,
              std::string(kTranslationFile) + " is not a JSON object; texts stay in English");
        return;
    }
    globals(game).translateStruct = texts_for(file, language);
}

std::string first_missing_text(const Value& file) {
    for (const auto& [key, by_language] : file.items()) {
        for (const auto& language : translation_languages()) {
            const bool has = by_language.is_object() && by_language.contains(language) &&
                             by_language[language].is_string();
            if (!has) return key + "/" + language;
        }
    }
    return "";
}

void initTranslateSystem(Game& game) {
    print(game, 1, "Cargando traducciones");
    CoreGlobals& g = globals(game);
    const std::string language = translation_language(IDIOMA(game));
    // Emptied before the read, so a failed load leaves an object to search and no texts of an
    // earlier language.
    g.translateStruct = Value::object();
    const auto text = jsonToText(game, kTranslationFile);
    if (!text) {
        print(game, 2, std::string(kTranslationFile) + " could not be read; texts stay in English");
        return;
    }
    // This only reports; the load goes on, and texts_for fills the gaps with English where it can.
    if (g.testing) {
        const std::string missing = first_missing_text(Value::parse(*text, nullptr, false));
        if (!missing.empty()) print(game, 2, "Translation missing:", missing);
    }
    recorrerYGuardarClaves(game, *text, language);
    print(game, 1, "Traducciones cargadas para " + language);
}

std::string getTranslate(Game& game, const std::string& key, const Value& def, int show, int kind) {
    const Value& texts = globals(game).translateStruct;
    const bool has_default = !def.is_null();
    const std::string def_text = has_default ? print_text(def) : "";
    std::string text;
    auto it = texts.find(key);
    // A key absent from the table is itself used as the text on a Spanish device, or when the
    // caller gave no default. For the key "Cargando" with default "Loading", an "es" device gets
    // "Cargando" and a "de" device gets "Loading".
    if (it != texts.end() && it->is_string())
        text = it->get<std::string>();
    else if (IDIOMA(game) == kSpanish || !has_default)
        text = key;
    else
        text = def_text;
    // The default doubles as the value to insert: a loaded text "Nivel %%" with default 5 becomes
    // "Nivel 5".
    if (has_default) {
        const auto at = text.find("%%");
        if (at != std::string::npos) text.replace(at, 2, def_text);
    }
    if (show == 1) show_text(game, text, kind);
    return text;
}

void set_image(Instance& self, int frame) {
    self.image_index = IDIOMA(self.game()) == kSpanish ? 0 : frame;
}

}  // namespace lf::core
