/*
 * Describes rooms as plain data and registers them under numeric ids. A definition gathers layers,
 * views and placed instances, and a placed instance carries the function that creates it in a
 * world.
 */
#pragma once
// Room definitions, registered by the subsystem that owns each room.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/instance.h"
#include "platform/canvas.h"

namespace lf {

class Game;
class World;

inline constexpr int kViewCount = 8;

// Pairs a camera rectangle with a port rectangle; by default both cover the canvas size from (0,
// 0), which gives a scale of one.
struct View {
    bool visible = false;
    double camera_x = 0, camera_y = 0, camera_w = kCanvasWidth, camera_h = kCanvasHeight;
    double port_x = 0, port_y = 0, port_w = kCanvasWidth, port_h = kCanvasHeight;
};

struct Layer {
    std::string name;
    double depth = 0;
    bool visible = true;
    std::optional<LayerBackground> background;
    LayerEffects effects;
};

// One instance placed in a room, created in listed order when the room opens.
struct PlacedInstance {
    double x = 0, y = 0;
    std::string layer;  // empty: no layer, depth 0
    std::function<Ref<Instance>(World&, double x, double y, double depth, int layer)> create;
};

struct RoomDef {
    std::string name;
    double width = kCanvasWidth;
    double height = kCanvasHeight;
    std::vector<Layer> layers;
    bool views_enabled = false;
    std::array<View, kViewCount> views{};
    std::vector<PlacedInstance> instances;
    std::function<void(Game&)> creation_code;
};

using RoomId = int;
inline constexpr RoomId kNoRoom = -1;

class RoomRegistry {
  public:
    // Adding a name again replaces the definition and keeps its id.
    RoomId add(RoomDef def);
    // Null for an id out of range, kNoRoom included. A later add may reallocate the vector, so
    // don't keep the pointer across one.
    const RoomDef* get(RoomId id) const;
    std::optional<RoomId> find(const std::string& name) const;
    bool exists(const std::string& name) const { return find(name).has_value(); }

  private:
    std::vector<RoomDef> rooms_;
    std::unordered_map<std::string, RoomId> by_name_;
};

}  // namespace lf
