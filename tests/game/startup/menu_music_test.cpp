// The menu music starts at the second load, silent in that same frame when the player turned
// sound off.
#include <gtest/gtest.h>

#include <vector>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "launch.h"
#include "platform/audio/ogg_writer.h"

namespace lf::test {
namespace {

// Stops right after the step that logged the line, so the caller sees the state of that very
// frame. It gives up silently after 1200 steps.
void step_until(Launch& launch, const std::string& line) {
    for (int i = 0; i < 1200 && launch.frame_of(line) < 0; ++i)
        launch.game().step();
}

TEST(MenuMusic, AStoredSoundOffSilencesTheMusicInTheFrameItStarts) {
    const auto save = fresh_dir("menu-music");
    // The tone lies beside the save folder, not in it, because each case empties that folder.
    const auto tone = save.parent_path() / (save.filename().string() + ".ogg");
    std::vector<float> samples(kMixRate * kMixChannels, 0.25f);
    ASSERT_TRUE(write_ogg(tone, samples).ok());
    struct Case {
        const char* name;
        Value stored;  // null: leave the key as start-up makes it
        double gain;
    };
    for (const Case& c : {Case{"sound on", Value(), 0.8}, Case{"sound off", Value(0), 0.0}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(save);
        if (!c.stored.is_null()) {
            // The inner scope closes this launch before the next one opens the same folder. The
            // key is set after start(), over the value start-up gave it.
            Launch earlier(save);
            earlier.start();
            core::playerprefs_set(earlier.game(), "sonido", c.stored);
        }
        Launch launch(save);
        // The asset must be there before start(), ahead of the load that plays it.
        ASSERT_TRUE(launch.platform().audio().load_asset("background_music", tone).ok());
        launch.start();
        step_until(launch, "INFO: Segunda carga fin");
        const auto voice = core::globals(launch.game()).id_musica_fondo;
        ASSERT_TRUE(voice);
        Audio& audio = launch.platform().audio();
        EXPECT_TRUE(audio.is_playing(*voice));
        // In the starting frame only silence is checked; the 0.8 of the other case is checked one
        // step later.
        if (c.gain == 0) {
            EXPECT_EQ(audio.get_gain(*voice), 0.0);
        }
        launch.game().step();
        EXPECT_NEAR(audio.get_gain(*voice), c.gain, 1e-6);
        EXPECT_EQ(core::playerprefs_get(launch.game(), "sonido"), c.stored.is_null() ? 1 : 0);
    }
    std::filesystem::remove_all(save);
    std::filesystem::remove(tone);
}

}  // namespace
}  // namespace lf::test
