#pragma once
// The pack download queue of obj_back: screens ask for a song's pack, the queue hands one pack
// at a time to the pack store, and its callbacks spread progress and outcome to whatever shows
// the song (cards, download buttons, the play settings, the difficulty screen's waiting Play).
#include <optional>
#include <set>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::songs {

struct PackQueueState {
    // Packs whose requester opened a loader hold: their outcome releases one hold each.
    std::multiset<std::string> holders;
};

// Asks for song N's pack: queued only in install state 0, and the queue starts when idle.
// `hold_taken`: the caller opened a loader hold that the outcome must release.
void scr_descargar_cancion(Game& game, int song, bool hold_taken = false);

void scr_callback_dlc_download_ok(Instance& self, const Value& descriptor);
void scr_callback_dlc_download_err(Instance& self, const Value& descriptor, int code,
                                   const std::string& title, const std::string& detail);
void scr_callback_dlc_download_progress(Instance& self, const Value& descriptor, const Value& total,
                                        const Value& downloaded);

// The download button's frame for a progress report: 3 up to 1 %, then round(percent / 4) - 1
// within 1-24 (0 is the idle button); nothing when the total is unknown (0 or not a number).
std::optional<int> download_frame(const Value& total, const Value& downloaded);
// The percent downloaded, or nothing when the total is unknown.
std::optional<int> download_percent(const Value& total, const Value& downloaded);

// Gives obj_back its download hook.
void register_pack_queue(Game& game);

}  // namespace lf::songs
