#pragma once
// The interface and play-screen sound effects, each synthesised from scratch.
#include "tools/synth/buffer.h"

namespace lf::assets {

synth::Mono effect_button();         // a soft tick for every button press
synth::Mono effect_whoosh(bool up);  // a swipe of air, rising or falling
synth::Mono effect_wow();            // bonus mode and unlock: a bright rising flourish
synth::Mono effect_diamond();        // a diamond credited: a glassy double ping
synth::Mono effect_star();           // a star credited: three quick rising bells
synth::Mono effect_register();       // a purchase: a drawer clunk and a bell
synth::Mono effect_cheer(double seconds, unsigned seed);  // a crowd: ×4 cheer, final ovation
synth::Mono effect_explosion();    // a counter's entrance: a boom with a sub thump
synth::Mono effect_miss();         // a missed note: a low double buzz
synth::Mono effect_found();        // opponent found: a riser into a hit
synth::Mono effect_break_start();  // the duel break begins: a swelling sweep
synth::Mono effect_game_over();    // a falling three-note sigh
synth::Mono effect_game_start();   // the start button: a quick upward chime

}  // namespace lf::assets
