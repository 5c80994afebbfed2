/*
 * Serves the game's requests to the phone, through SDL when config_.real is set, and records
 * shared texts and opened pages either way. The constructor reads the settings once for the
 * starting language, version, network flag and permission. A permission request only stores an id;
 * update() turns it into an event, then runs the dialogs and toasts.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include "platform/device/url_check.h"

namespace lf {

namespace {

DialogPolicy dialog_policy(const Settings& settings, bool headless) {
    DialogPolicy policy;
    policy.auto_answer = settings.get_text("dialog_auto_answer", "no");
    // Only a headless run reads this setting; otherwise the value is 0.
    policy.auto_answer_seconds =
        headless ? settings.get_number("dialog_auto_answer_seconds", 10) : 0;
    // A headless run must never wait forever, whatever the setting says.
    if (headless && policy.auto_answer_seconds <= 0) policy.auto_answer_seconds = 10;
    return policy;
}

// Unset or unknown text means NotApplicable, which a request then leaves unchanged.
Permission permission_from(const std::string& text) {
    if (text == "granted") return Permission::Granted;
    if (text == "denied") return Permission::Denied;
    return Permission::NotApplicable;
}

bool video_up() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

// Members are initialised in their declared order: config_ takes over the argument early, so the
// later ones must read config_ and not the moved-from `config`.
Device::Device(const Settings& settings, AsyncQueue& queue, DeviceConfig config)
    : queue_(queue),
      config_(std::move(config)),
      dialogs_(queue, dialog_policy(settings, config_.headless)),
      toasts_(config_.log),
      language_(resolve_language(settings.get_text("language", ""), config_.lang_env)),
      os_version_(resolve_os_version(settings.get_text("os_version", ""))),
      display_setting_{settings.get_int("display_width", 0), settings.get_int("display_height", 0)},
      network_(settings.get_bool("network", true)),
      hardware_keyboard_(settings.get_bool("hardware_keyboard_attached", false)),
      grant_permission_(settings.get_bool("notification_permission_grant", true)),
      permission_(permission_from(settings.get_text("notification_permission", ""))) {}

DisplaySize Device::display_size() const {
    // Both sizes must be positive for the setting to win; a width alone is ignored.
    if (display_setting_.width > 0 && display_setting_.height > 0) return display_setting_;
    SDL_DisplayMode mode{};
    if (config_.real && video_up() && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        return {mode.w, mode.h};
    }
    return {360, 840};  // the screen layer, when there is no display to ask
}

void Device::share(const std::string& text, const std::string& notice) {
    shared_.push_back(text);
    if (config_.real && video_up() && SDL_SetClipboardText(text.c_str()) != 0) {
        log_to(config_.log, LogLevel::Warning,
               std::string("share: the clipboard refused the text: ") + SDL_GetError());
    }
    if (!notice.empty()) toasts_.show(notice);
}

bool Device::open_url(const std::string& url) {
    if (!is_openable_url(url)) {
        log_to(config_.log, LogLevel::Warning, "open page: refused an address that is not http(s)");
        return false;
    }
    // Recorded before SDL is asked, so a page the system fails to open is listed too, while a
    // refused address is not.
    opened_.push_back(url);
    if (config_.real && SDL_OpenURL(url.c_str()) != 0) {
        log_to(config_.log, LogLevel::Warning,
               std::string("open page: the system could not open it: ") + SDL_GetError());
        return false;
    }
    return true;
}

int Device::request_notification_permission() {
    int id = dialogs_.next_id();
    permission_requests_.push_back(id);
    return id;
}

void Device::set_power_save(bool on) {
    power_save_ = on;
    if (!config_.real || !video_up()) return;
    // Power saving lets the screen go dark, so turning it on lets the screen saver run.
    if (on) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void Device::update(double now) {
    for (int id : permission_requests_) {
        if (permission_ != Permission::NotApplicable) {
            permission_ = grant_permission_ ? Permission::Granted : Permission::Denied;
        }
        // NotApplicable counts as granted: the event carries status true though the stored
        // permission stays as it was.
        bool granted = permission_ != Permission::Denied;
        queue_.push(AsyncKind::Dialog,
                    Value{{"type", "permission"}, {"id", id}, {"status", granted}, {"result", ""}});
    }
    permission_requests_.clear();
    dialogs_.update(now);
    toasts_.update(now);
}

}  // namespace lf
