#pragma once
// Reports to the developers' chat webhooks: channel 0 takes ERROR lines and crash files,
// channel 1 the players' support tickets. The webhook URLs are the settings
// error_webhook_url and support_webhook_url; an empty one posts nothing. The URL is never
// written to the log.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr int kErrorChannel = 0;
inline constexpr int kSupportChannel = 1;
inline constexpr std::size_t kReportLimit = 1200;
inline constexpr const char* kGameVersion = "1.5.5";

// What a report reads from the song subsystem above the core; the songs side registers it.
struct ReportSources {
    std::function<Value(Game&)> numero_cancion;  // the song being played
};
ReportSources& report_sources(Game& game);

// A text over 1200 characters becomes "Largo_reducido: " and its first 1200 characters.
std::string reducir_mensaje(const std::string& text);
// The channel's webhook URL from the settings; empty when unset or for another channel.
std::string webhook_url(Game& game, int channel);
// The message as the webhook receives it: device, room, player and version, then the text.
std::string slack_message(Game& game, const std::string& text);
// The JSON body posted for a message.
std::string slack_body(const std::string& message);
// Posts the decorated text; the request id, or nothing without network or a webhook URL.
std::optional<int64_t> scr_slack_notification(Game& game, const std::string& text, int channel);

// Sets start-up's hooks for ERROR posts, the crash file report and the crash handler.
void register_error_reporting(Game& game);

}  // namespace lf::core
