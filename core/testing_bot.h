#pragma once
// The test bot of a testing run: made at start-up when the setting `testing` is on, it keeps
// the testing flag on, presses the next button of the main flow 2 s after each room starts
// (5 s after the last touch while a finger is down), and lets the lane buttons play by
// themselves. Screens that appear later wake it with botContinua().
#include <functional>

#include "engine/instance.h"

namespace lf::core {

inline constexpr double kBotFirstPressFrames = 120;  // 2 s after a room starts
inline constexpr double kBotTouchWaitFrames = 300;   // 5 s after the last touch
inline constexpr double kBotReArmFrames = 60;        // the difficulty screen's second press

// What the bot asks of the song screens, registered by them at start-up.
struct TestBotHooks {
    std::function<void(Game&, bool)> self_play;
    // In the song list: readies a card whose song can be played and returns it, or null.
    std::function<Ref<Instance>(Game&)> pick_song_card;
    // At the song list's start: the first songs' downloads and unlocks.
    std::function<void(Game&)> song_list_started;
};
TestBotHooks& test_bot_hooks(Game& game);

class obj_bot_testeo : public Instance {
  public:
    LF_OBJECT(obj_bot_testeo)
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    double alphaToque = 0;
    int alarmTimesExecuted = 0;

  private:
    Ref<Instance> choose();
};

// Makes the bot when the setting `testing` is on; start-up then sees it.
void make_test_bot(Game& game);
bool botTesteando(Game& game);
// The bot presses again 2 s from now.
void botContinua(Game& game);
// The bot presses again `frames` from now (the title's start button once it has arrived).
void bot_press_in(Game& game, double frames);

}  // namespace lf::core
