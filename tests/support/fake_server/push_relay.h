#pragma once
// Push messages waiting per push token. The game polls its outbox, which empties it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/value.h"

namespace lf {

class PushRelay {
  public:
    static constexpr std::size_t kOutboxLimit = 500;  // oldest dropped beyond it

    // Members become texts, as a push carries them; a `message_id` is given when absent.
    // A message for the empty token (a user without a push token) goes nowhere.
    void enqueue(const std::string& token, const Value& message);
    // The outbox as a JSON array, emptied.
    Value take(const std::string& token);
    std::size_t pending(const std::string& token) const;

  private:
    std::map<std::string, std::deque<Value>> outboxes_;
    std::int64_t next_id_ = 1;
};

}  // namespace lf
