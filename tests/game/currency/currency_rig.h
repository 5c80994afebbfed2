#pragma once
// A phone in a plain menu room with the tween runner and the interface kit, and the top bar's
// counters where the scripts expect them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/anim_controller.h"
#include "core/currencies.h"
#include "core/palette.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "tests/support/phone/phone.h"
#include "ui/currency_counters.h"
#include "ui/ui_setup.h"

namespace lf::test {

class CurrencyRig {
  public:
    explicit CurrencyRig(const std::string& name, bool offscreen = false)
        : phone(name, PhoneOptions{{"language=en"}, offscreen, {}}) {
        RoomDef room;
        room.name = "room_a";
        game.rooms().add(room);
        RoomDef other;
        other.name = "room_b";
        game.rooms().add(other);
        ui::register_ui(game);
        core::init_fonts(game);
        core::initTranslateSystem(game);
        game.start("room_a");
        core::playerprefs_system_init(game);
        core::create_anim_controller(game);
        core::set_debug_output(game, [this](const std::string& l) { log.push_back(l); });
    }

    void set(core::Currency c, long long amount) {
        core::setUserValue(game, core::balance_key(c), Value(amount));
    }
    long long stored(core::Currency c) {
        return static_cast<long long>(
            core::number_or_zero(core::playerprefs_get(game, core::balance_key(c))));
    }
    Ref<ui::obj_diamantes> diamonds() {
        return game.world().create<ui::obj_diamantes>(200, 40, -450);
    }
    Ref<ui::obj_estrellitas> stars() {
        return game.world().create<ui::obj_estrellitas>(320, 40, -450);
    }
    // The figures a counter showed frame by frame, each change once.
    std::vector<std::string> figures(const core::CurrencyCounter& counter, int frames) {
        std::vector<std::string> seen{counter.stringToShow};
        for (int i = 0; i < frames; ++i) {
            game.step();
            if (counter.stringToShow != seen.back()) seen.push_back(counter.stringToShow);
        }
        return seen;
    }
    // A tap of pointer 0 at a screen-layer point: down for one frame, then up.
    void tap(double x, double y) {
        game.input().pointer_down(0, x, y);
        game.step();
        game.input().pointer_up(0, x, y);
        game.step();
    }
    bool logged(const std::string& text) const {
        for (const auto& l : log)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    Phone phone;
    Game& game = phone.game();
    std::vector<std::string> log;
};

}  // namespace lf::test
