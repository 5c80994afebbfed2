/*
 * Looks up a notification type in a fixed table and returns the sprite of that name, leaving a log
 * line when the type is not listed.
 */
#include "ui/avatar_icons.h"

#include <utility>

#include "core/print.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

// Types are compared in full, with case, and two types may share a sprite. A new type needs a row
// here to get an icon.
constexpr std::pair<const char*, const char*> kIcons[] = {
    {"friendship.received", "spr_avatar_generico_chico"},
    {"friendship.accepted", "spr_avatar_generico_chico"},
    {"challenge.received", "spr_icon_new_duel"},
    {"challenge.accepted", "spr_icon_new_duel"},
    {"custom.notification", "spr_icon_message"},
    {"tournament.started", "spr_icono_torneo_comenzo"},
    {"tournament.finished", "spr_icono_torneo_termino"},
    {"reward.pending", "spr_icon_recompensa_pendiente"},
};

constexpr size_t kLoggedTypeChars = 40;  // a type comes from the server

}  // namespace

std::optional<int> getIconByType(Game& game, const std::string& type) {
    // A listed type returns whatever the sprite lookup gives, so a sprite that is not found is not
    // logged here.
    for (const auto& [kind, sprite] : kIcons)
        if (type == kind) return game.sprites().find(sprite);
    // The text is cut so that a long type cannot flood the log; shorter ones are printed whole.
    core::print(game, 2, "getIconByType: no icon for the notification type \"",
                type.substr(0, kLoggedTypeChars), "\"");
    return std::nullopt;
}

}  // namespace lf::ui
