#pragma once
// Faults injected per request path: fail the next N calls with a status (and optionally a raw
// body), drop the next N (close the connection without a reply), delay every call by N ms.
// The path "*" matches every request; a rule for the exact path is used before it.
#include <map>
#include <optional>
#include <string>

namespace lf {

struct FaultAction {
    int delay_ms = 0;
    bool drop = false;
    std::optional<int> fail_status;
    std::string fail_body;  // sent as is; empty: a JSON error body
};

class FaultPlan {
  public:
    void fail_next(const std::string& path, int count, int status, std::string body);
    void drop_next(const std::string& path, int count);
    void delay(const std::string& path, int ms);
    void clear() { rules_.clear(); }
    // The faults for one request to path; uses up one counted failure or drop.
    FaultAction take(const std::string& path);

  private:
    struct Rule {
        int fail_left = 0;
        int fail_status = 500;
        std::string fail_body;
        int drop_left = 0;
        int delay_ms = 0;
    };
    Rule* find(const std::string& path);
    bool take_drop(Rule* rule);
    bool take_fail(Rule* rule, FaultAction& action);

    std::map<std::string, Rule> rules_;
};

}  // namespace lf
