/*
 * Decides by plain text checks whether a URL may be opened, without resolving or fetching
 * anything.
 */
#include "platform/device/url_check.h"

#include <cctype>
#include <string>

namespace lf {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, hence the cast to unsigned char.
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool is_openable_url(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    auto sep = url.find("://");
    if (sep == std::string_view::npos) return false;
    auto scheme = lower(url.substr(0, sep));
    if (scheme != "http" && scheme != "https") return false;
    auto rest = url.substr(sep + 3);
    auto host_end = rest.find_first_of("/?#");
    auto authority = rest.substr(0, host_end);
    // user@host forms hide the real host from a reader; pages never need them.
    if (authority.find('@') != std::string_view::npos) return false;
    auto host = authority.substr(0, authority.find(':'));
    return !host.empty();
}

}  // namespace lf
