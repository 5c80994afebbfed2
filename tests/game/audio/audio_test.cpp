// The sound state on the virtual clock with the shipped sounds: the smoothed song clock, the
// music switch, previews over the ducked menu music, and streams released at room end.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/game_controller.h"
#include "core/playerprefs.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/phone/phone.h"

namespace lf::core {
namespace {

class obj_preview_probe : public Instance, public PreviewControl {
  public:
    LF_OBJECT(obj_preview_probe)
    int resets = 0;
    void preview_reset() override { ++resets; }
    void on_alarm(int n) override {
        if (n == kPreviewStopAlarm) detenerVistaPrevia(*this);
    }
};

struct AudioState : ::testing::Test {
    test::Phone phone{"audio", {{"network=false"}, false, {"room_a", "room_b"}}};
    Game& game = phone.game();
    Audio* audio = &phone.platform().audio();

    void SetUp() override {
        game.world().create<obj_gameController>(0, 0);
        CoreGlobals& g = globals(game);
        g.musicafondo = "background_music";
        g.sonido = 1;
        g.id_musica_fondo = scr_play_sound(game, "background_music", true, kMenuMusicGain, 0);
        ASSERT_TRUE(g.id_musica_fondo);
    }
    double menu_gain() { return audio->get_gain(*globals(game).id_musica_fondo); }
    void frames(int n) { game.run_frames(n); }
};

TEST_F(AudioState, TheSongClockRunsOnBetweenRepeatedReportsAndTakesNewOnesAtOnce) {
    auto v = scr_play_sound(game, "musica0", false, 1, 0);
    ASSERT_TRUE(v);
    audio_position_init(game);
    audio->set_position(*v, 1.0);
    EXPECT_DOUBLE_EQ(audio_position_get(game, *v), 1.0);
    game.step();
    audio->set_position(*v, 1.0);  // the mixer repeats its last report
    EXPECT_NEAR(audio_position_get(game, *v), 1.0 + 1.0 / 60, 1e-9);
    game.step();
    audio->set_position(*v, 0.5);  // a new report replaces the running value, even behind it
    EXPECT_DOUBLE_EQ(audio_position_get(game, *v), 0.5);
    audio->pause(*v);
    game.step();
    EXPECT_NEAR(audio_position_get(game, *v), audio->get_position(*v).value(), 1e-9);
}

// Song music, by name or from a file, is decoded while it plays: starting it decodes a few
// blocks ahead (however far the workers have got), not the song, and what is held stays a few
// blocks however far it plays.
TEST_F(AudioState, SongMusicStartsWithoutDecodingTheWholeFile) {
    const std::string file = std::string(LANEFALL_SOURCE_DATA_DIR) + "/music/musica4.ogg";
    // Only the song's music counts: the menu music's own decoding would run on beside it.
    audio->stop(*globals(game).id_musica_fondo);
    for (const bool from_file : {false, true}) {
        SCOPED_TRACE(from_file ? "from a file" : "by name");
        const MusicUse before = audio->music_use();
        auto v =
            from_file ? scr_play_sound_file(game, file) : scr_play_sound(game, "musica5", false, 1);
        ASSERT_TRUE(v);
        const auto asset = from_file ? game.world().first<obj_gameController>()->stream_id
                                     : audio->find_asset("musica5");
        const double length = audio->length(asset.value());
        EXPECT_GT(length, 90);
        game.step();
        const int64_t started = audio->music_use().decoded_frames - before.decoded_frames;
        EXPECT_LT(started, kFeedAheadFrames + 2 * kStreamBlockFrames);
        EXPECT_LT(started, length * kMixRate / 100);
        frames(599);
        EXPECT_DOUBLE_EQ(audio->get_position(*v).value(), 10.0);
        EXPECT_LT(audio->music_use().bytes, 1024u * 1024);
        audio->stop(*v);
    }
}

TEST_F(AudioState, SwitchingTheMusicOffAndOnFadesTheMenuMusic) {
    scr_background_music_change(game, false);
    EXPECT_EQ(playerprefs_get(game, "sonido"), 0);
    frames(30);
    EXPECT_NEAR(menu_gain(), 0.8 * 0.5, 0.02);  // halfway through its 1000 ms fade
    frames(31);
    EXPECT_DOUBLE_EQ(menu_gain(), 0);
    scr_background_music_change(game);  // no value: the opposite of the setting
    EXPECT_EQ(globals(game).sonido, 1);
    frames(61);
    EXPECT_DOUBLE_EQ(menu_gain(), 0.8);
}

TEST_F(AudioState, TurningOnWhileTheFixtureMusicPlaysStartsOneFreshLoopingCopy) {
    auto fixture = scr_play_sound(game, "musica_fixture", true, 1, 0);
    ASSERT_TRUE(fixture);
    scr_background_music_change(game, false);
    frames(61);
    scr_background_music_change(game, true);
    auto asset = audio->find_asset("musica_fixture").value();
    EXPECT_FALSE(audio->is_playing(*fixture));  // the silenced copy was stopped
    EXPECT_TRUE(audio->is_playing_asset(asset));
    EXPECT_DOUBLE_EQ(audio->get_gain(asset), 1);
    EXPECT_DOUBLE_EQ(menu_gain(), 0);  // the menu music stays down under the fixture music
}

TEST_F(AudioState, APreviewDucksTheMenuMusicAndItsStopRestoresIt) {
    auto button = game.world().create<obj_preview_probe>(0, 0);
    auto other = game.world().create<obj_preview_probe>(0, 0);
    reproducirVistaPrevia(*button, "musica1", false);
    EXPECT_EQ(button->image_index, 1);
    frames(18);  // 300 ms
    EXPECT_DOUBLE_EQ(menu_gain(), 0);
    // a second preview replaces the first and resets every preview control
    reproducirVistaPrevia(*other, "musica2", false);
    EXPECT_EQ(button->resets, 1);
    frames(9 * 60 + 1);  // the stop timer of 9 s fires
    EXPECT_EQ(other->image_index, 0);
    EXPECT_FALSE(audio->is_playing(*sound_state(game).vistaprevia));
    frames(36);  // 600 ms back up
    EXPECT_DOUBLE_EQ(menu_gain(), 0.8);
}

TEST_F(AudioState, AStreamOpenedFromAPathIsReleasedAtRoomEnd) {
    const std::string path = std::string(LANEFALL_SOURCE_DATA_DIR) + "/music/musica3.ogg";
    auto v = scr_play_sound_file(game, path);
    ASSERT_TRUE(v);
    auto gc = game.world().first<obj_gameController>();
    ASSERT_TRUE(gc->stream_id);
    EXPECT_EQ(gc->stream, 1);
    game.world().room_goto("room_b");
    game.step();
    EXPECT_FALSE(gc->stream_id);
    EXPECT_EQ(gc->stream, 0);
    EXPECT_FALSE(audio->is_playing(*v));
}

TEST_F(AudioState, StoppingThePlayMusicReleasesItsStream) {
    SoundState& s = sound_state(game);
    detenerMusicaGameplay(game);  // nothing started: nothing happens
    auto stream =
        audio->create_stream(std::string(LANEFALL_SOURCE_DATA_DIR) + "/music/musica4.ogg");
    ASSERT_TRUE(stream.id);
    s.audio_stream = stream.id;
    s.tema = audio->play(*stream.id, 0, false);
    audio->pause(*s.tema);
    detenerMusicaGameplay(game);
    EXPECT_FALSE(audio->is_paused(*s.tema));
    EXPECT_FALSE(s.audio_stream);
    EXPECT_TRUE(s.tema);  // keeps its value
    EXPECT_EQ(scr_efecto_sonido(game, {"sound_boton"}).has_value(), true);
}

}  // namespace
}  // namespace lf::core
