#pragma once
// Dynamic data shared by every layer: JSON replies, stored maps, records with members.
// null is "no value"; an absent key is absent.
#include <nlohmann/json.hpp>

namespace lf {

using Value = nlohmann::ordered_json;

}  // namespace lf
