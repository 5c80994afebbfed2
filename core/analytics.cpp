/*
 * Sends one analytics event, its parameters written as JSON text, or as empty text when they are
 * not an object.
 */
#include "core/analytics.h"

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

void scr_analytics_event(Game& game, const std::string& name, const Value& params) {
    if (globals(game).testing) return;
    Platform& p = game.platform();
    if (!p.device().network()) return;
    p.services().analytics().log_event(name, params.is_object() ? params.dump() : "");
}

}  // namespace lf::core
