/*
 * Applies the result of each hit or miss to one player's score, combo, multiplier and lives. Both
 * entry points find the play driver, pick the player's counters through a Side, then update the
 * badge, the bar and the music. Some state is shared: fallado and the song's volume serve both
 * players, so a hit by either one restores the music that a miss by the other turned down. A lost
 * song is only reported to the driver, by event.
 */
#include "songs/play/hit_judging.h"

#include <algorithm>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/sound.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/lane_effects.h"
#include "songs/play/no_miss_round.h"
#include "songs/play/note.h"
#include "songs/play/play_display.h"
#include "songs/play/play_driver.h"
#include "songs/play/play_globals.h"
#include "songs/play/play_request.h"

namespace lf::songs {

namespace {

constexpr int kStepHits = 10;
constexpr double kLifePerHit = 0.2;
constexpr double kMissGain = 0.7;
constexpr double kDefaultLives = 30;
constexpr int kMultipliers[] = {1, 2, 3, 4, 6, 8};

// References into the play globals and the driver, so writing here changes the real counters. Use
// it within one call and do not keep it.
struct Side {
    int& puntaje;
    int& multiplicador;
    int& acertadas;
    int& combo;
    int& combomax;
    int& cant_aciertos;
};

// The values are matched to Side's fields by position, so a new field must be added at the same
// place in both lists. The hit count lives in the driver, the rest in the globals.
Side side_of(Game& game, obj_creanotas& d, bool player2) {
    PlayGlobals& p = play_globals(game);
    if (player2)
        return {p.puntajep2, p.multiplicadorp2, p.acertadasp2,
                p.combop2,   p.combomaxp2,      d.cant_aciertos_p2};
    return {p.puntaje, p.multiplicador, p.acertadas, p.combo, p.combomax, d.cant_aciertos};
}

Ref<obj_multiplicador> badge(Game& game, bool player2) {
    // The search also returns player 2's badges, which are a kind of obj_multiplicador, so the
    // cast tells the two apart.
    for (const auto& b : game.world().every<obj_multiplicador>())
        if ((dynamic_cast<obj_multiplicadorp2*>(b.get()) != nullptr) == player2) return b;
    return {};
}

void set_music_gain(Game& game, double gain) {
    auto& tema = core::sound_state(game).tema;
    if (tema) game.platform().audio().set_gain(*tema, gain);
}

void raise_lives(Game& game, bool player2) {
    obj_barra_vidas* bar = lives_bar(game, player2).get();
    if (!bar) return;
    // Five hits win back one frame of the bar, up to its last frame.
    bar->image_index = std::min(bar->last_frame(), bar->image_index + kLifePerHit);
}

void step_multiplier(Game& game, Side& s, bool player2) {
    const bool bonus = play_globals(game).modoritmeo == 1;
    // A multiplier above the cap, such as 8 once the bonus is off, is left alone, not lowered.
    if (s.multiplicador > (bonus ? 8 : 4)) return;
    const int next = multiplier_after_step(s.multiplicador, bonus);
    if (next == s.multiplicador) return;
    s.multiplicador = next;
    if (auto b = badge(game, player2)) b->image_index = multiplier_frame(next);
    if (next == (bonus ? 6 : 4))
        core::scr_play_sound(game, "sound_ovacionx4", false, core::globals(game).volumen);
}

// Ordinary one-player play ends at an empty bar; duels, tournaments and two players do not.
bool can_lose(Game& game, const obj_creanotas& d) {
    const PlayRequest r = play_request(game);
    return !d.dosJugadores && !r.instaplay && !r.multiplayer && !r.jugando_torneo;
}

void drain_lives(Game& game, obj_creanotas& d, bool player2) {
    obj_barra_vidas* bar = lives_bar(game, player2).get();
    if (play_globals(game).time > 0 && bar) {
        const double castigo = cantidad_castigo(game);
        // With the bar at frame 1 and a penalty of 1 the result is 0, which already loses. Where
        // losing is not allowed, the bar keeps its last value above 0 instead.
        if (bar->image_index - castigo > 0)
            bar->image_index -= castigo;
        else if (can_lose(game, d))
            d.event_user(kSongLostEvent);
    }
    // The bar gets its event on each miss that reaches here, even when time is not above 0 and no
    // life is taken.
    if (bar) bar->event_user(0);
}

void dip_music(Game& game, obj_creanotas& d) {
    PlayGlobals& p = play_globals(game);
    // fallado makes the dip happen once per run of misses; the next hit clears it and restores the
    // gain.
    if (p.fallado || !d.music_started || !d.music_playing()) return;
    p.fallado = true;
    set_music_gain(game, kMissGain * core::globals(game).volumen);
}

}  // namespace

int multiplier_after_step(int multiplier, bool bonus) {
    if (!bonus) return multiplier < 4 ? multiplier + 1 : multiplier;
    // From 1 the bonus steps go 2, 4, 8, while a 3 carried over from ordinary play goes to 6 and
    // then 8.
    switch (multiplier) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 3:
            return 6;
        default:
            return 8;
    }
}

int multiplier_frame(int multiplier) {
    for (int f = 0; f < 6; ++f)
        if (kMultipliers[f] == multiplier) return f;
    // A multiplier not in the table shows the first frame.
    return 0;
}

double cantidad_castigo(Game& game) {
    const Value& set = core::globals(game).cantidad_castigo;
    if (set.is_number() && set.get<double>() > 0) return set.get<double>();
    double frames = 1;
    if (auto sprite = game.sprites().find("spr_barra_vidas"))
        frames = game.sprites().get(*sprite)->frames;
    // A bar of 15 frames loses 0.5 a miss, so a full bar lasts about thirty misses whatever its
    // frame count.
    return frames / kDefaultLives;
}

void scr_acierta(Instance& button, obj_nota& note) {
    Game& game = button.game();
    obj_creanotas* driver = play_driver(game);
    if (!driver) return;
    const bool player2 = note.alreves == kPlayer2;
    Side s = side_of(game, *driver, player2);
    note.acerto = true;
    ++s.acertadas;
    ++s.combo;
    s.combomax = std::max(s.combomax, s.combo);
    pop_combo(game);
    // Points are added before the multiplier steps, so the tenth hit in a row still scores at the
    // old one.
    s.puntaje += s.multiplicador;
    bool due = false;
    if (s.cant_aciertos < kStepHits) ++s.cant_aciertos;
    // The count restarts even if the multiplier is at its cap, so each full set of ten is offered
    // to step_multiplier once.
    if (s.cant_aciertos == kStepHits) due = true, s.cant_aciertos = 0;
    raise_lives(game, player2);
    PlayGlobals& p = play_globals(game);
    if (p.fallado && driver->music_started) {
        p.fallado = false;
        set_music_gain(game, core::globals(game).volumen);
    }
    if (due) step_multiplier(game, s, player2);
}

void scr_erra(Instance& button, bool player2, obj_miss* mark) {
    Game& game = button.game();
    obj_creanotas* driver = play_driver(game);
    // The driver's grace decides whether this miss counts. When it refuses, nothing changes, and
    // the combo and multiplier survive.
    if (!driver || !driver->begin_miss_grace()) return;
    Side s = side_of(game, *driver, player2);
    s.combo = 0;
    s.cant_aciertos = 0;
    s.multiplicador = 1;
    if (auto b = badge(game, player2)) b->image_index = 0;
    dip_music(game, *driver);
    // Before the song's time passes 0 a miss still resets the combo and multiplier, but makes no
    // sound, shows no mark and costs no life.
    if (play_globals(game).time > 0) {
        core::scr_play_sound(game, "sound_mal", false, core::globals(game).volumen);
        if (mark) mark->animate();
    }
    round_miss_taken(game);
    drain_lives(game, *driver, player2);
}

}  // namespace lf::songs
