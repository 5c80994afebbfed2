#include "songs/play/no_miss_round.h"

#include "engine/game.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr double kBannerY = 300;

}  // namespace

void obj_notasespeciales::on_create() {
    if (auto sprite = game().sprites().find("spr_notasespeciales")) sprite_index = *sprite;
    alarm[0] = kBannerFrames;
}

void obj_notasespeciales::on_alarm(int index) {
    if (index == 0) destroy();
}

void activar_no_falles(obj_creanotas& driver) {
    if (driver.cantidad_diamantes >= kMaxRounds) return;
    ++driver.cantidad_diamantes;
    driver.world().create<obj_notasespeciales>(kCanvasWidth / 2, kBannerY, -500);
}

// x2 or x3 go back to x2; x4, x6 or x8 to x4.
void desactivar_modoritmeo(Game& game) {
    PlayGlobals& p = play_globals(game);
    p.modoritmeo = 0;
    if (p.multiplicador >= 4)
        p.multiplicador = 4;
    else if (p.multiplicador >= 2)
        p.multiplicador = 2;
}

}  // namespace lf::songs
