#pragma once
// The three difficulties as text and as number: "easy" 1, "normal" 2, "hard" 3. The text names
// chart files and text keys; the number goes into best-score keys and to the server.
#include <string_view>

namespace lf::core {

// "easy" 1, "normal" 2, "hard" 3; 0 for any other text.
int getDifficultNumberByString(std::string_view text);

}  // namespace lf::core
