#pragma once
// Replies a stand-in has decided on but not yet delivered: each is due at a game time and is
// pushed to the async queue by the first update() at or after it, in due order (ties in the
// order they were scheduled). A reply due "now" still waits for the next update, as a real
// service's reply would.
#include <functional>
#include <vector>

#include "platform/async_event.h"

namespace lf {

class ReplyTimeline {
  public:
    // Called for each reply just before it is queued: a stand-in's state follows its replies.
    using Delivered = std::function<void(const Value& data)>;

    explicit ReplyTimeline(AsyncQueue& queue, Delivered delivered = {})
        : queue_(queue), delivered_(std::move(delivered)) {}

    void after(double delay_seconds, AsyncKind kind, Value data);
    void update(double now);
    double now() const { return now_; }
    size_t pending() const { return pending_.size(); }

  private:
    struct Pending {
        double due;
        long seq;
        AsyncKind kind;
        Value data;
    };
    AsyncQueue& queue_;
    Delivered delivered_;
    std::vector<Pending> pending_;
    double now_ = 0;
    long seq_ = 0;
};

}  // namespace lf
