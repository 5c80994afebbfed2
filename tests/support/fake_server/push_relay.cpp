/*
 * Queues messages per token until they are taken, creating an outbox with its first message and
 * erasing it when it is emptied.
 */
#include "tests/support/fake_server/push_relay.h"

#include "platform/json_text.h"

namespace lf {

void PushRelay::enqueue(const std::string& token, const Value& message) {
    if (token.empty() || !message.is_object()) return;
    Value data = Value::object();
    // Texts are copied without quotes and other values become their JSON text, so the number 5
    // turns into "5".
    for (const auto& [key, value] : message.items())
        data[key] = value.is_string() ? value.get<std::string>() : json_dump(value);
    // One counter serves all tokens and moves on only when an id is handed out.
    if (!data.contains("message_id")) data["message_id"] = "fake-" + std::to_string(next_id_++);
    auto& outbox = outboxes_[token];
    outbox.push_back(std::move(data));
    while (outbox.size() > kOutboxLimit)
        outbox.pop_front();
}

Value PushRelay::take(const std::string& token) {
    Value list = Value::array();
    auto it = outboxes_.find(token);
    if (it == outboxes_.end()) return list;
    // The messages are moved out, so the entry has to be erased afterwards; a second call returns
    // an empty array.
    for (auto& message : it->second)
        list.push_back(std::move(message));
    outboxes_.erase(it);
    return list;
}

std::size_t PushRelay::pending(const std::string& token) const {
    auto it = outboxes_.find(token);
    return it == outboxes_.end() ? 0 : it->second.size();
}

}  // namespace lf
