#pragma once
// In-app review prompt stand-in: every request is answered with an AsyncKind::Review event
// {type: review, success} as the setting says.
#include "platform/services/reply_timeline.h"

namespace lf {

class ReviewPrompt {
  public:
    ReviewPrompt(AsyncQueue& queue, bool succeeds, double reply_seconds)
        : replies_(queue), succeeds_(succeeds), reply_seconds_(reply_seconds) {}

    void set_succeeds(bool succeeds) { succeeds_ = succeeds; }
    void request();
    int requests() const { return requests_; }
    void update(double now) { replies_.update(now); }

  private:
    ReplyTimeline replies_;
    bool succeeds_;
    double reply_seconds_;
    int requests_ = 0;
};

}  // namespace lf
