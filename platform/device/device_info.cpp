/*
 * Picks the language and OS version from a setting first and the running system second, with a
 * fixed word when both fail.
 */
#include "platform/device/device_info.h"

#include <sys/utsname.h>

#include <cctype>

namespace lf {

namespace {

// "pt_BR.UTF-8" -> "pt"; anything not starting with two letters gives "".
std::string two_letters(std::string_view text) {
    if (text.size() < 2) return "";
    // The cast matters: isalpha is undefined for a negative char, which a byte above 127 can be.
    auto a = static_cast<unsigned char>(text[0]);
    auto b = static_cast<unsigned char>(text[1]);
    if (!std::isalpha(a) || !std::isalpha(b)) return "";
    // A third letter means a word and not a code: "pt_BR" passes, "POSIX" does not.
    if (text.size() > 2 && std::isalpha(static_cast<unsigned char>(text[2]))) return "";
    return {static_cast<char>(std::tolower(a)), static_cast<char>(std::tolower(b))};
}

}  // namespace

std::string resolve_language(std::string_view setting, std::string_view lang_env) {
    if (auto code = two_letters(setting); !code.empty()) return code;
    if (auto code = two_letters(lang_env); !code.empty()) return code;
    return "en";
}

std::string resolve_os_version(std::string_view setting) {
    if (!setting.empty()) return std::string(setting);
    utsname info{};
    if (uname(&info) != 0) return "unknown";
    return std::string(info.sysname) + " " + info.release;
}

}  // namespace lf
