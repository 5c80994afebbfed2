/*
 * Serves configuration values from active_, filled by a fetch or the saved file, with defaults_
 * behind it. One fetch runs at a time, from the provider if set and otherwise from a file;
 * finish_fetch swaps in the document, saves it and answers the waiting callers. fetch_deadline_ is
 * set while a fetch is in flight, and fetch_id_ tells its answer from late ones. update drives the
 * replies and the timeout.
 */
#include "platform/services/remote_config.h"

#include <cmath>

#include "platform/services/reply_types.h"
#include "platform/services/save_files.h"

namespace lf {

namespace {

constexpr const char* kActiveFile = "remote_config.json";

Value parse_object(const std::string& text) {
    Value doc = Value::parse(text, nullptr, false);
    // A list or number that parses well gives the same discarded value as broken text, so callers
    // need just one is_object test.
    return doc.is_object() ? doc : Value(Value::value_t::discarded);
}

}  // namespace

RemoteConfig::RemoteConfig(AsyncQueue& queue, RemoteConfigOptions options, NetworkCheck network,
                           LogHook log)
    : replies_(queue),
      options_(std::move(options)),
      network_(std::move(network)),
      log_(std::move(log)) {
    if (auto text = read_text_file(options_.save_dir / kActiveFile)) {
        Value doc = parse_object(*text);
        // last_fetch_ is left alone here, so values saved by an earlier run do not throttle the
        // first fetch.
        if (doc.is_object()) active_ = std::move(doc);
    }
}

void RemoteConfig::reset() {
    defaults_ = Value::object();
    active_ = Value::object();
    last_fetch_.reset();
    ++fetch_id_;  // a fetch in flight no longer activates anything
    // The deadline shows whether callers are waiting, so it is read before it is cleared; they get
    // a failure instead of no reply.
    if (fetch_deadline_) reply_waiters(false);
    fetch_deadline_.reset();
    std::error_code ec;
    // If the file stayed, the next start would load the old values again.
    std::filesystem::remove(options_.save_dir / kActiveFile, ec);
}

void RemoteConfig::set_defaults(const std::string& json_text) {
    Value doc = parse_object(json_text);
    bool ok = doc.is_object();
    // Defaults are replaced whole, not merged; bad text leaves the earlier ones in place.
    if (ok) defaults_ = std::move(doc);
    if (!ok) log_to(log_, LogLevel::Warning, "remote config: defaults are not a JSON object");
    replies_.after(options_.reply_seconds, AsyncKind::Service,
                   Value{{"type", reply::kConfigDefaults}, {"success", ok}});
}

void RemoteConfig::fetch_and_activate() {
    double now = replies_.now();
    // Only a successful fetch sets last_fetch_, so a failed one may be retried at once. With an
    // interval of 60 and a success at 100, a call at 159 is throttled and one at 160 fetches.
    if (last_fetch_ && now - *last_fetch_ < min_interval_) {
        reply_fetch(true);  // throttled: the active values stand
        return;
    }
    if (fetch_deadline_) {  // one fetch at a time; its outcome answers every caller
        ++waiting_;
        return;
    }
    // This caller must be counted before start_fetch, which may send the answers before it
    // returns.
    waiting_ = 1;
    start_fetch();
}

void RemoteConfig::start_fetch() {
    bool online = !network_ || network_();
    if (options_.fail || !online) {
        reply_waiters(false);
        return;
    }
    // finish_fetch checks both id and deadline, so they must be in place before the provider runs,
    // as it may answer at once.
    long id = ++fetch_id_;
    fetch_deadline_ = replies_.now() + options_.timeout_seconds;
    if (provider_) {
        std::weak_ptr<int> alive = alive_;
        provider_([this, alive, id](std::optional<Value> doc) {
            if (!alive.expired()) finish_fetch(id, std::move(doc));
        });
        return;
    }
    // With no file named, or an unreadable one, doc stays empty and finish_fetch treats that as a
    // failure.
    std::optional<Value> doc;
    if (!options_.file.empty()) {
        if (auto text = read_text_file(options_.file)) doc = parse_object(*text);
    }
    finish_fetch(id, std::move(doc));
}

void RemoteConfig::finish_fetch(long fetch_id, std::optional<Value> doc) {
    if (fetch_id != fetch_id_ || !fetch_deadline_) return;  // timed out or reset meanwhile
    // Clearing the deadline also makes a second answer from the same provider call stop at the
    // check above.
    fetch_deadline_.reset();
    bool ok = doc && doc->is_object();
    if (ok) {
        active_ = std::move(*doc);
        last_fetch_ = replies_.now();
        save_active();
    } else {
        log_to(log_, LogLevel::Warning, "remote config: fetch failed; earlier values stay");
    }
    reply_waiters(ok);
}

void RemoteConfig::reply_waiters(bool success) {
    for (; waiting_ > 0; --waiting_)
        reply_fetch(success);
}

void RemoteConfig::reply_fetch(bool success) {
    replies_.after(options_.reply_seconds, AsyncKind::Service,
                   Value{{"type", reply::kConfigFetch}, {"success", success}});
}

void RemoteConfig::save_active() const {
    if (options_.save_dir.empty()) return;
    if (!write_text_file(options_.save_dir / kActiveFile, active_.dump())) {
        log_to(log_, LogLevel::Error, "remote config: cannot write remote_config.json");
    }
}

// The pointer leads into active_ or defaults_ and must not be kept past a change to them. An
// active null still hides the default of that key.
const Value* RemoteConfig::find(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return &*it;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &*it;
    return nullptr;
}

std::string RemoteConfig::keys_json() const {
    Value keys = Value::array();
    for (auto& [key, value] : active_.items())
        keys.push_back(key);
    for (auto& [key, value] : defaults_.items()) {
        // Keys already listed from active_ are skipped, so each key appears once.
        if (!active_.contains(key)) keys.push_back(key);
    }
    return keys.dump();
}

double RemoteConfig::number_value(const std::string& key) const {
    const Value* v = find(key);
    if (!v) return 0;
    if (v->is_number()) return v->get<double>();
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_string()) {
        // Text counts as a number only if all of it parses as one: 12.5 works, 12px gives 0, and
        // so does the text true, although a real boolean true gives 1.
        Value parsed = Value::parse(v->get<std::string>(), nullptr, false);
        if (parsed.is_number() && std::isfinite(parsed.get<double>())) return parsed.get<double>();
    }
    return 0;
}

std::string RemoteConfig::text_value(const std::string& key) const {
    const Value* v = find(key);
    if (!v || v->is_null()) return "";
    return v->is_string() ? v->get<std::string>() : v->dump();
}

void RemoteConfig::update(double now) {
    if (fetch_deadline_ && now >= *fetch_deadline_) {
        // A new id makes the late answer fail the check in finish_fetch even when another fetch is
        // in flight by then.
        ++fetch_id_;
        fetch_deadline_.reset();
        log_to(log_, LogLevel::Warning, "remote config: fetch timed out");
        // The timeline is brought to now before the failures are queued, so their delay counts
        // from this moment.
        replies_.update(now);
        reply_waiters(false);
    }
    replies_.update(now);
}

}  // namespace lf
