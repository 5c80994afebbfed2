/*
 * Counts each request and schedules its answer with the success setting held at that moment.
 */
#include "platform/services/review_prompt.h"

#include "platform/services/reply_types.h"

namespace lf {

void ReviewPrompt::request() {
    ++requests_;
    replies_.after(reply_seconds_, AsyncKind::Review,
                   Value{{"type", reply::kReview}, {"success", succeeds_}});
}

}  // namespace lf
