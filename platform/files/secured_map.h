#pragma once
// The secured map save: a map of string keys to values (numbers, texts, truth values, null,
// and nested records for the pack store) written as JSON behind a keyed checksum, so that a
// file edited by hand or damaged on disk is detected when it is loaded.
//
// File layout: a first line "lanefall-map 1 <hex HMAC-SHA256 of the rest>", then the JSON
// object. The key is the game's (a setting); the same key must load what it saved.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace lf {

struct SecuredMapLoad {
    std::optional<Value> map;  // the object, when the file was whole and its checksum held
    std::string error;         // why not, naming the file
};

// Writes `map` (an object) to `path` through a temporary file renamed over the old one.
// Returns false and sets `error` when nothing was replaced.
bool save_secured_map(const std::filesystem::path& path, const Value& map, std::string_view key,
                      std::string* error = nullptr);

// Reads a map saved by save_secured_map with the same key. A missing, unreadable, truncated
// or altered file gives no map and an error message; the caller decides what to do.
SecuredMapLoad load_secured_map(const std::filesystem::path& path, std::string_view key);

}  // namespace lf
