#pragma once
// The pack index refresh: "dlc.json" is fetched from the store's entry point and merged into the
// local store (descriptors, reference scores), one refresh at a time. The home room runs it
// behind the loader until one has succeeded in the run.
#include <cstdint>
#include <string>

#include "engine/callback.h"
#include "platform/value.h"

namespace lf::songs {

using DlcOk = Callback<>;
using DlcError = Callback<int, const std::string&, const std::string&>;

struct DlcRefreshState {
    bool pending = false;
    DlcOk _dlc_find_updates_callback_ok;
    DlcError _dlc_find_updates_callback_error;
    Ref<Instance> caller;
};

// Sends the index request and returns its id; while one is pending it sends nothing, answers
// this caller's error callback with code -2 and returns -1. The pending refresh goes on with
// its own callbacks.
int64_t dlc_update_descriptors(Instance& caller, DlcOk ok, DlcError err);
// Merges a decoded index into the local store; "" or what is wrong with it.
std::string dlc_merge_index(Game& game, const Value& index);

// The home room's callbacks, run as the room controller.
void scr_callback_dlc_update_descriptors(Instance& self);
void scr_callback_error_canciones(Instance& self, int code, const std::string& title,
                                  const std::string& detail);
// The home room's refresh with those callbacks.
void refresh_pack_index(Instance& controller);

}  // namespace lf::songs
