/*
 * Lets engine tests observe events as plain text: obj_tracer turns each handler it overrides into
 * a line in the Trace of its own game, and take() hands the lines over and empties the list.
 * add_room() registers a room to run them in. Because the trace belongs to the Game, two games
 * never mix their lines.
 */
#pragma once
// Small objects that write what happens to them into a per-game trace.
#include <string>
#include <vector>

#include "engine/game.h"

namespace lf::test {

struct Trace {
    std::vector<std::string> lines;
    void add(std::string s) { lines.push_back(std::move(s)); }
};

// Returns a reference to the game's own Trace, so changes made through it stay in that game.
inline Trace& trace(Game& g) {
    return g.state<Trace>();
}

// Records every event as "<tag>:<event>".
class obj_tracer : public Instance {
  public:
    LF_OBJECT(obj_tracer)
    std::string tag = "t";
    void note(const std::string& e) { trace(game()).add(tag + ":" + e); }
    // A subclass that overrides one of these handlers must call the obj_tracer version as well, or
    // its line is missing from the trace.
    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_begin_step() override { note("begin_step"); }
    void on_step() override { note("step"); }
    void on_end_step() override { note("end_step"); }
    void on_alarm(int n) override { note("alarm" + std::to_string(n)); }
    void on_user_event(int n) override { note("user" + std::to_string(n)); }
    void on_draw() override { note("draw"); }
    void on_draw_gui() override { note("draw_gui"); }
    void on_room_start() override { note("room_start"); }
    void on_room_end() override { note("room_end"); }
    void on_async(const AsyncEvent& e) override {
        note(std::string("async:") + std::string(async_kind_name(e.kind)));
    }
    void on_pointer_pressed() override { note("pressed"); }
    void on_pointer_released() override { note("released"); }
    void on_pointer_held() override { note("held"); }
    void on_pointer_leave() override { note("leave"); }
    void on_global_released() override { note("global_released"); }
    void on_outside_room() override { note("outside"); }
    void on_animation_end() override { note("animation_end"); }
};

// Adds nothing but a type and name of its own, for telling queries by parent from queries by
// child. Its default tag is still "t".
class obj_tracer_child : public obj_tracer {
  public:
    LF_OBJECT(obj_tracer_child)
};

// Only registers the room; the caller still has to start it or go to it. Without further arguments
// it is empty and has no creation code.
inline RoomId add_room(Game& g, const std::string& name, std::vector<PlacedInstance> placed = {},
                       std::function<void(Game&)> code = {}) {
    RoomDef def;
    def.name = name;
    def.instances = std::move(placed);
    def.creation_code = std::move(code);
    return g.rooms().add(std::move(def));
}

inline std::vector<std::string> take(Game& g) {
    // The exchange leaves an empty list behind, so the next call returns only what was recorded
    // since this one.
    return std::exchange(trace(g).lines, {});
}

}  // namespace lf::test
