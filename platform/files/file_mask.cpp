/*
 * Matches a name against a mask in one pass, remembering only the last star to fall back to. For
 * "a*b" and "acbb" the star first takes "c", then "cb", and the final "b" matches.
 */
#include "platform/files/file_mask.h"

#include <cstddef>

namespace lf {

bool mask_matches(std::string_view mask, std::string_view name) {
    size_t m = 0, n = 0;
    size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // Let the last star swallow one more character and try again.
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run.
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

}  // namespace lf
