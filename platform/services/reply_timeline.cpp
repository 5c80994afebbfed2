/*
 * Holds scheduled replies until an update reaches their due time, then hands each to the callback
 * and the async queue.
 */
#include "platform/services/reply_timeline.h"

#include <algorithm>

namespace lf {

void ReplyTimeline::after(double delay_seconds, AsyncKind kind, Value data) {
    double due = now_ + std::max(0.0, delay_seconds);
    pending_.push_back({due, seq_++, kind, std::move(data)});
}

void ReplyTimeline::update(double now) {
    now_ = now;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_)
        (p.due <= now ? due : later).push_back(std::move(p));
    // Stored back before delivery, so a reply scheduled by the callback joins the new list and
    // waits for a later update.
    pending_ = std::move(later);
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    for (auto& p : due) {
        if (delivered_) delivered_(p.data);
        queue_.push(p.kind, std::move(p.data));
    }
}

}  // namespace lf
