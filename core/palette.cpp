/*
 * Fills the palette in the core globals; colours are written as #RRGGBB and converted by rgb.
 */
#include "core/palette.h"

#include "core/core_globals.h"
#include "engine/game.h"

namespace lf::core {

void init_fonts(Game& game) {
    Palette& p = globals(game).palette;
    // The red and blue bytes trade places: 0x5A57BD is stored as 0xBD575A.
    p.color_azul_violet = rgb(0x5A57BD);
    p.color_verde_claro = rgb(0x4CD5C6);
    p.color_verde_oscuro = rgb(0x1B6D80);
    p.color_verde_mas_oscuro = rgb(0x082126);
    p.color_rosa_oscuro = rgb(0x843A66);
    p.color_amarillo = rgb(0xFED252);
    p.color_blanco_grisaceo = rgb(0xE5EEF5);
    p.color_marron_oscuro = rgb(0x40392B);
}

}  // namespace lf::core
