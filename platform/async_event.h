#pragma once
// Replies from the outside world (HTTP, push, services, dialogs) reach the game as async
// events, queued as they arrive and delivered at the start of the next frame.
#include <deque>
#include <string_view>
#include <utility>

#include "platform/value.h"

namespace lf {

enum class AsyncKind {
    Http,     // request replies and download progress
    Push,     // push messages
    Service,  // cloud-suite replies: push token, remote config, crash reports
    Social,   // games service and new push-token notices
    Dialog,   // in-game message, question and text-input dialogs
    Ads,      // rewarded-video replies
    Review,   // in-app review prompt
};

std::string_view async_kind_name(AsyncKind kind);

struct AsyncEvent {
    AsyncKind kind;
    Value data;  // an object; its members are the reply's fields
};

// Filled by the platform facilities, drained by the game loop once a frame.
class AsyncQueue {
  public:
    void push(AsyncKind kind, Value data) { events_.push_back({kind, std::move(data)}); }
    bool empty() const { return events_.empty(); }
    size_t size() const { return events_.size(); }
    // Takes everything queued so far; events pushed while these are handled wait a frame.
    std::deque<AsyncEvent> take() { return std::exchange(events_, {}); }

  private:
    std::deque<AsyncEvent> events_;
};

}  // namespace lf
