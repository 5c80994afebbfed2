#pragma once
// Everything the phone gives one game, built for a window run or a headless one: settings, the
// save area and shipped files, video, audio, HTTP, the device and the service stand-ins. Opening
// it hooks its per-frame work into the game (polling, timers, input, the draw passes).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/files/save_area.h"
#include "platform/http/http_client.h"
#include "platform/input/sdl_input.h"
#include "platform/services/services.h"
#include "platform/settings/settings.h"
#include "platform/video/renderer.h"

namespace lf {

class Game;
class VideoBridge;
class WindowRenderer;
class SdlRenderer;

struct PlatformSetup {
    bool headless = true;    // no window, no sound card, bounded dialogs
    bool offscreen = false;  // headless: draw into an offscreen canvas (screenshots)
    std::filesystem::path save_dir;
    std::filesystem::path data_dir;
    std::vector<std::string> overrides;  // "key=value", applied last
    std::string lang_env;                // LANG as the process saw it
};

class Platform {
  public:
    // Null, with the reason in error, when the save area cannot be made or no window opens.
    static std::unique_ptr<Platform> open(Game& game, PlatformSetup setup, std::string& error);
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
    // Writes the last drawn frame as PNG; false with a reason when nothing is drawn.
    bool screenshot(const std::string& path, std::string& error);

  private:
    Platform(Game& game, PlatformSetup setup);
    bool build(std::string& error);
    void begin_frame();
    void pump_events(InputState& input);
    bool route_to_dialog(const SDL_Event& e);

    Game& game_;
    PlatformSetup setup_;
    Settings settings_;
    std::unique_ptr<SaveArea> files_;
    std::unique_ptr<Renderer> video_;
    SdlRenderer* sdl_video_ = nullptr;  // the offscreen or window renderer, if any
    WindowRenderer* window_ = nullptr;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<SdlInput> sdl_input_;
    std::unique_ptr<VideoBridge> bridge_;
    bool sdl_events_ = false;
};

// The save area's default place: $XDG_DATA_HOME/lanefall, else ~/.local/share/lanefall.
std::filesystem::path default_save_dir();

}  // namespace lf
