/*
 * Builds what a run needs in dependency order, then connects it to the game through a renderer, a
 * draw callback, a frame hook and an input pump. The setup picks a window, an offscreen canvas or
 * a renderer that draws nothing, and the rest of the code works through the shared interfaces.
 * Once per frame the hook passes on network state, collects HTTP replies and advances the device,
 * services and audio. Window events take a separate path, where an open dialog gets them before
 * the game's input does.
 */
#include "engine/platform.h"

#include <cstdlib>
#include <map>

#include "engine/game.h"
#include "engine/video_bridge.h"
#include "platform/video/null_renderer.h"
#include "platform/video/offscreen_renderer.h"
#include "platform/video/sprite_manifest.h"
#include "platform/video/window_renderer.h"

namespace lf {

// The first usable variable wins: with XDG_DATA_HOME unset and HOME=/home/u the result is
// /home/u/.local/share/lanefall. The temporary directory is the last resort.
std::filesystem::path default_save_dir() {
    // A variable that is set but empty counts as unset; otherwise the path would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lanefall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lanefall";
    return std::filesystem::temp_directory_path() / "lanefall";
}

Platform::Platform(Game& game, PlatformSetup setup) : game_(game), setup_(std::move(setup)) {}

// The game holds a plain pointer to the bridge and a callback that captures this object, so both
// are cleared before the members go. This also runs when build fails, since open then drops the
// half-built object.
Platform::~Platform() {
    game_.set_renderer(nullptr);
    game_.set_draw_self({});
}

std::unique_ptr<Platform> Platform::open(Game& game, PlatformSetup setup, std::string& error) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<Platform> p(new Platform(game, std::move(setup)));
    if (!p->build(error)) return nullptr;
    return p;
}

namespace {

// The hook keeps a reference, so the game must outlive whatever holds it.
LogHook game_log(Game& game) {
    return [&game](LogLevel level, const std::string& line) { game.log(level, line); };
}

// The platform's own requests (remote values, the push relay) go through a client of their own,
// so that the game's request handlers never see them.
class ServiceFetcher {
  public:
    explicit ServiceFetcher(HttpOptions options) : http_(queue_, options) {}
    // The callback is filed under the request's id and runs later, from poll. Replies are read
    // from the queue only there, so the entry is in place before its reply is looked up.
    void get(const std::string& url, std::function<void(std::optional<std::string>)> done) {
        pending_[http_.request("GET", url, {}, "")] = std::move(done);
    }
    void poll() {
        http_.poll();
        for (const AsyncEvent& e : queue_.take()) {
            const Value& d = e.data;
            const int status = d.value("status", -1);
            // The entry stays pending, so the callback still waits for the final event.
            if (status == 1) continue;  // progress
            auto it = pending_.find(d.value("id", int64_t{-1}));
            if (it == pending_.end()) continue;
            // Moved out and erased before the call, so the callback may start another request
            // without disturbing this entry.
            auto done = std::move(it->second);
            pending_.erase(it);
            const int code = d.value("http_status", 0);
            // Only a completed request with a 2xx code delivers a body; a 404, for example,
            // reaches the callback as nullopt.
            if (status == 0 && code >= 200 && code < 300)
                done(d.value("result", std::string()));
            else
                done(std::nullopt);
        }
    }
    void set_network(bool up) { http_.set_network_connected(up); }

  private:
    // Declared before http_, because members are built in declaration order and the client is
    // constructed on this queue.
    AsyncQueue queue_;
    HttpClient http_;
    std::map<int64_t, std::function<void(std::optional<std::string>)>> pending_;
};

}  // namespace

// Only a failed save directory or window ends the build with an error. A bad setting, an
// unreadable manifest or a missing sound device is logged and the run goes on.
bool Platform::build(std::string& error) {
    settings_ = Settings::load(setup_.data_dir, setup_.save_dir, setup_.overrides);
    for (const std::string& problem : settings_.problems())
        game_.log(LogLevel::Warning, problem);
    std::error_code ec;
    std::filesystem::create_directories(setup_.save_dir, ec);
    if (ec) {
        error = "cannot make the save area " + setup_.save_dir.string() + ": " + ec.message();
        return false;
    }
    files_ = std::make_unique<SaveArea>(setup_.save_dir, setup_.data_dir);

    const std::string manifest = (setup_.data_dir / "sprites" / "manifest.json").string();
    if (std::filesystem::exists(manifest)) {
        ManifestResult loaded = load_sprite_manifest(manifest, game_.sprites());
        if (!loaded.error.empty()) game_.log(LogLevel::Error, loaded.error);
    }
    VideoSetup vs;
    vs.sprites_dir = (setup_.data_dir / "sprites").string();
    vs.on_error = [this](const std::string& m) { game_.log(LogLevel::Error, m); };
    if (!setup_.headless) {
        SdlInput::configure_hints();
        auto window = std::make_unique<WindowRenderer>(game_.sprites(), vs,
                                                       settings_.get_number("window_scale", 0));
        if (!window->ok()) {
            error = "cannot open the game window";
            return false;
        }
        // video_ takes ownership below; these raw pointers are copied first because the move
        // empties the local one.
        window_ = window.get();
        sdl_video_ = window.get();
        video_ = std::move(window);
        sdl_input_ = std::make_unique<SdlInput>([this](double wx, double wy) {
            auto p = window_->window_to_canvas(wx, wy);
            return p ? std::pair{p->x, p->y} : std::pair{-1.0, -1.0};
        });
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->window(), &w, &h);
        sdl_input_->set_window_size(w, h);
        sdl_events_ = true;
    } else if (setup_.offscreen) {
        auto off = std::make_unique<OffscreenRenderer>(game_.sprites(), vs);
        sdl_video_ = off.get();
        video_ = std::move(off);
    } else {
        video_ = std::make_unique<NullRenderer>(game_.sprites(), vs);
    }

    if (setup_.headless) {
        audio_ = Audio::open_virtual();
    } else {
        // The virtual output stands in when no device opens, so audio_ is set in either case and
        // begin_frame can use it unchecked.
        Audio::Opened opened = Audio::open_device();
        if (!opened.audio) {
            game_.log(LogLevel::Warning, "no sound device (" + opened.error + "); playing silent");
            opened.audio = Audio::open_virtual();
        }
        audio_ = std::move(opened.audio);
    }

    HttpOptions http;
    http.wait_for_loopback = setup_.headless;
    http_ = std::make_unique<HttpClient>(game_.async_queue(), http);

    DeviceConfig dc;
    dc.real = !setup_.headless;
    dc.headless = setup_.headless;
    dc.lang_env = setup_.lang_env;
    dc.log = game_log(game_);
    device_ = std::make_unique<Device>(settings_, game_.async_queue(), dc);

    // Comes after the device, which the network callback reads each time it is called.
    services_ = std::make_unique<Services>(
        settings_, ServicesContext{game_.async_queue(), setup_.save_dir,
                                   [this] { return device_->network(); }, game_log(game_)});
    // Shared by the callbacks below and the frame hook, so it lives as long as any of them holds
    // it.
    auto fetcher = std::make_shared<ServiceFetcher>(http);
    const std::string base = settings_.get_text("server_base", "");
    if (!base.empty()) {
        services_->remote_config().set_provider([fetcher, base](ConfigDone done) {
            fetcher->get(base + "/remote-config", [done](std::optional<std::string> body) {
                // Parsing is told not to throw: malformed text gives a value that is no object, so
                // it ends as nullopt just like a failed request.
                auto doc = body ? Value::parse(*body, nullptr, false) : Value();
                done(doc.is_object() ? std::optional<Value>(doc) : std::nullopt);
            });
        });
        services_->push().set_poll([this, fetcher, base](PushPollDone done) {
            fetcher->get(base + "/push/relay?token=" + services_->push().token(),
                         [done](std::optional<std::string> body) {
                             // Failure here yields an empty list, not nullopt. Array elements that
                             // are no objects are dropped, so [{"a":1}, 7] delivers one message.
                             auto doc = body ? Value::parse(*body, nullptr, false) : Value();
                             std::vector<Value> messages;
                             if (doc.is_array())
                                 for (const Value& m : doc)
                                     if (m.is_object()) messages.push_back(m);
                             done(std::move(messages));
                         });
        });
    }

    bridge_ = std::make_unique<VideoBridge>(*video_, *device_, services_->ads(), game_.clock());
    game_.set_renderer(bridge_.get());
    game_.set_draw_self([this](Instance& inst) { bridge_->draw_self(inst); });
    // The fetcher is polled before begin_frame, so replies are delivered ahead of that frame's
    // service update. The network state it gets is the one left by the previous device update.
    game_.add_frame_hook([this, fetcher] {
        fetcher->set_network(device_->network());
        fetcher->poll();
        begin_frame();
    });
    game_.set_input_pump([this](InputState& input) { pump_events(input); });
    return true;
}

// The device is updated first because the HTTP client takes its network state from it. The end
// request is read last, after the frame's other work here is done.
void Platform::begin_frame() {
    const double now = game_.clock().now();
    device_->update(now);
    http_->set_network_connected(device_->network());
    http_->poll();
    services_->update(now);
    audio_->advance(game_.clock().delta());
    if (device_->end_requested()) game_.end(0);
}

// Answers the open dialog from a click on its buttons or from Enter / Escape, and types into a
// text input. Returns true when the event was the dialog's.
bool Platform::route_to_dialog(const SDL_Event& e) {
    const Dialog* d = device_->dialogs().current();
    if (!d) return false;
    // Copied up front, so the calls below use the values read before an answer or edit changes the
    // dialog.
    const int id = d->id;
    const std::string text = d->text;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            auto p = window_->window_to_canvas(e.button.x, e.button.y);
            // A click that maps to no canvas point is still consumed, as is one that misses both
            // buttons, so nothing behind the dialog reacts.
            if (!p) return true;
            auto b = VideoBridge::dialog_buttons(*d);
            auto in = [&](const RectF& r) {
                return p->x >= r.x && p->x <= r.x + r.w && p->y >= r.y && p->y <= r.y + r.h;
            };
            if (in(b.yes)) device_->dialogs().answer(id, true, text);
            if (b.has_no && in(b.no)) device_->dialogs().answer(id, false, "");
            return true;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_RETURN) device_->dialogs().answer(id, true, text);
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                device_->dialogs().answer(id, false, "");
            if (e.key.keysym.sym == SDLK_BACKSPACE && d->kind == DialogKind::TextInput &&
                !text.empty()) {
                std::string shorter = text;
                // Removes one whole UTF-8 character: continuation bytes (10xxxxxx) go first, then
                // the lead byte. For "añ", bytes 61 C3 B1, B1 and then C3 are dropped and "a"
                // remains.
                while (!shorter.empty() && (shorter.back() & 0xC0) == 0x80)
                    shorter.pop_back();
                if (!shorter.empty()) shorter.pop_back();
                device_->dialogs().set_text(id, shorter);
            }
            return true;
        case SDL_TEXTINPUT:
            if (d->kind == DialogKind::TextInput)
                device_->dialogs().set_text(id, text + e.text.text);
            return true;
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_KEYUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        // Other events, such as window changes, still reach the input handler while a dialog is
        // open.
        default:
            return false;
    }
}

void Platform::pump_events(InputState& input) {
    if (!sdl_events_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Checked ahead of the dialog, so an open one cannot keep the window from closing.
        if (e.type == SDL_QUIT) {
            game_.end(0);
            continue;
        }
        if (route_to_dialog(e)) continue;
        sdl_input_->handle(e, input);
    }
}

bool Platform::screenshot(const std::string& path, std::string& error) {
    // Null when the renderer that draws nothing was chosen.
    if (!sdl_video_) {
        error = "nothing is drawn in this run (start it with a screenshot to draw offscreen)";
        return false;
    }
    if (!sdl_video_->save_png(path)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace lf
