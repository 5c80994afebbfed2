/*
 * Opens the parts of one phone in a fixed order, because later ones lean on earlier ones: settings
 * steer video, HTTP and services, and the services read the device's network state. Each frame,
 * begin_frame() moves requests, timers and audio on, and pump_events() shares window events
 * between dialogs and input. The setup flags decide which renderer and audio are opened; after
 * that, a null sdl_video_ or sdl_input_ tells that a run has no picture or no window.
 */
#include "platform/root/platform.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/device/dialog_input.h"
#include "platform/input/sdl_input.h"
#include "platform/root/service_fetcher.h"
#include "platform/video/null_renderer.h"
#include "platform/video/offscreen_renderer.h"
#include "platform/video/sprite_manifest.h"
#include "platform/video/window_renderer.h"

// [SECTION] opening: files, video, audio, services
// [SECTION] each frame: polling, window events
// [SECTION] screenshots

namespace lf {

std::filesystem::path default_save_dir() {
    // A variable that is set but empty counts as unset; otherwise the path would become relative.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lanefall";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "lanefall";
    return std::filesystem::temp_directory_path() / "lanefall";
}

Platform::Platform(PlatformHost host, PlatformSetup setup)
    : host_(std::move(host)), setup_(std::move(setup)) {}

Platform::~Platform() {
    // Everything that may still write into the save area closes before it is removed.
    sdl_input_.reset();
    fetcher_.reset();
    // The services hold a callback that reads device_, so they close before the device.
    services_.reset();
    device_.reset();
    http_.reset();
    audio_.reset();
    video_.reset();
    files_.reset();
    // Only open_null() fills this path, so a save area passed to open() is left in place.
    if (remove_on_close_.empty()) return;
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(remove_on_close_, ec);
}

// [SECTION] opening: files, video, audio, services

std::unique_ptr<Platform> Platform::open(PlatformHost host, PlatformSetup setup,
                                         std::string& error) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<Platform> p(new Platform(std::move(host), std::move(setup)));
    // Files come first because they load the settings that video reads. On failure the half-open
    // platform is destroyed on return, and the destructor copes with parts that are still null.
    if (!p->open_files(error) || !p->open_video(error)) return nullptr;
    p->open_audio();
    p->open_services();
    return p;
}

std::unique_ptr<Platform> Platform::open_null(PlatformHost host) {
    std::string folder = (std::filesystem::temp_directory_path() / "lanefall-null-XXXXXX").string();
    // mkdtemp replaces the X's in place, so from here on the string holds the real folder name.
    if (!::mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a temporary save area in " + folder);
    PlatformSetup setup;
    setup.save_dir = std::filesystem::path(folder) / "save";
    setup.data_dir = std::filesystem::path(folder) / "data";  // ships nothing
    setup.overrides = {"network=false"};                      // a bare phone talks to nobody
    std::unique_ptr<Platform> p(new Platform(std::move(host), std::move(setup)));
    // Set before open_files(), so that if opening throws, the destructor still removes the folder.
    p->remove_on_close_ = folder;
    std::string error;
    if (!p->open_files(error)) throw std::runtime_error(error);
    p->open_video(error);  // headless and drawing nothing: it cannot fail
    p->open_audio();
    p->open_services();
    return p;
}

bool Platform::open_files(std::string& error) {
    // Loaded before anything else is opened. Problems in the settings are logged and do not stop
    // the opening; a save folder that cannot be made does.
    settings_ = Settings::load(setup_.data_dir, setup_.save_dir, setup_.overrides);
    for (const std::string& problem : settings_.problems())
        log_to(host_.log, LogLevel::Warning, problem);
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(setup_.save_dir, ec);
    if (ec) {
        error = "cannot make the save area " + setup_.save_dir.string() + ": " + ec.message();
        return false;
    }
    files_ = std::make_unique<SaveArea>(setup_.save_dir, setup_.data_dir);
    return true;
}

bool Platform::open_video(std::string& error) {
    const std::string manifest = (setup_.data_dir / "sprites" / "manifest.json").string();
    // A data folder without a manifest is allowed, as for the null phone, and a manifest that
    // fails to load is logged without stopping the run.
    if (std::filesystem::exists(manifest)) {
        ManifestResult loaded = load_sprite_manifest(manifest, host_.sprites);
        if (!loaded.error.empty()) log_to(host_.log, LogLevel::Error, loaded.error);
    }
    VideoSetup vs;
    vs.sprites_dir = (setup_.data_dir / "sprites").string();
    // The callback keeps its own copy of the log hook, so it does not depend on this object.
    vs.on_error = [log = host_.log](const std::string& m) { log_to(log, LogLevel::Error, m); };
    // Offscreen drawing needs both flags; offscreen without headless still opens a window.
    if (setup_.offscreen && setup_.headless) {
        auto off = std::make_unique<OffscreenRenderer>(host_.sprites, vs);
        // sdl_video_ only observes, while video_ owns. It is taken before the move, which leaves
        // off empty.
        sdl_video_ = off.get();
        video_ = std::move(off);
        return true;
    }
    if (setup_.headless) {
        // sdl_video_ stays null here, which is how screenshot() knows that nothing is drawn.
        video_ = std::make_unique<NullRenderer>(host_.sprites, vs);
        return true;
    }
    // The hints must be in place before SDL starts, hence before the window renderer is made.
    SdlInput::configure_hints();
    auto window = std::make_unique<WindowRenderer>(host_.sprites, vs,
                                                   settings_.get_number("window_scale", 0));
    if (!window->ok()) {
        error = "cannot open the game window";
        return false;
    }
    window_ = window.get();
    sdl_video_ = window.get();
    video_ = std::move(window);
    sdl_input_ = std::make_unique<SdlInput>([this](double wx, double wy) {
        auto p = window_->window_to_canvas(wx, wy);
        // A position with no canvas point becomes (-1, -1), outside the 360 x 840 layer, so a
        // button released there still reaches the input state.
        return p ? std::pair{p->x, p->y} : std::pair{-1.0, -1.0};
    });
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->window(), &w, &h);
    // Later sizes come from resize events; without this first one, touches would be scaled by the
    // default 360 x 840 until the window changed.
    sdl_input_->set_window_size(w, h);
    return true;
}

void Platform::open_audio() {
    if (setup_.headless && !setup_.sound_device) {
        audio_ = Audio::open_virtual();
        return;
    }
    Audio::Opened opened = Audio::open_device();
    if (!opened.audio) {
        log_to(host_.log, LogLevel::Warning,
               "no sound device (" + opened.error + "); playing silent");
        // A missing sound card is only a warning: the game runs on with the virtual audio.
        opened.audio = Audio::open_virtual();
    }
    audio_ = std::move(opened.audio);
}

void Platform::open_services() {
    HttpOptions http;
    http.wait_for_loopback = setup_.headless;
    http.download_bytes_per_frame =
        static_cast<std::int64_t>(settings_.get_number("http_download_bytes_per_frame", 0));
    http_ = std::make_unique<HttpClient>(host_.queue, http);

    DeviceConfig dc;
    dc.real = !setup_.headless;
    dc.headless = setup_.headless;
    dc.lang_env = setup_.lang_env;
    dc.log = host_.log;
    device_ = std::make_unique<Device>(settings_, host_.queue, dc);

    // Made after the device, whose network state the callback reads anew on each call.
    services_ = std::make_unique<Services>(
        settings_, ServicesContext{host_.queue, setup_.save_dir,
                                   [this] { return device_->network(); }, host_.log});
    // Made even when no server is configured, because begin_frame() polls it unconditionally.
    fetcher_ = std::make_shared<ServiceFetcher>(http);
    const std::string base = settings_.get_text("server_base", "");
    if (!base.empty()) fetch_services_from(*services_, fetcher_, base);
}

// [SECTION] each frame: polling, window events

void Platform::begin_frame(double now, double delta) {
    // The fetcher works with the network state from before this frame's device update, the HTTP
    // client with the state after it.
    fetcher_->set_network(device_->network());
    fetcher_->poll();
    device_->update(now);
    http_->set_network_connected(device_->network());
    http_->poll();
    services_->update(now);
    audio_->advance(delta);
}

bool Platform::end_requested() const {
    return window_closed_ || device_->end_requested();
}

void Platform::pump_events(InputState& input) {
    // Only a window run has an SdlInput; other runs leave SDL's event queue alone.
    if (!sdl_input_) return;
    const WindowToCanvas to_canvas = [this](double wx, double wy) {
        auto p = window_->window_to_canvas(wx, wy);
        // Dialogs are told plainly that a position has no canvas point, where the game's input
        // gets (-1, -1).
        return p ? std::optional(std::pair{p->x, p->y}) : std::nullopt;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Handled before the dialogs, so an open one cannot swallow the request to close. The flag
        // is not reset, so end_requested() stays true.
        if (e.type == SDL_QUIT) {
            window_closed_ = true;
            continue;
        }
        // An event taken by a dialog stops here, so it does not act on the game as well.
        if (route_to_dialog(device_->dialogs(), e, to_canvas)) continue;
        sdl_input_->handle(e, input);
    }
}

// [SECTION] screenshots

bool Platform::screenshot(const std::string& path, std::string& error) {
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
