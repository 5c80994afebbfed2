#pragma once
// The notification list: entries oldest first in the player's store, the unread count, and the
// seen flag of every entry id; the store keeps the newest kNotificationsKept entries and flags.
// The dotted kinds and their older names.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::social {

inline constexpr std::size_t kNotificationsKept = 100;

// The dotted kind of a kind name, its older "AppNotifications..." names included; nothing (and
// a warning) for any other name.
std::optional<std::string> getNotificationType(Game& game, const std::string& name);

// Stores the entry (replacing one of the same id in place), counts it when it is new, and
// shows it outside the play rooms. `kind` is the dotted kind, or the name as received for a
// kind outside the table.
void add_notification(Game& game, const Value& id, const std::string& kind,
                      const std::string& title, const std::string& text, const std::string& date,
                      bool read, const Value& challengeData);
// Every entry read, the count 0, both stored.
void read_notifications(Game& game);
// Makes the pushed challenge (whole numbers already checked) the current one.
void tomarDatosDuelo(Game& game, const Value& challengeData);

// Flags under "<prefix><id>", the newest kNotificationsKept of each prefix kept.
bool notification_flag(Game& game, const std::string& prefix, const Value& id);
void set_notification_flag(Game& game, const std::string& prefix, const Value& id);

// An id as the text of its flag key ("12", "abc").
std::string id_text(const Value& id);

}  // namespace lf::social
