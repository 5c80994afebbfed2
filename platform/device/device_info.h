#pragma once
// Facts the device reports about itself: language, OS version, display size.
#include <string>
#include <string_view>

namespace lf {

// The two-letter language: the setting when it holds one, else LANG's first two letters,
// else "en".
std::string resolve_language(std::string_view setting, std::string_view lang_env);

// The OS version text: the setting when not empty, else the running system's name and release.
std::string resolve_os_version(std::string_view setting);

struct DisplaySize {
    int width = 0;
    int height = 0;
};

}  // namespace lf
