// The competition replies as their decoders receive them: the running and finished tournament
// lists, a song's leaderboard and the duel fixture's reading of the sync. Any body builds what
// it can without an exception. The input's first line names the decoder ("active", "history",
// "scores" or "duel"), the rest is the body.
#include <string>

#include "compete/duel_fixture.h"
#include "compete/leaderboard.h"
#include "compete/tournament_card.h"
#include "compete/tournament_room.h"
#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/playerprefs.h"
#include "core/request.h"
#include "core/request_encoding.h"
#include "engine/game.h"
#include "tests/fuzz/controller_phone.h"
#include "tests/fuzz/fuzz_support.h"
#include "ui/popup_parts.h"

namespace {

using namespace lf;

struct Fixture : fuzz::ControllerPhone {
    // The fixture reads the sync only in its own room.
    Fixture() : ControllerPhone("fuzz-compete-replies", "room_fixture") {
        core::playerprefs_system_init(phone.game());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// What one input left behind goes: its cards, lists and requests.
void clear(Game& game, const Instance& keep) {
    for (const Ref<Instance>& inst : game.world().every<Instance>())
        if (inst && inst.get() != &keep) inst->destroy();
    game.state<core::RequestState>().records.clear();
    core::globals(game).userData = Value{{"id_usuario", 5}, {"username", "me"}};
    core::globals(game).duel.desafioId = 3;
    core::globals(game).duel.fixture_score_enemigo = 0;
}

void apply(Game& game, std::string_view kind, const Value& body) {
    World& w = game.world();
    if (kind == "active" || kind == "history") {
        auto loader = w.create<compete::obj_crea_botones_torneos>(0, 0, 0);
        if (kind == "active") compete::scr_callback_tournament_get_active(*loader, body);
        if (kind == "history") compete::scr_callback_tournament_get_history(*loader, body);
    } else if (kind == "scores") {
        auto list = w.create<ui::obj_move_view_ranking>(0, 0, 0);
        core::czoapi_globals(game).llamaranking = list.as<Instance>();
        compete::scr_callback_score_get(*list, body);
    } else if (kind == "duel") {
        w.create<compete::obj_crea_botones_fixture>(0, 0, 0)->read_duel(body);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& f = fixture();
    Game& game = f.phone.game();
    const auto [kind, body] = fuzz::first_line(fuzz::text_of(data, size));
    clear(game, *f.controller);
    const Value decoded = core::json_decode_ext(std::string(body));
    apply(game, kind, decoded.contains("content") ? decoded["content"] : Value());
    for (int i = 0; i < 3; ++i)
        game.step();  // the cards' first ticks and draws
    return 0;
}
