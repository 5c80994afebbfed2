#pragma once
// The asker's side of a rewarded video. An object that asks for a video carries the mark
// `este_boton`; while it is 1 the object takes that video's replies. One asker at a time: a new
// request clears every other mark, and a failed load or show clears the mark, so a reward only
// ever reaches the object that asked for that video.
#include "engine/instance.h"

namespace lf::core {

inline constexpr const char* kVideoDismissedKey = "termina_ver_video";

class RewardedAsker {
  public:
    virtual ~RewardedAsker() = default;
    // The asker's own reward, granted once per video.
    virtual void on_video_reward() {}

    int este_boton = 0;
};

// The asker's handling of an ads reply, for its async handler: a dismissal before the reward
// tells the player to watch to the end; the reward clears the mark and grants.
void rewarded_asker_reply(Instance& self, RewardedAsker& asker, const AsyncEvent& event);

// Clears the mark of every asker but `keep`.
void clear_rewarded_marks(Game& game, const RewardedAsker* keep = nullptr);

}  // namespace lf::core
