#pragma once
// The player record userData: the game's in-memory view of the player, loaded from the
// key-value store at start-up. getUserValue prefers the record; setUserValue writes the
// record and the store and schedules a cloud save of the synced members.
#include <optional>
#include <string>
#include <vector>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::core {

inline constexpr const char* kCloudSlot = "userData";
inline constexpr const char* kCloudDescription = "Information Cadenzo Games";

// The members copied to the cloud save unless remote configuration says otherwise.
std::vector<std::string> default_keys_to_sync();
// Sets keysToSync and keysToSyncString to the built-in list.
void init_keys_to_sync(Game& game);

void setUserDataDefault(Game& game);
void loadUserData(Game& game);
Value getUserValue(Game& game, const std::string& key, const Value& def = Value());
// `sync` false never schedules a cloud save, true always does, nothing: for synced keys.
void setUserValue(Game& game, const std::string& key, const Value& value,
                  std::optional<bool> sync = std::nullopt);
// Stores a newly known server account: id_usuario, username, api_token and gameId.
void saveUserData(Game& game, const Value& data);
// The background account creation's success; false (nothing stored) for a reply without
// an id, a user name or a token, which the caller treats as a failed creation.
bool scr_callback_background_create_user(Instance& self, const Value& reply);
Value getUserImage(Game& game);
void saveDataOnGoogle(Game& game);
void loadUserDataInSlot(Game& game);
// The cloud save's data: the synced members the record holds, never its tokens.
Value cloud_save_data(Game& game);
// Members that no cloud save carries or restores.
bool never_in_cloud(const std::string& key);

}  // namespace lf::core
