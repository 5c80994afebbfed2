/*
 * Builds a game on a test phone whose support address points at a local webhook sink, then lets
 * tests act on it by pointer and read back what it did. Actions advance the game by whole frames,
 * and results are read from the sink, the analytics list, the captured log and the stored user
 * values. The sink has to exist before the phone, since its address is one of the phone's
 * settings; the header's member order ensures that.
 */
#include "tests/game/panels/panels_rig.h"

#include <algorithm>

#include "core/anim_controller.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "platform/root/platform.h"
#include "ui/ui_setup.h"

namespace lf::test {

PanelsRig::PanelsRig()
    : phone("panels", PhoneOptions{{"support_webhook_url=" + sink.url()}, true, {}}),
      game(phone.game()) {
    add_backdrop_room(game, "room_inicio");
    ui::register_ui(game);
    core::init_fonts(game);
    core::initTranslateSystem(game);
    game.start("room_inicio");
    core::create_anim_controller(game);
    core::set_debug_output(game, [this](const std::string& l) { log.push_back(l); });
}

void PanelsRig::tap(double x, double y) {
    game.input().pointer_down(0, x, y);
    game.step();
    game.input().pointer_up(0, x, y);
    game.step();
}

// Gives up after 30 frames without reporting it, so a test that needs the posts checks their
// number itself.
void PanelsRig::wait_for_posts(size_t count) {
    for (int i = 0; i < 30 && sink.posts().size() < count; ++i)
        game.step();
    game.step();  // the reply reaches the game
}

std::vector<std::string> PanelsRig::events() {
    std::vector<std::string> out;
    for (const auto& e : game.platform().services().analytics().events())
        out.push_back(e.params_json.empty() ? e.name : e.name + " " + e.params_json);
    return out;
}

bool PanelsRig::logged(const std::string& text) const {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A key that was never stored reads as 0, the same as a stored zero.
double PanelsRig::stored(const std::string& key) {
    return core::number_or_zero(core::getUserValue(game, key, 0));
}

void PanelsRig::store(const std::string& key, double value) {
    core::setUserValue(game, key, value);
}

}  // namespace lf::test
