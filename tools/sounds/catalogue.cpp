/*
 * Maps each sound name to a recipe that renders it on request. sound_names and make_sound both
 * walk the table from recipes(), so a new entry there is at once listed and makeable. Music
 * recipes return stereo directly, while the mono effects pass through effect(), which copies them
 * to both channels, fades the end and sets the level.
 */
#include "tools/sounds/catalogue.h"

#include <functional>
#include <utility>

#include "tools/songs/song_render.h"
#include "tools/sounds/effects.h"
#include "tools/sounds/screen_music.h"
#include "tools/synth/mix.h"

namespace lf::assets {

namespace {

struct Recipe {
    const char* name;
    bool stereo, loop;
    // Called only when the sound is wanted, so listing the names renders no audio.
    std::function<synth::Stereo()> make;
};

// A mono effect with headroom and a short fade, so that its last sample is silence.
std::function<synth::Stereo()> effect(std::function<synth::Mono()> make) {
    // The closure owns the maker, because it is stored in the table and runs after effect() has
    // returned.
    return [make = std::move(make)] {
        const synth::Mono take = make();
        synth::Stereo out(take.size());
        out.left = take;
        out.right = take;
        synth::fade_out(out, 0.01);
        // Scaling comes after the fade so that the peak is measured on the final shape. It also
        // evens out the effects, whose own mixes may go well above 1.
        synth::normalize_peak(out, 0.8f);
        return out;
    };
}

// Rows give name, stereo, loop and maker. Loop is set just for the render_loop entries, whose ends
// are made to join; the jingles stop on a faded ending.
std::vector<Recipe> recipes() {
    return {
        {"background_music", true, true, [] { return render_loop(menu_loop_spec()); }},
        {"musica_fixture", true, true, [] { return render_loop(fixture_loop_spec()); }},
        {"musica_break_fixture_1", true, false, [] { return break_jingle(1); }},
        {"musica_break_fixture_2", true, false, [] { return break_jingle(2); }},
        {"sound_intro4", false, false, effect(effect_found)},
        {"sound_introseva", false, false, effect(effect_break_start)},
        {"sound_wosh1", false, false, effect([] { return effect_whoosh(true); })},
        {"sound_wosh2", false, false, effect([] { return effect_whoosh(false); })},
        {"sound_wow", false, false, effect(effect_wow)},
        {"sound_diamante", false, false, effect(effect_diamond)},
        {"sound_ovacionx4", false, false, effect([] { return effect_cheer(1.6, 41); })},
        {"sound_ovacionfinal", false, false, effect([] { return effect_cheer(3.5, 42); })},
        {"sound_boton", false, false, effect(effect_button)},
        {"sound_explosion", false, false, effect(effect_explosion)},
        {"sound_mal", false, false, effect(effect_miss)},
        {"sound_estrella", false, false, effect(effect_star)},
        {"sound_caja_registradora", false, false, effect(effect_register)},
        {"sound_gameover1", false, false, effect(effect_game_over)},
        {"sound_button_game_start", false, false, effect(effect_game_start)},
    };
}

}  // namespace

std::vector<std::string> sound_names() {
    std::vector<std::string> names;
    for (const Recipe& recipe : recipes())
        names.emplace_back(recipe.name);
    return names;
}

SoundAsset make_sound(const std::string& name) {
    for (const Recipe& recipe : recipes()) {
        // Renders afresh on each call and stops at the first match, so a duplicate name further
        // down would never be reached.
        if (name == recipe.name) return {name, recipe.stereo, recipe.loop, recipe.make()};
    }
    return {name, false, false, synth::Stereo{}};
}

}  // namespace lf::assets
