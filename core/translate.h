#pragma once
// Translated texts by key. Start-up loads the device language's texts from "translate.json"
// ({key: {language: text}}) into translateStruct; a device language the file lacks loads
// English. getTranslate falls back to the caller's English default, or to the key itself.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::core {

inline constexpr const char* kTranslationFile = "translate.json";

// The eight languages of the translation file.
const std::vector<std::string>& translation_languages();

// Shows a text as a message of a kind (1 native message, 2 toast, 3 message box); the
// message kit registers it.
struct TranslateDisplay {
    std::function<void(Game&, const std::string& text, int kind)> scr_mensaje;
};
TranslateDisplay& translate_display(Game& game);

// The device's two-letter language code.
std::string IDIOMA(Game& game);
// The language whose texts are loaded: the device's, or English when the file lacks it.
std::string translation_language(const std::string& device_language);
// The whole text of a file of the game's file area; nothing when it cannot be read.
std::optional<std::string> jsonToText(Game& game, const std::string& file);
// Copies every key's text in `language` into translateStruct.
void recorrerYGuardarClaves(Game& game, const std::string& text, const std::string& language);
// "key/language" of the first key that lacks a text in one of the eight; empty when none.
std::string first_missing_text(const Value& file);
// Loads the device language's texts into translateStruct.
void initTranslateSystem(Game& game);

// The text for `key` with the first "%%" replaced by the default; with show 1 it is also
// shown: kind 4 on the loading overlay, the others as scr_mensaje shows them.
std::string getTranslate(Game& game, const std::string& key, const Value& def = Value(),
                         int show = 0, int kind = 3);

// Frame 0 (the Spanish picture) on a Spanish device, else `frame`.
void set_image(Instance& self, int frame);

}  // namespace lf::core
