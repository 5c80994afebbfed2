#pragma once
// What the phone gives the game besides drawing, sound and the network: its language and
// version, the network flag, modal dialogs, toasts, share, page opening, the notification
// permission, power saving and ending the app. The real backend uses SDL for the clipboard,
// the page opener and the screen saver; the test backend records instead.
#include <string>
#include <vector>

#include "platform/async_event.h"
#include "platform/device/device_info.h"
#include "platform/device/dialogs.h"
#include "platform/device/toasts.h"
#include "platform/log.h"
#include "platform/settings/settings.h"

namespace lf {

struct DeviceConfig {
    bool real = false;     // SDL clipboard, page opener and screen saver
    bool headless = true;  // unanswered dialogs get the bounded auto-answer
    std::string lang_env;  // LANG as the process saw it
    LogHook log;
};

// The OS notification permission as the game checks it.
enum class Permission { NotApplicable = -1, Denied = 0, Granted = 1 };

class Device {
  public:
    Device(const Settings& settings, AsyncQueue& queue, DeviceConfig config);

    const std::string& language() const { return language_; }
    const std::string& os_version() const { return os_version_; }
    bool network() const { return network_; }
    void set_network(bool up) { network_ = up; }
    bool hardware_keyboard_attached() const { return hardware_keyboard_; }
    DisplaySize display_size() const;

    Dialogs& dialogs() { return dialogs_; }
    Toasts& toasts() { return toasts_; }

    // Puts the text on the clipboard (real backend with video up) and shows the notice.
    void share(const std::string& text, const std::string& notice = "Copied to the clipboard");
    const std::vector<std::string>& shared() const { return shared_; }
    // Opens an http or https page; any other address is refused (false) and logged.
    bool open_url(const std::string& url);
    const std::vector<std::string>& opened_urls() const { return opened_; }

    Permission notification_permission() const { return permission_; }
    // Asks for the permission; the answer arrives as a Dialog event
    // {type: "permission", id, status}. Returns the id.
    int request_notification_permission();

    void set_power_save(bool on);
    bool power_save() const { return power_save_; }
    void end_app() { end_requested_ = true; }
    bool end_requested() const { return end_requested_; }

    // Once a frame: dialogs (scripted and bounded answers), toasts, pending replies.
    void update(double now);

  private:
    AsyncQueue& queue_;
    DeviceConfig config_;
    Dialogs dialogs_;
    Toasts toasts_;
    std::string language_;
    std::string os_version_;
    DisplaySize display_setting_;
    bool network_ = true;
    bool hardware_keyboard_ = false;
    bool grant_permission_ = true;
    Permission permission_ = Permission::NotApplicable;
    std::vector<int> permission_requests_;
    std::vector<std::string> shared_;
    std::vector<std::string> opened_;
    bool power_save_ = true;
    bool end_requested_ = false;
};

}  // namespace lf
