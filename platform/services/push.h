#pragma once
// Push messaging stand-in: a token per install (made once, kept in the save area), token
// requests answered as Service replies {type: push_token, success, value}, a Social notice
// {type: push_new_token, value} when a token is made, and remote messages as Push events
// {type: remote, status: "0", message_id, ...the message's members as texts}. Messages come
// from a poll hook (the game server's push relay) or are injected by tests.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/reply_timeline.h"
#include "platform/log.h"

namespace lf {

// A poll starts a request and calls done once with the messages (JSON objects) received.
using PushPollDone = std::function<void(std::vector<Value> messages)>;
using PushPoll = std::function<void(PushPollDone done)>;

struct PushOptions {
    std::filesystem::path save_dir;
    double reply_seconds = 0.1;
    double poll_seconds = 5;
    double poll_timeout_seconds = 30;  // a poll that never calls done is given up
    bool token_fail = false;           // token requests fail (scripted outage)
};

class PushService {
  public:
    PushService(AsyncQueue& queue, PushOptions options, std::function<bool()> network, LogHook log);

    // Turning it on makes the install's token (and its notice) when there is none yet.
    void set_auto_init(bool on);
    bool auto_init() const { return auto_init_; }
    void request_token();
    void set_token_fail(bool fail) { options_.token_fail = fail; }
    // The token, made on first use; never written to a log.
    const std::string& token();
    // Replaces the token (the service rotated it) and sends the new-token notice.
    void rotate_token();

    void set_poll(PushPoll poll) { poll_ = std::move(poll); }
    // Delivers a remote message on the next update.
    void inject(const Value& message);
    void update(double now);

  private:
    void make_token();
    void poll_if_due(double now);

    ReplyTimeline replies_;
    PushOptions options_;
    std::function<bool()> network_;
    LogHook log_;
    bool auto_init_ = false;
    std::string token_;
    PushPoll poll_;
    double next_poll_ = 0;
    double poll_deadline_ = -1;  // >= 0 while a poll is in flight
    long poll_id_ = 0;
    long message_seq_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A message's members as the texts a push carries; objects and arrays become JSON text.
// The routing members `type` and `status` are the service's own and are not taken.
Value push_data_from(const Value& message);

}  // namespace lf
