#include "engine/game.h"

#include <algorithm>
#include <iostream>

#include "engine/video_bridge.h"
#include "platform/root/platform.h"

namespace lf {

namespace {
const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
    }
    return "?";
}
}  // namespace

Game::Game(GameOptions options)
    : clock_(options.virtual_clock ? std::unique_ptr<Clock>(new VirtualClock())
                                   : std::unique_ptr<Clock>(new RealClock())),
      rng_(options.seed),
      world_(std::make_unique<World>(*this, *this)) {}

Game::~Game() {
    world_.reset();  // instances go first: their destructors may still reach the platform
    bridge_.reset();
    platform_.reset();
}

Platform& Game::platform() {
    if (!platform_) attach_platform(Platform::open_null(platform_host()));
    return *platform_;
}

VideoBridge& Game::bridge() {
    platform();
    return *bridge_;
}

void Game::attach_platform(std::unique_ptr<Platform> platform) {
    Platform& p = *platform;
    bridge_ = std::make_unique<VideoBridge>(p.video(), p.device(), p.services().ads());
    platform_ = std::move(platform);  // the one it replaces closes after the new bridge is up
}

PlatformHost Game::platform_host() {
    return PlatformHost{async_, sprites_,
                        [this](LogLevel level, const std::string& line) { log(level, line); }};
}

void Game::draw_self(Instance& inst) {
    bridge().draw_self(inst);
}

VirtualClock* Game::virtual_clock() {
    return dynamic_cast<VirtualClock*>(clock_.get());
}

const Value* Game::async_load() const {
    const AsyncEvent* e = world_->current_async();
    return e ? &e->data : nullptr;
}

void Game::log(LogLevel level, const std::string& message) {
    if (log_sink_) {
        log_sink_(level, message);
        return;
    }
    std::cerr << level_name(level) << ": " << message << '\n';
}

void Game::set_log_sink(std::function<void(LogLevel, const std::string&)> sink) {
    log_sink_ = std::move(sink);
}

void Game::set_error_handler(std::function<void(const UnhandledError&)> handler) {
    error_handler_ = std::move(handler);
}

void Game::report_unhandled(const UnhandledError& error) {
    if (error_handler_) {
        error_handler_(error);
    } else {
        log(LogLevel::Error,
            "unhandled error in " + error.object + " (" + error.event + "): " + error.message);
    }
    end(1);
}

void Game::end(int exit_code) {
    if (!running_) return;
    running_ = false;
    exit_code_ = exit_code;
}

void Game::start(const std::string& first_room) {
    auto id = world_->rooms().find(first_room);
    if (!id) {
        log(LogLevel::Error, "no room named \"" + first_room + "\" to start in");
        end(1);
        return;
    }
    start(*id);
}

void Game::start(RoomId first_room) {
    world_->open_room(first_room);
}

bool Game::phase(const char* event, void (Instance::*handler)()) {
    world_->broadcast(event, [handler](Instance& inst) { (inst.*handler)(); });
    return running_;
}

void Game::step() {
    if (!running_) return;
    clock_->begin_frame();
    Platform& p = platform();
    p.begin_frame(clock_->now(), clock_->delta());
    if (p.end_requested()) end(0);
    for (auto& hook : frame_hooks_)
        hook();
    p.pump_events(input_);
    if (p.end_requested()) end(0);

    for (const AsyncEvent& event : async_.take()) {
        world_->deliver_async(event);
        if (!running_) return;
    }
    if (!phase("begin step", &Instance::on_begin_step)) return;
    world_->run_alarms();
    if (!running_) return;
    input_.latch();
    world_->run_pointer_events(input_.pointer(0));
    if (!running_ || !phase("step", &Instance::on_step)) return;
    world_->run_animation();
    if (!running_ || !phase("end step", &Instance::on_end_step)) return;
    world_->run_outside_room();
    if (!running_) return;
    world_->apply_room_change();
    if (!running_) return;
    draw();
}

void Game::run_frames(int64_t frames) {
    for (int64_t i = 0; i < frames && running_; ++i)
        step();
}

void Game::draw() {
    bridge().begin_frame();
    World& w = *world_;
    if (!w.views_enabled) {
        View whole;
        whole.visible = true;
        whole.camera_w = whole.port_w = kCanvasWidth;
        whole.camera_h = whole.port_h = kCanvasHeight;
        draw_pass(0, whole);
    } else {
        for (int i = 0; i < kViewCount && running_; ++i)
            if (w.views[i].visible) draw_pass(i, w.views[i]);
    }
    bridge().begin_gui();
    for (Instance* inst : w.draw_order()) {
        if (!running_) break;
        if (inst->alive()) w.invoke(*inst, "draw gui", [inst] { inst->on_draw_gui(); });
    }
    bridge().end_frame();
}

void Game::draw_pass(int view_index, const View& view) {
    World& w = *world_;
    w.view_current = view_index;
    bridge().begin_view(view_index, view);
    // Layer backgrounds take their place among the instances by depth, before equal depths.
    std::vector<const Layer*> backgrounds;
    for (const Layer& layer : w.layers())
        if (layer.visible && layer.background) backgrounds.push_back(&layer);
    std::stable_sort(backgrounds.begin(), backgrounds.end(),
                     [](const Layer* a, const Layer* b) { return a->depth > b->depth; });
    size_t next_bg = 0;
    for (Instance* inst : w.draw_order()) {
        while (next_bg < backgrounds.size() && backgrounds[next_bg]->depth >= inst->depth)
            bridge().draw_layer(*backgrounds[next_bg++]);
        if (!running_) return;
        if (inst->alive()) w.invoke(*inst, "draw", [inst] { inst->on_draw(); });
    }
    while (next_bg < backgrounds.size())
        bridge().draw_layer(*backgrounds[next_bg++]);
}

}  // namespace lf
