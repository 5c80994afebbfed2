#pragma once
// Translated texts by key. This is the small first form: the device language's texts come
// from "translate.json" when it is shipped ({key: {language: text}}), else the caller's
// English default stands.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

// Loads the device language's texts into translateStruct.
void initTranslateSystem(Game& game);
// The text for `key`; the default when there is none; the key itself without a default.
std::string getTranslate(Game& game, const std::string& key, const Value& def = Value());

}  // namespace lf::core
