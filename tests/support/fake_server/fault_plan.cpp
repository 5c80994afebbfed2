/*
 * Keeps one fault rule per path and turns it, request by request, into the action to apply; each
 * setter writes only its own fields, so one path can carry a delay, drops and failures together.
 */
#include "tests/support/fake_server/fault_plan.h"

namespace lf {

void FaultPlan::fail_next(const std::string& path, int count, int status, std::string body) {
    Rule& rule = rules_[path];
    rule.fail_left = count;
    rule.fail_status = status;
    rule.fail_body = std::move(body);
}

void FaultPlan::drop_next(const std::string& path, int count) {
    rules_[path].drop_left = count;
}

void FaultPlan::delay(const std::string& path, int ms) {
    rules_[path].delay_ms = ms;
}

FaultPlan::Rule* FaultPlan::find(const std::string& path) {
    auto it = rules_.find(path);
    return it == rules_.end() ? nullptr : &it->second;
}

bool FaultPlan::take_drop(Rule* rule) {
    if (!rule || rule->drop_left <= 0) return false;
    --rule->drop_left;
    return true;
}

bool FaultPlan::take_fail(Rule* rule, FaultAction& action) {
    if (!rule || rule->fail_left <= 0) return false;
    --rule->fail_left;
    action.fail_status = rule->fail_status;
    action.fail_body = rule->fail_body;
    return true;
}

FaultAction FaultPlan::take(const std::string& path) {
    Rule* exact = find(path);
    Rule* any = find("*");
    FaultAction action;
    // An exact rule without a delay of its own falls back to the one of "*".
    if (exact && exact->delay_ms > 0)
        action.delay_ms = exact->delay_ms;
    else if (any)
        action.delay_ms = any->delay_ms;
    action.drop = take_drop(exact) || take_drop(any);
    // A dropped request uses up no failure: with one of each set, the first call is dropped and
    // the second fails.
    if (!action.drop && !take_fail(exact, action)) take_fail(any, action);
    return action;
}

}  // namespace lf
