/*
 * Keeps definitions in a vector whose indices are the room ids, with a name map beside it; ids
 * stay fixed because entries are replaced in place and never removed.
 */
#include "engine/room.h"

namespace lf {

RoomId RoomRegistry::add(RoomDef def) {
    if (auto existing = find(def.name)) {
        rooms_[*existing] = std::move(def);
        return *existing;
    }
    RoomId id = static_cast<RoomId>(rooms_.size());
    // The name is read before def is moved from.
    by_name_[def.name] = id;
    rooms_.push_back(std::move(def));
    return id;
}

const RoomDef* RoomRegistry::get(RoomId id) const {
    if (id < 0 || id >= static_cast<RoomId>(rooms_.size())) return nullptr;
    return &rooms_[id];
}

std::optional<RoomId> RoomRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    if (it == by_name_.end()) return std::nullopt;
    return it->second;
}

}  // namespace lf
