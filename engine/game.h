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

struct GameOptions {
    bool virtual_clock = true;
    uint64_t seed = 0;
};

class Platform;
struct PlatformHost;
class VideoBridge;

class Game : public WorldHost {
  public:
    explicit Game(GameOptions options = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    World& world() { return *world_; }
    // What the phone gives this game: the one attach_platform gave, else a null phone opened
    // on first use (so a program that attaches its own never needs a temporary folder).
    Platform& platform();
    void attach_platform(std::unique_ptr<Platform> platform);
    // What a platform opened for this game needs of it.
    PlatformHost platform_host();
    RoomRegistry& rooms() { return world_->rooms(); }
    Clock& clock() { return *clock_; }
    // The virtual clock of a headless run, or null on the real clock.
    VirtualClock* virtual_clock();
    Rng& rng() { return rng_; }
    InputState& input() { return input_; }
    AsyncQueue& async_queue() { return async_; }
    SpriteCatalog& sprites() override { return sprites_; }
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
    void log(LogLevel level, const std::string& message) override;
    void set_log_sink(std::function<void(LogLevel, const std::string&)> sink);
    void set_error_handler(std::function<void(const UnhandledError&)> handler);
    void report_unhandled(const UnhandledError& error) override;

    // The default draw event of an instance: its sprite.
    void draw_self(Instance& inst);
    // Work done at the very start of each frame, after the platform's polling and before async
    // delivery.
    void add_frame_hook(std::function<void()> hook) { frame_hooks_.push_back(std::move(hook)); }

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
    VideoBridge& bridge();
    bool phase(const char* event, void (Instance::*handler)());

    std::unique_ptr<Clock> clock_;
    Rng rng_;
    InputState input_;
    AsyncQueue async_;
    SpriteCatalog sprites_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
    std::unique_ptr<Platform> platform_;
    // Draws the frame through the platform's video.
    std::unique_ptr<VideoBridge> bridge_;
    std::unique_ptr<World> world_;  // after states_: instances go before the state they use
    std::function<void(LogLevel, const std::string&)> log_sink_;
    std::function<void(const UnhandledError&)> error_handler_;
    std::vector<std::function<void()>> frame_hooks_;
    bool running_ = true;
    int exit_code_ = 0;
};

}  // namespace lf
