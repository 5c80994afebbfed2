#pragma once
// One running client: the world, the clock, the random numbers, input, the async queue and
// every service of the game hang off one Game. Two Games in one process are two phones.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/random.h"
#include "engine/world.h"
#include "platform/async_event.h"
#include "platform/clock.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/sprite_info.h"

namespace lf {

// What escaped a handler: the crash handler writes it down, then the run ends.
struct UnhandledError {
    std::string message;
    std::string object;  // the object whose handler threw
    std::string event;
    InstanceId instance = kNoInstance;
};

// Draws the passes of a frame; the video layer provides one, headless runs may have none.
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void begin_frame() {}
    virtual void begin_view(int /*index*/, const View& /*view*/) {}
    virtual void draw_layer(const Layer& /*layer*/) {}
    virtual void begin_gui() {}
    virtual void end_frame() {}
};

struct GameOptions {
    bool virtual_clock = true;
    uint64_t seed = 0;
};

class Platform;

class Game {
  public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    World& world() { return *world_; }
    // What the phone gives this game; set once by attach_platform (tests may run without one).
    Platform& platform();
    bool has_platform() const { return platform_ != nullptr; }
    void attach_platform(std::unique_ptr<Platform> platform);
    RoomRegistry& rooms() { return world_->rooms(); }
    Clock& clock() { return *clock_; }
    // The virtual clock of a headless run, or null on the real clock.
    VirtualClock* virtual_clock();
    Rng& rng() { return rng_; }
    InputState& input() { return input_; }
    AsyncQueue& async_queue() { return async_; }
    SpriteCatalog& sprites() { return sprites_; }
    // The data of the async event being handled now (valid only during the event), else null.
    const Value* async_load() const;

    // Per-game state of a subsystem (its globals, its controllers' tables), made on first use.
    template <class T>
    T& state() {
        auto& slot = states_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        return *static_cast<T*>(slot.get());
    }

    // Logging; the core replaces the sink with its own print.
    void log(LogLevel level, const std::string& message);
    void set_log_sink(std::function<void(LogLevel, const std::string&)> sink);
    void set_error_handler(std::function<void(const UnhandledError&)> handler);
    void report_unhandled(const UnhandledError& error);

    void set_renderer(FrameRenderer* renderer) { renderer_ = renderer; }
    // The default draw event of an instance (its sprite); set by the video layer.
    void set_draw_self(std::function<void(Instance&)> draw) { draw_self_ = std::move(draw); }
    void draw_self(Instance& inst) {
        if (draw_self_) draw_self_(inst);
    }
    // Work done at the very start of each frame, before async delivery (polling services).
    void add_frame_hook(std::function<void()> hook) { frame_hooks_.push_back(std::move(hook)); }
    // Raw input for the coming frame is gathered here (SDL events, scripted presses).
    void set_input_pump(std::function<void(InputState&)> pump) { input_pump_ = std::move(pump); }

    // Opens the first room.
    void start(const std::string& first_room);
    void start(RoomId first_room);
    // Runs one frame in the runtime's order.
    void step();
    void run_frames(int64_t frames);
    int64_t frame() const { return clock_->frame(); }

    bool running() const { return running_; }
    void end(int exit_code = 0);
    int exit_code() const { return exit_code_; }

  private:
    void draw();
    void draw_pass(int view_index, const View& view);
    bool phase(const char* event, void (Instance::*handler)());

    std::unique_ptr<Clock> clock_;
    Rng rng_;
    InputState input_;
    AsyncQueue async_;
    SpriteCatalog sprites_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<World> world_;  // after states_: instances go before the state they use
    std::function<void(LogLevel, const std::string&)> log_sink_;
    std::function<void(const UnhandledError&)> error_handler_;
    std::vector<std::function<void()>> frame_hooks_;
    std::function<void(InputState&)> input_pump_;
    FrameRenderer* renderer_ = nullptr;
    std::function<void(Instance&)> draw_self_;
    bool running_ = true;
    int exit_code_ = 0;
};

}  // namespace lf
