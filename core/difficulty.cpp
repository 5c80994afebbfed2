/*
 * Matches difficulty names exactly, case included, so "Easy" gives 0.
 */
#include "core/difficulty.h"

namespace lf::core {

int getDifficultNumberByString(std::string_view text) {
    if (text == "easy") return 1;
    if (text == "normal") return 2;
    if (text == "hard") return 3;
    return 0;
}

}  // namespace lf::core
