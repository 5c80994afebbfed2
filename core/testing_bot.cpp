/*
 * Plays through the game's main screens unattended. Each room start arms one alarm; when it fires,
 * choose() maps the room's name to a target and on_alarm sends that target its press event.
 * Outside the difficulty screen a press is not followed by another unless a touch or bot_press_in
 * arms the alarm again. Song-specific work goes through hooks, which may be empty.
 */
#include "core/testing_bot.h"

#include <vector>

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

constexpr int kPressAlarm = 0;
constexpr double kMarkerFade = 0.03;

Ref<obj_bot_testeo> the_bot(Game& game) {
    return game.world().first<obj_bot_testeo>();
}

}  // namespace

// Kept in the game's state; callers test each function before calling it, since one not yet
// registered is empty.
TestBotHooks& test_bot_hooks(Game& game) {
    return game.state<TestBotHooks>();
}

void obj_bot_testeo::on_create() {
    if (singleton()) return;
    Game& g = game();
    print(g, 1,
          "--- Testeando aplicación con bot de testeo, apretar la T para dejar de testear ---");
    CoreGlobals& gl = globals(g);
    gl.bot_testeo = gl.testing = true;
    if (auto& self_play = test_bot_hooks(g).self_play) self_play(g, true);
}

void obj_bot_testeo::on_room_start() {
    Game& g = game();
    if (world().room_name() == "room_menu")
        if (auto& started = test_bot_hooks(g).song_list_started) started(g);
    // choose() reads this count to tell the first press in a room from later ones.
    alarmTimesExecuted = 0;
    alarm[kPressAlarm] = kBotFirstPressFrames;
}

void obj_bot_testeo::on_step() {
    // Reset on every step while the finger is down, so the 300 frames really count from release.
    // It also arms an alarm that was idle.
    if (game().input().pointer(0).held) alarm[kPressAlarm] = kBotTouchWaitFrames;
    // From 1 down by 0.03 a step, the marker is gone after 34 steps.
    if (alphaToque > 0) alphaToque -= kMarkerFade;
}

Ref<Instance> obj_bot_testeo::choose() {
    World& w = world();
    const std::string room = w.room_name();
    if (room == "room_intro") return w.first_named("obj_button_start_game");
    if (room == "room_tutorial") return w.first_named("obj_skip_tutorial");
    if (room == "room_inicio") return w.first_named("obj_botonplay");
    if (room == "room_menu") {
        auto& pick = test_bot_hooks(game()).pick_song_card;
        return pick ? pick(game()) : Ref<Instance>();
    }
    if (room == "room_dificultad") {
        // The count grows only when a target was found. If the hard button is missing, the count
        // stays 0 and the same button is tried again 60 frames later; after a press, the next
        // alarm goes to the popup.
        if (alarmTimesExecuted > 0) return w.first_named("obj_jugar_popup");
        alarm[kPressAlarm] = kBotReArmFrames;
        return w.first_named("obj_botonhard");
    }
    if (room == "room_cancion") {
        if (auto home = w.first_named("obj_boton_home_pausa")) return home;
        return w.first_named("obj_continuar");
    }
    return {};
}

void obj_bot_testeo::on_alarm(int index) {
    if (index != kPressAlarm) return;
    Game& g = game();
    // Done before choose(), so a random pick inside a hook already draws from the new seed.
    g.rng().randomize();
    Ref<Instance> target = choose();
    if (!target) {
        print(g, 1,
              "Frenó el bot, porque no existia el objeto o es undefined, puede ser comportamiento "
              "normal en la room de juego");
        return;
    }
    ++alarmTimesExecuted;
    alphaToque = 1;
    print(g, 1, std::string("TEST BOT: Apretando ") + target->object_name());
    target->event_user(10);
}

// The press marker: the bot's own image, fading out.
void obj_bot_testeo::on_draw_gui() {
    if (alphaToque <= 0 || sprite_index < 0) return;
    image_alpha = alphaToque;
    game().draw_self(*this);
}

void make_test_bot(Game& game) {
    if (!game.platform().settings().get_bool("testing", false)) return;
    if (the_bot(game)) return;
    game.world().create<obj_bot_testeo>(0, 0, -10000);
}

bool botTesteando(Game& game) {
    return the_bot(game).exists();
}

void botContinua(Game& game) {
    bot_press_in(game, kBotFirstPressFrames);
}

// Replaces any countdown already running, and does nothing without a bot.
void bot_press_in(Game& game, double frames) {
    if (auto bot = the_bot(game)) bot->alarm[kPressAlarm] = frames;
}

}  // namespace lf::core
