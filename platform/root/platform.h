#pragma once
// Everything the phone gives one game, opened for a window run, a headless one, or as a null
// phone for bare tests: settings, the save area and shipped files, video, audio, HTTP, the
// device and the service stand-ins. The platform knows nothing of the game: the program it
// serves hands it a host (where replies go, the sprite catalogue, the log) and calls its
// per-frame work.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/async_event.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/files/save_area.h"
#include "platform/http/http_client.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"
#include "platform/sprite_info.h"
#include "platform/video/renderer.h"

namespace lf {

class SdlInput;
class SdlRenderer;
class WindowRenderer;
class ServiceFetcher;

struct PlatformSetup {
    bool headless = true;    // no window, no sound card, bounded dialogs
    bool offscreen = false;  // headless: draw into an offscreen canvas (screenshots)
    // A headless run that plays on the sound device all the same (benchmarks of the real clock).
    bool sound_device = false;
    std::filesystem::path save_dir;
    std::filesystem::path data_dir;
    std::vector<std::string> overrides;  // "key=value", applied last
    std::string lang_env;                // LANG as the process saw it
};

// What the platform needs of the program it serves.
struct PlatformHost {
    AsyncQueue& queue;       // every async reply goes here
    SpriteCatalog& sprites;  // filled from the shipped sprite manifest
    LogHook log;
};

class Platform {
  public:
    // Null, with the reason in error, when the save area cannot be made or no window opens.
    static std::unique_ptr<Platform> open(PlatformHost host, PlatformSetup setup,
                                          std::string& error);
    // A headless phone with nothing drawn, silent audio, no network and an empty save area of
    // its own in the temporary folder, removed with it.
    static std::unique_ptr<Platform> open_null(PlatformHost host);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Settings& settings() { return settings_; }
    SaveArea& files() { return *files_; }
    Renderer& video() { return *video_; }
    Audio& audio() { return *audio_; }
    HttpClient& http() { return *http_; }
    Device& device() { return *device_; }
    Services& services() { return *services_; }
    const PlatformSetup& setup() const { return setup_; }

    // The work at the very start of a frame: requests polled, device and service timers,
    // audio advanced by the frame's time.
    void begin_frame(double now, double delta);
    // Window events for the coming frame: dialogs take theirs, the rest goes to input.
    void pump_events(InputState& input);
    // The window was closed or the device asked the game to end.
    bool end_requested() const;

    // Writes the last drawn frame as PNG; false with a reason when nothing is drawn.
    bool screenshot(const std::string& path, std::string& error);

  private:
    Platform(PlatformHost host, PlatformSetup setup);
    bool open_files(std::string& error);
    bool open_video(std::string& error);
    void open_audio();
    void open_services();

    PlatformHost host_;
    PlatformSetup setup_;
    std::filesystem::path remove_on_close_;  // the null phone's temporary folder
    Settings settings_;
    std::unique_ptr<SaveArea> files_;
    std::unique_ptr<Renderer> video_;
    SdlRenderer* sdl_video_ = nullptr;  // the offscreen or window renderer, if any
    WindowRenderer* window_ = nullptr;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<ServiceFetcher> fetcher_;
    std::unique_ptr<SdlInput> sdl_input_;
    bool window_closed_ = false;
};

// The save area's default place: $XDG_DATA_HOME/lanefall, else ~/.local/share/lanefall.
std::filesystem::path default_save_dir();

}  // namespace lf
