// The translation file: any content loads (or leaves the texts as they were), every loaded
// text is a text, and each key then translates.
#include "core/translate.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using namespace lf;

struct Fixture {
    Game game;
    Fixture() {
        core::set_debug_output(game, [](const std::string&) {});
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Game& game = fixture().game;
    const std::string text(fuzz::text_of(data, size));
    const auto& languages = core::translation_languages();
    const std::string& language = languages[size % languages.size()];
    core::globals(game).translateStruct = Value::object();
    core::recorrerYGuardarClaves(game, text, language);
    const Value file = Value::parse(text, nullptr, false);
    if (file.is_object()) core::first_missing_text(file);
    const Value texts = core::globals(game).translateStruct;
    fuzz::require(texts.is_object(), "the texts are a map");
    for (const auto& [name, value] : texts.items()) {
        fuzz::require(value.is_string(), "a loaded text is a text");
        core::getTranslate(game, name, "default");
    }
    return 0;
}
