#pragma once
// The key-value store: one flat map of text keys to numbers, texts, truth values or no value
// (null), held by the persistent controller obj_playerprefs and saved whole to
// "playerprefs.sav". Sets are written together, at most once a frame (at the start of the next
// one), and at once at a room change, when the app goes to the background and at exit, so a
// kill loses at most the last frame's sets. Deletions reach the file only with a set's write.
#include <optional>
#include <string>

#include "engine/instance.h"
#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr const char* kPlayerprefsFile = "playerprefs.sav";

struct PlayerprefsState {
    std::optional<Value> _playerprefs_map;  // nothing until the store opens
    std::string _playerprefs_filename = kPlayerprefsFile;
    bool _playerprefs_changes = false;
    bool write_due = false;      // a set is waiting for the next write
    bool writes_hooked = false;  // the once-a-frame write is registered with the game
};

class obj_playerprefs : public Instance {
  public:
    LF_OBJECT(obj_playerprefs)
    ~obj_playerprefs() override;
    void on_create() override;
    void on_destroy() override;
    void on_end_step() override;
    void on_room_end() override;
};

Ref<obj_playerprefs> playerprefs_get_instance(Game& game);
// The stored value; `def` when the key is absent (a key stored with no value gives null).
Value playerprefs_get(Game& game, const std::string& key, const Value& def = Value());
bool playerprefs_has(Game& game, const std::string& key);
void playerprefs_set(Game& game, const std::string& key, const Value& value);
void playerprefs_delete(Game& game, const std::string& key);
void playerprefs_delete_all(Game& game);
void playerprefs_save(Game& game);
// Writes the sets made since the last write, if any.
void playerprefs_flush(Game& game);
void playerprefs_system_init(Game& game);

}  // namespace lf::core
