#pragma once
// Small routines that every screen shares: leading zeros, instance checks that tolerate empty
// references, list joining, screen sizes, error dumps, and the scripts tweens end with.
#include <exception>
#include <functional>
#include <string>

#include "engine/ref.h"
#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::core {

// n with leading zeros: at least one below 10, and enough to pass `width` digits.
std::string scr_crea_ceros(long long n, int width = 1);

// Whether the referenced instance exists; no value and "" are logged and count as absent.
bool scr_instance_exists(Instance& self, const Value& ref);
template <class T>
bool scr_instance_exists(const Ref<T>& ref) {
    return ref.exists();
}

// The items as text joined by the delimiter; "" for an empty array.
std::string scr_implode(const std::string& delimiter, const Value& items);
// Appends the values to the same array and returns it.
template <class... Args>
Value& array_add(Value& items, const Args&... values) {
    (items.push_back(Value(values)), ...);
    return items;
}
template <class... Args>
Value array(const Args&... values) {
    Value items = Value::array();
    return array_add(items, values...);
}

double get_screen_width(Game& game);
double get_screen_height(Game& game);
double get_screen_gui_width(Game& game);
double get_screen_gui_height(Game& game);

// Writes a caught error's message, long message, script and stack as four debug lines.
void exception_debug_message(Game& game, const std::exception& error);

// Destroys a map; the song state map is logged as an ERROR first.
void scr_ds_map_destroy(Instance& self, Value& map);
// Whether `map` is the song state map; registered by the song subsystem.
struct MapGuard {
    std::function<bool(Game&, const Value& map)> is_song_map;
};
MapGuard& map_guard(Game& game);

// The completion scripts tweens name: destroy the caller, or fire its user event 9 or 10.
void scr_destroy(Instance& self);
void scr_user9(Instance& self);
void scr_user10(Instance& self);

}  // namespace lf::core
