#include "compete/duel_pack_wait.h"

#include "core/record_member.h"
#include "engine/game.h"
#include "songs/catalogue.h"
#include "songs/song_state.h"
#include "ui/back_controller.h"

namespace lf::compete {

namespace {

Value name_of(const Value& descriptor) {
    return core::member_of(descriptor, "name");
}

}  // namespace

PackWait duel_pack_state(Game& game, int song) {
    const songs::SongData data = songs::song_data(game, song);
    if (data.instalado != songs::kNotInstalled) return PackWait::Ready;
    auto back = ui::back_state(game).back;
    if (!back) return PackWait::Failed;
    // The queue takes one pack at a time, so a running download may be this one.
    if (back->descargando != 0) return PackWait::OnItsWay;
    const Value name = name_of(data.descriptor);
    bool queued = false;
    for (const Value& entry : back->lista_canciones)
        queued |= !name.is_null() && name_of(entry) == name;
    if (!queued) return PackWait::Failed;
    // A failure before it leaves the queue idle with this pack still in it.
    back->event_user(ui::kQueueEvent);
    return back->descargando != 0 ? PackWait::OnItsWay : PackWait::Failed;
}

}  // namespace lf::compete
