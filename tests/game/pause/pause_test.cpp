// Pausing a song on the virtual clock: the pause button, the menu, resuming through the 3-2-1
// and the requests that duels refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "core/translate.h"
#include "pause_helpers.h"
#include "songs/play/countdown.h"
#include "songs/play/note.h"
#include "songs/play/pause.h"
#include "songs/play/pause_menu.h"
#include "songs/play/play_globals.h"
#include "ui/message_box.h"
#include "ui/overlay.h"

namespace lf::test {

namespace {

using songs::obj_boton_resume_pausa;
using songs::obj_menu_pausa;

double song_time(PlayRig& rig) {
    return songs::play_globals(rig.game()).time;
}

// False also when no song voice exists yet, so a false answer alone does not show that the music
// plays.
bool music_paused(PlayRig& rig) {
    auto& tema = core::sound_state(rig.game()).tema;
    return tema && rig.game().platform().audio().is_paused(*tema);
}

// Taps resume once the menu has its buttons; the frames until play goes on.
int resume_from_menu(PlayRig& rig) {
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // int cannot do.
    EXPECT_GE(frames_until(
                  rig, [&] { return first<obj_boton_resume_pausa>(rig).exists(); }, 30),
              0);
    tap(rig, *first<obj_boton_resume_pausa>(rig));
    // Counts from the end of the tap, which has already stepped two frames. Gives -1 when play is
    // still paused after 400 frames, so callers check for zero or more.
    return frames_until(
        rig, [&] { return !songs::play_paused(rig.game()); }, 400);
}

}  // namespace

// The pause parks the music's start timer: its remaining frames move from the alarm to time_pause,
// and the resume puts them back. The test follows this one number through both moves.
TEST(Pause, InTheLeadInKeepsTheStartTimerThroughTheOpeningCountdown) {
    PlayRig rig("lead_in", with_chart("lead_in.ini"), {{1, 4.0}, {4, 30.0}});
    auto& button = add_pause_button(rig);
    rig.frames(30);
    tap(rig, button);
    auto* driver = rig.driver();
    ASSERT_EQ(driver->pausa, 1);
    const double kept = driver->time_pause;
    // Some 30 frames of the lead-in have passed, so the number kept has to be below the full
    // lead-in; the lower bound shows that the timer was not nearly spent.
    EXPECT_GT(kept, 100);
    EXPECT_LT(kept, songs::kLeadInFrames);
    // -1 is an alarm that is not running. Left on, it would start the music under the menu.
    EXPECT_EQ(driver->alarm[songs::kMusicStartAlarm], -1);
    auto overlay = first<ui::obj_oscuro>(rig);
    ASSERT_TRUE(overlay.exists());
    EXPECT_EQ(overlay->depth, songs::kPauseOverlayDepth);
    const double stopped_at = song_time(rig);

    // The opening countdown runs out under the menu and leaves the pause on.
    rig.frames(300);
    EXPECT_FALSE(rig.game().world().exists<songs::obj_conteo>());
    EXPECT_EQ(driver->pausa, 1);
    EXPECT_TRUE(rig.game().world().exists<obj_menu_pausa>());
    EXPECT_DOUBLE_EQ(song_time(rig), stopped_at);
    EXPECT_FALSE(driver->music_started);

    ASSERT_GE(resume_from_menu(rig), 0);
    // frames_until returns as soon as play goes on, without another step, so the alarm has not
    // begun to count down again and an exact match can be asked for.
    EXPECT_EQ(driver->alarm[songs::kMusicStartAlarm], kept);
    EXPECT_FALSE(rig.game().world().exists<ui::obj_oscuro>());
    const int to_music = frames_until(
        rig, [&] { return driver->music_started; }, 200);
    EXPECT_NEAR(to_music, kept, 1);
}

TEST(Pause, DuringTheMusicFreezesThePlayUntilThreeSecondsAfterResume) {
    PlayRig rig("music", with_chart("music.ini"), {{1, 4.0}, {4, 30.0}});
    auto& button = add_pause_button(rig);
    start_music(rig);
    // A note has to be on screen before the pause: its y is what shows that movement stops and
    // later goes on.
    while (!first<songs::obj_nota>(rig).exists())
        rig.frames(1);
    tap(rig, button);
    ASSERT_TRUE(songs::play_paused(rig.game()));
    EXPECT_TRUE(music_paused(rig));
    auto note = first<songs::obj_nota>(rig);
    const double note_y = note->y, stopped_at = song_time(rig);
    rig.frames(120);
    EXPECT_DOUBLE_EQ(note->y, note_y);
    EXPECT_DOUBLE_EQ(song_time(rig), stopped_at);

    // Asking again while the menu is open changes nothing.
    tap(rig, button);
    // The Back controller is made only now, so the pause above came from the button, and this adds
    // a request by the second route.
    add_back_controller(rig);
    press_back(rig);
    EXPECT_EQ(rig.game().world().count<obj_menu_pausa>(), 1);

    ASSERT_GE(frames_until(
                  rig, [&] { return first<obj_boton_resume_pausa>(rig).exists(); }, 30),
              0);
    tap(rig, *first<obj_boton_resume_pausa>(rig));
    // The home button is gone by the end of the tap, though the menu still has to shrink, so the
    // song cannot be left in between.
    EXPECT_FALSE(rig.game().world().exists<songs::obj_boton_home_pausa>());
    const int to_count = frames_until(
        rig, [&] { return first<songs::obj_conteo>(rig).exists(); }, 60);
    EXPECT_EQ(to_count, 15);  // the menu shrinks for a quarter second
    EXPECT_FALSE(rig.game().world().exists<obj_menu_pausa>());
    const int to_play = frames_until(
        rig, [&] { return !songs::play_paused(rig.game()); }, 400);
    // A full 180 frames, where the revive in the game over test counts 179: there the countdown is
    // made before the frame's alarms run and loses one to that frame.
    EXPECT_EQ(to_play, 3 * 60);
    EXPECT_FALSE(music_paused(rig));
    rig.frames(30);
    EXPECT_GT(note->y, note_y);
    // 30 frames at 60 a second are 0.5 s of song time, with three frames of slack. The time spent
    // under the menu and the countdown must add nothing.
    EXPECT_NEAR(song_time(rig), stopped_at + 0.5, 0.05);
}

TEST(Pause, TheBackKeyAndTheAppGoingToTheBackgroundAskForIt) {
    for (bool by_back_key : {true, false}) {
        PlayRig rig("ask", with_chart("ask.ini"), {{1, 4.0}, {4, 30.0}});
        add_pause_button(rig);
        add_back_controller(rig);
        start_music(rig);
        // One frame with the key down is enough; it is not let go here. Neither route taps the
        // button on screen.
        if (by_back_key)
            rig.game().input().key_down(key::Backspace);
        else
            rig.game().input().app_suspended();
        rig.frames(1);
        EXPECT_TRUE(songs::play_paused(rig.game())) << by_back_key;
        EXPECT_TRUE(rig.game().world().exists<obj_menu_pausa>()) << by_back_key;
    }
}

// The button leaves the Back key to the room controller, which forwards it once.
class CountingPauseButton : public songs::obj_botonpausa {
  public:
    void on_user_event(int index) override {
        // Event 0 is the pause request: the comparison adds one for it and zero for other events.
        // The base class still gets the event, so counting does not keep the song from pausing.
        asked += index == 0;
        obj_botonpausa::on_user_event(index);
    }
    int asked = 0;
};

TEST(Pause, OneBackIsOnePauseRequest) {
    struct Case {
        const char* name;
        bool quick_duel;
        int requests, refusals;
    };
    // Alone, Back sends one request to the button and nothing is refused. In a quick duel the
    // refusal comes before the button hears of it, so the button counts 0 and the log holds the
    // refusal once.
    for (Case c : {Case{"solo", false, 1, 0}, Case{"quick_duel", true, 0, 1}}) {
        SCOPED_TRACE(c.name);
        PlayRig rig(c.name, with_chart("one_back.ini"), {{1, 4.0}, {4, 30.0}});
        Game& game = rig.game();
        std::vector<std::string> log;
        core::set_debug_output(game, [&](const std::string& l) { log.push_back(l); });
        core::initTranslateSystem(game);
        if (c.quick_duel) core::globals(game).duel.instaplay = 1;
        for (auto& placed : game.world().every<songs::obj_botonpausa>())
            placed->destroy();  // the room's own, replaced by one that counts
        auto button = game.world().create<CountingPauseButton>(songs::kPauseButtonX,
                                                               songs::kPauseButtonY, -10);
        add_back_controller(rig);
        start_music(rig);
        press_back(rig);
        EXPECT_EQ(button->asked, c.requests);
        EXPECT_EQ(songs::play_paused(game), c.requests == 1);
        // Looked for anywhere inside a log line, and counted: two matching lines would mean that
        // one Back was handled twice.
        const std::string refusal = core::getTranslate(game, "cannot_pausar_aleat");
        EXPECT_EQ(std::count_if(
                      log.begin(), log.end(),
                      [&](const std::string& l) { return l.find(refusal) != std::string::npos; }),
                  c.refusals);
    }
}

TEST(Pause, DuelsRefuseThePause) {
    struct Case {
        const char* name;
        bool friend_duel;
        bool back_key;
    };
    // Two kinds of duel by two routes. A friend duel is part of the setup, a quick duel is the
    // instaplay flag set afterwards; each case uses just one of them, so the refusal can be put
    // down to it.
    for (Case c : {Case{"friend", true, false}, Case{"friend_back", true, true},
                   Case{"quick", false, false}, Case{"quick_back", false, true}}) {
        PlaySetup setup = with_chart("duel.ini");
        setup.duel = c.friend_duel;
        PlayRig rig(c.name, setup, {{1, 4.0}, {4, 30.0}});
        Game& game = rig.game();
        core::initTranslateSystem(game);
        if (!c.friend_duel) core::globals(game).duel.instaplay = 1;
        auto& button = add_pause_button(rig);
        add_back_controller(rig);
        start_music(rig);
        if (c.back_key) {
            game.input().key_down(key::Backspace);
            rig.frames(1);
        } else {
            tap(rig, button);
        }
        rig.frames(1);
        const Toast* toast = game.platform().device().toasts().current();
        const bool asks = game.world().exists<ui::obj_scr_mensaje>();
        EXPECT_FALSE(songs::play_paused(game)) << c.name;
        EXPECT_FALSE(game.world().exists<obj_menu_pausa>()) << c.name;
        // Only the button explains; the Back key's box is not shown in a play room.
        EXPECT_EQ(toast != nullptr, c.friend_duel && !c.back_key) << c.name;
        EXPECT_EQ(asks, !c.friend_duel && !c.back_key) << c.name;
        // A friend duel refused by the button fills the toast, a quick duel the message box. Both
        // Back cases fill neither, which leaves the text empty and skips the check below.
        const std::string told = toast  ? toast->text
                                 : asks ? first<ui::obj_scr_mensaje>(rig)->txt
                                        : "";
        const char* key = c.friend_duel ? "cannot_pausar_online" : "cannot_pausar_aleat";
        if (toast || asks) {
            EXPECT_EQ(told, core::getTranslate(game, key)) << c.name;
            // If a lookup gave back its own key, the comparison above would still pass; this one
            // shows that a real text was found.
            EXPECT_NE(told, key) << c.name;
        }
    }
}

TEST(Pause, OkOnTheQuickDuelQuestionLeavesTheSong) {
    PlayRig rig("quick_ok", with_chart("quick_ok.ini"), {{1, 4.0}, {4, 30.0}});
    Game& game = rig.game();
    core::globals(game).duel.instaplay = 1;
    auto& button = add_pause_button(rig);
    start_music(rig);
    tap(rig, button);
    const double asked_at = song_time(rig);
    ASSERT_GE(frames_until(
                  rig, [&] { return first<ui::obj_scr_mensaje_ok>(rig).exists(); }, 30),
              0);
    EXPECT_GT(song_time(rig), asked_at);  // the song plays on behind the question
    songs::scr_pedir_pausa(game);         // e.g. the app sent to the background meanwhile
    rig.frames(1);
    // The second request must not stack another box, or the OK tapped next would answer only one
    // of the two.
    EXPECT_EQ(game.world().count<ui::obj_scr_mensaje>(), 1);
    tap(rig, *first<ui::obj_scr_mensaje_ok>(rig));
    rig.frames(2);
    EXPECT_EQ(game.world().room_name(), "room_inicio");
    auto& tema = core::sound_state(game).tema;
    // The refused pause left the music playing, so "not playing" is the whole check here; having
    // no voice at all counts as silent too.
    EXPECT_FALSE(tema && game.platform().audio().is_playing(*tema));
}

TEST(Pause, RestartFromTheMenuPlaysTheSongAgainAfterOnePointTwoSeconds) {
    PlayRig rig("restart", with_chart("restart.ini"), {{1, 4.0}, {4, 30.0}});
    auto& button = add_pause_button(rig);
    start_music(rig);
    // The restart replaces the driver, so its id is copied now; a different id later is the sign
    // that the play began again.
    const InstanceId first_driver = rig.driver()->id();
    tap(rig, button);
    ASSERT_GE(frames_until(
                  rig, [&] { return first<songs::obj_boton_restart_pausa>(rig).exists(); }, 30),
              0);
    auto restart = first<songs::obj_boton_restart_pausa>(rig);
    EXPECT_EQ(restart->image_index, 0);
    tap(rig, *restart);
    tap(rig, *restart);  // a second click does not start a second restart
    // The two taps took four frames, so this brings the count from the first press to exactly the
    // restart delay. The delay begins once the click is handled, so the old driver is still there;
    // the next four frames carry it past the end.
    rig.frames(songs::kRestartDelayFrames - 4);
    EXPECT_EQ(rig.driver()->id(), first_driver);
    rig.frames(4);
    EXPECT_NE(rig.driver()->id(), first_driver);
    EXPECT_FALSE(rig.driver()->music_started);
    EXPECT_EQ(analytics_count(rig, "reiniciar_partida_normal"), 1);
    // The game over panel uses the same button but sends this other event, so a restart from the
    // menu must leave it at zero.
    EXPECT_EQ(analytics_count(rig, "reiniciar_partida_post_game_over"), 0);
}

TEST(Pause, ExitFromTheMenuStopsTheMusicAndGoesHome) {
    PlayRig rig("exit", with_chart("exit.ini"), {{1, 4.0}, {4, 30.0}});
    Game& game = rig.game();
    auto& button = add_pause_button(rig);
    start_music(rig);
    tap(rig, button);
    ASSERT_GE(frames_until(
                  rig, [&] { return first<songs::obj_boton_home_pausa>(rig).exists(); }, 30),
              0);
    tap(rig, *first<songs::obj_boton_home_pausa>(rig));
    EXPECT_EQ(game.world().room_name(), "room_inicio");
    // A paused voice is not playing either, so asking only that would pass for a song the menu
    // left on hold. Both answers must be false for it to be stopped.
    const VoiceId tema = *core::sound_state(game).tema;
    EXPECT_FALSE(game.platform().audio().is_playing(tema) ||
                 game.platform().audio().is_paused(tema));
}

TEST(Pause, TheEndOfTheSongRemovesTheButton) {
    PlayRig rig("end", with_chart("end.ini"), {{4, 1.0}});
    add_pause_button(rig);
    ASSERT_TRUE(rig.play_to_end(60 * 30));
    // Looks for a pause button of any origin, not just the one added above.
    EXPECT_FALSE(rig.game().world().exists<songs::obj_botonpausa>());
}

}  // namespace lf::test
