#pragma once
// Analytics events: dropped (not queued) while the network is down or in a testing run.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

// `params` is an object of parameters, or null for none.
void scr_analytics_event(Game& game, const std::string& name, const Value& params = Value());

}  // namespace lf::core
