/*
 * Keeps the install's push token and turns relay messages into Push events. A well-formed stored
 * token is loaded at construction; otherwise token() makes one on first need. update runs the due
 * replies and then may start a poll, whose messages pass through inject and wait on the timeline
 * for the next update.
 */
#include "platform/services/push.h"

#include <random>

#include "platform/services/reply_types.h"
#include "platform/services/save_files.h"

namespace lf {

namespace {

constexpr const char* kTokenFile = "push_token.txt";

std::string random_token() {
    std::random_device device;
    constexpr const char* kHex = "0123456789abcdef";
    std::string token;
    // Length and digits must match valid_token, or the stored token would be rejected and replaced
    // at the next start.
    for (int i = 0; i < 64; ++i)
        token += kHex[device() % 16];
    return token;
}

bool valid_token(const std::string& text) {
    if (text.size() != 64) return false;
    // The match is exact: upper-case digits fail here, and a trailing newline already fails the
    // size test, so such a file counts as no token.
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

Value push_data_from(const Value& message) {
    Value data = Value::object();
    if (!message.is_object()) return data;
    for (auto& [key, value] : message.items()) {
        if (key == "type" || key == "status") continue;
        // Strings are copied as they are because dump would put quotes around them; the number 5
        // becomes the text 5.
        data[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return data;
}

PushService::PushService(AsyncQueue& queue, PushOptions options, std::function<bool()> network,
                         LogHook log)
    : replies_(queue),
      options_(std::move(options)),
      network_(std::move(network)),
      log_(std::move(log)) {
    if (auto text = read_text_file(options_.save_dir / kTokenFile); text && valid_token(*text)) {
        token_ = *text;
    }
}

void PushService::set_auto_init(bool on) {
    auto_init_ = on;
    if (on) token();
}

const std::string& PushService::token() {
    if (token_.empty()) make_token();
    return token_;
}

void PushService::make_token() {
    // The token is set in memory first, so this run can use it, and the notice goes out, even when
    // the file cannot be written.
    token_ = random_token();
    if (!options_.save_dir.empty() && !write_text_file(options_.save_dir / kTokenFile, token_)) {
        log_to(log_, LogLevel::Error, "push: cannot store the install's token");
    }
    replies_.after(options_.reply_seconds, AsyncKind::Social,
                   Value{{"type", reply::kPushNewToken}, {"value", token_}});
}

void PushService::rotate_token() {
    make_token();
}

void PushService::request_token() {
    bool online = !network_ || network_();
    bool ok = online && !options_.token_fail;
    // token() is called only on success, so a failing request does not create a token as a side
    // effect.
    Value reply{{"type", reply::kPushToken}, {"success", ok}, {"value", ok ? token() : ""}};
    replies_.after(options_.reply_seconds, AsyncKind::Service, std::move(reply));
}

void PushService::inject(const Value& message) {
    Value data = push_data_from(message);
    // Messages without an id get local-1, local-2 and so on, counted anew for each service object.
    if (!data.contains("message_id"))
        data["message_id"] = "local-" + std::to_string(++message_seq_);
    data["type"] = reply::kPushRemote;
    data["status"] = "0";
    replies_.after(0, AsyncKind::Push, std::move(data));
}

void PushService::poll_if_due(double now) {
    if (poll_deadline_ >= 0 && now >= poll_deadline_) {
        poll_deadline_ = -1;  // given up; its late answer is ignored
        ++poll_id_;
        log_to(log_, LogLevel::Warning, "push: relay poll timed out");
    }
    if (!poll_ || poll_deadline_ >= 0 || now < next_poll_) return;
    // The next slot is taken before the network check, so being offline costs one check per
    // poll_seconds, not one per update.
    next_poll_ = now + options_.poll_seconds;
    if (network_ && !network_()) return;
    // Deadline and id are set before poll_ is called, as the hook may answer before it returns.
    // With the default options, a poll at 10 that gets no answer blocks the one due at 15; at 40
    // it is given up and a new one starts in the same call.
    poll_deadline_ = now + options_.poll_timeout_seconds;
    long id = ++poll_id_;
    std::weak_ptr<int> alive = alive_;
    poll_([this, alive, id](std::vector<Value> messages) {
        // alive must be tested first, since the members may not be read once the service is gone.
        // A second call of done finds poll_deadline_ at -1 and does nothing.
        if (alive.expired() || id != poll_id_ || poll_deadline_ < 0) return;
        poll_deadline_ = -1;
        for (const auto& message : messages)
            inject(message);
    });
}

void PushService::update(double now) {
    replies_.update(now);
    poll_if_due(now);
}

}  // namespace lf
