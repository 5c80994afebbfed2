/*
 * Checks relative paths in two stages: checked_relative() works on the text alone, then
 * path_inside() follows links on disk and compares the result with the root.
 */
#include "platform/files/safe_path.h"

namespace lf {

namespace fs = std::filesystem;

std::optional<fs::path> checked_relative(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path given{std::string(relative)};
    if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
        return std::nullopt;
    }
    fs::path clean;
    // Rebuilds the path from its useful parts: "a//./b/" becomes "a/b", and "." leaves nothing and
    // is refused.
    for (const fs::path& part : given) {
        if (part == "..") return std::nullopt;
        if (part.empty() || part == ".") continue;
        clean /= part;
    }
    if (clean.empty()) return std::nullopt;
    return clean;
}

static bool is_within(const fs::path& root, const fs::path& candidate) {
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty()) continue;  // trailing separator of the root
        // Comparing whole components keeps "/save2" from passing as inside "/save".
        if (c == candidate.end() || *r != *c) return false;
    }
    return true;
}

std::optional<fs::path> path_inside(const fs::path& root, std::string_view relative) {
    auto clean = checked_relative(relative);
    if (!clean) return std::nullopt;
    std::error_code ec;
    // weakly_canonical accepts a missing tail, so a file about to be created can be checked too.
    fs::path real_root = fs::weakly_canonical(root, ec);
    if (ec) return std::nullopt;
    fs::path joined = real_root / *clean;
    // A link inside the root may still point outside it.
    fs::path real = fs::weakly_canonical(joined, ec);
    if (ec || !is_within(real_root, real)) return std::nullopt;
    // The path is returned with its links unresolved, so a caller can still see that the last
    // component is a link.
    return joined;
}

}  // namespace lf
