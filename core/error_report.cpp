/*
 * Composes a report with the room, user and game version and posts it as JSON to the webhook of
 * the chosen channel. register_error_reporting installs the hook through which error texts reach
 * scr_slack_notification. A flag kept per game is up while a post is made, and the hook drops what
 * arrives in that time, so that reporting an error cannot set off an endless chain of reports.
 */
#include "core/error_report.h"

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

constexpr const char* kReducedMark = "Largo_reducido: ";
constexpr const char* kTestingMark = ": --- TESTING --- :";
const std::string kBackslashes(21, '\\');

struct ReportState {
    bool posting = false;  // an ERROR logged while a post is made is not posted again
};

// Lowers the flag on every way out, exceptions included. It cannot be copied, because the copy's
// destructor would lower the flag too early.
class PostingScope {
  public:
    explicit PostingScope(ReportState& s) : state_(s) { state_.posting = true; }
    ~PostingScope() { state_.posting = false; }
    PostingScope(const PostingScope&) = delete;
    PostingScope& operator=(const PostingScope&) = delete;

  private:
    ReportState& state_;
};

// Byte offset of the code point `count` characters in, or npos when the text is shorter.
std::size_t offset_of_char(const std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so only the first byte
        // of each character counts. In "año" a count of 2 gives offset 3, as "ñ" takes two bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == count) return i;
    }
    return std::string::npos;
}

std::string room_label(Game& game) {
    std::string label = game.world().room_name();
    if (label != "room_cancion") return label;
    Value song = "";
    // Without a registered source the song stays empty text and the label ends after "nivel: ".
    if (auto& read = report_sources(game).numero_cancion) song = read(game);
    return label + " / nivel: " + print_text(song);
}

std::string user_label(Game& game) {
    const Value name = getUserValue(game, "username");
    if (name.is_null() || (name.is_string() && name.get<std::string>().empty())) return "sin user";
    return print_text(name);
}

}  // namespace

ReportSources& report_sources(Game& game) {
    return game.state<ReportSources>();
}

std::string reducir_mensaje(const std::string& text) {
    // A text of exactly kReportLimit characters has no character at that index and is kept whole.
    // A longer one is cut at the start of a character, never inside one, and the mark is added on
    // top of the limit.
    const std::size_t cut = offset_of_char(text, kReportLimit);
    if (cut == std::string::npos) return text;
    return kReducedMark + text.substr(0, cut);
}

// An unknown channel gives the same empty text as an unset address, which the sender takes as
// nothing to post to.
std::string webhook_url(Game& game, int channel) {
    const Settings& s = game.platform().settings();
    if (channel == kErrorChannel) return s.get_text("error_webhook_url", "");
    if (channel == kSupportChannel) return s.get_text("support_webhook_url", "");
    return "";
}

std::string slack_message(Game& game, const std::string& text) {
    const CoreGlobals& g = globals(game);
    std::string m = "cdz2";
    m += " ";
    m += " - | ANDROID | - ";
    m += " - OSVersion: " + g._os_version + " - " + room_label(game);
    m += " \n User: " + g.user_ts + " - " + user_label(game) + " - ";
    m += std::string("Version") + ": " + kGameVersion;
    m += " \n Message: " + reducir_mensaje(text);
    return g.testing ? kTestingMark + m : m;
}

std::string slack_body(const std::string& message) {
    // By default dump throws on invalid UTF-8; the replace handler substitutes a replacement
    // character, so a report with broken bytes can still be sent.
    return Value{{"text", message}}.dump(-1, ' ', false, Value::error_handler_t::replace);
}

std::optional<int64_t> scr_slack_notification(Game& game, const std::string& text, int channel) {
    if (!game.platform().device().network()) return std::nullopt;
    const std::string url = webhook_url(game, channel);
    if (url.empty()) return std::nullopt;
    // Raised before the message is logged and held until the return, so it covers the logging as
    // well as the request.
    PostingScope scope(game.state<ReportState>());
    const std::string message = slack_message(game, text);
    scr_show_debug_message(game, message);
    const HttpHeaders headers = {{"Accept", "application/json"},
                                 {"Content-Type", "application/json"}};
    const int64_t id = game.platform().http().request("POST", url, headers, slack_body(message));
    scr_show_debug_message(game, kBackslashes);
    return id;
}

void register_error_reporting(Game& game) {
    Hooks& h = hooks(game);
    h.post_error_report = [](Game& g, const std::string& text) {
        // A report that arrives during a post is dropped, not queued for later.
        if (g.state<ReportState>().posting) return;
        scr_slack_notification(g, text, kErrorChannel);
    };
}

}  // namespace lf::core
