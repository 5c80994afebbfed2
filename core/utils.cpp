#include "core/utils.h"

#include <algorithm>

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "engine/instance.h"

namespace lf::core {

std::string scr_crea_ceros(long long n, int width) {
    const std::string digits = std::to_string(n);
    const int zeros = std::max(0, width - static_cast<int>(digits.size()));
    if (zeros > 0 || n < 10) return std::string(static_cast<std::size_t>(zeros) + 1, '0') + digits;
    return digits;
}

bool scr_instance_exists(Instance& self, const Value& ref) {
    const char* check = "-------- Corroborar scr_instance_exists con ";
    if (ref.is_null()) {
        scr_show_debug_message(
            self.game(), std::string(check) + "undefined dentro del objeto " + self.object_name());
        return false;
    }
    if (ref.is_string() && ref.get<std::string>().empty()) {
        scr_show_debug_message(
            self.game(),
            std::string(check) + "doble comillas dentro del objeto " + self.object_name());
        return false;
    }
    if (!ref.is_number()) return false;
    return self.world().find(ref.get<InstanceId>()) != nullptr;
}

std::string scr_implode(const std::string& delimiter, const Value& items) {
    std::string out;
    if (!items.is_array()) return out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? delimiter : "") + print_text(items[i]);
    return out;
}

double get_screen_width(Game& game) {
    return game.world().room_width();
}

double get_screen_height(Game& game) {
    return game.world().room_height();
}

double get_screen_gui_width(Game&) {
    return kCanvasWidth;
}

double get_screen_gui_height(Game&) {
    return kCanvasHeight;
}

void exception_debug_message(Game& game, const std::exception& error) {
    // C++ exceptions carry one message: the script and stack are not known here.
    scr_show_debug_message(game, std::string("message: ") + error.what());
    scr_show_debug_message(game, std::string("longMessage: ") + error.what());
    scr_show_debug_message(game, "script: unknown");
    scr_show_debug_message(game, "stacktrace: unknown");
}

MapGuard& map_guard(Game& game) {
    return game.state<MapGuard>();
}

void scr_ds_map_destroy(Instance& self, Value& map) {
    Game& g = self.game();
    auto& is_song_map = map_guard(g).is_song_map;
    if (is_song_map && is_song_map(g, map)) {
        print(g, 3,
              std::string("Eliminando mapa de canciones en Obj: ") + self.object_name() +
                  " Room: " + globals(g).actual_room);
    }
    map = Value();
}

void scr_destroy(Instance& self) {
    self.destroy();
}

void scr_user9(Instance& self) {
    self.event_user(9);
}

void scr_user10(Instance& self) {
    self.event_user(10);
}

}  // namespace lf::core
