// Start-up on a real platform: the three loading stages at their frames, the store after a
// first and a second launch, and a launch over a damaged store file.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "launch.h"
#include "ui/start_button.h"

namespace lf::test {
namespace {

// Records the first frame whose begin step sees loading over (async replies come before it).
class obj_loading_probe : public Instance {
  public:
    LF_OBJECT(obj_loading_probe)
    int64_t loaded_at = -1;
    void on_begin_step() override {
        // The -1 check keeps the first such frame; later ones do not move it.
        if (loaded_at < 0 && !core::globals(game()).loading) loaded_at = game().frame();
    }
};

struct Startup : ::testing::Test {
    // The folder carries the test's name, so tests in one process do not share a store and each
    // begins as a first launch.
    std::filesystem::path save =
        fresh_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(save); }
};

// Reads the user record held in memory, which can differ from the stored preferences of the same
// key.
Value record(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

TEST_F(Startup, FirstLaunchRunsTheThreeStagesAtTheirFrames) {
    Launch first(save);
    first.start();
    // Created after start() but before any step, so the probe misses no frame.
    auto probe = first.game().world().create<obj_loading_probe>(0, 0);
    first.run_to_title();
    const int64_t loaded = probe->loaded_at;
    const int64_t second = first.frame_of("INFO: Segunda carga iniciando");
    ASSERT_GT(loaded, 0);
    // The poll sees the end of loading at the next multiple of 3, or in the same frame. Loaded at
    // 7 gives 9, loaded at 6 gives 6, so the gap is at most 2.
    EXPECT_GE(second, loaded);
    EXPECT_LT(second, loaded + 3);
    EXPECT_EQ(second % 3, 0) << "the poll runs every 3 frames from frame 0";
    EXPECT_EQ(first.count_of("INFO: Segunda carga iniciando"), 1);
    EXPECT_EQ(first.frame_of("INFO: Tercer carga iniciando"), second + 90);
    EXPECT_EQ(first.frame_of("INFO: ---- CARGA FINALIZADA CORRECTAMENTE"), second + 120);
    EXPECT_EQ(first.frame_of("INFO: Primer carga finalizada"), 0);
    EXPECT_TRUE(first.game().world().exists<ui::obj_button_start_game>());
}

TEST_F(Startup, TwoLaunchesCountSessionsInTheStoreWhileTheRecordKeepsTheEarlierCount) {
    {
        // The scope ends the first launch before the second opens the same folder.
        Launch first(save);
        first.start();
        first.run_to_title();
        Game& g = first.game();
        EXPECT_TRUE(core::playerprefs_get(g, "user_ts").is_string());
        EXPECT_EQ(core::playerprefs_get(g, "sonido"), 1);
        const Value name = core::playerprefs_get(g, "username");
        ASSERT_TRUE(name.is_string());
        EXPECT_TRUE(std::regex_match(name.get<std::string>(), std::regex("User[0-9]{6}")));
        EXPECT_EQ(core::playerprefs_get(g, "cantidad_sesiones"), 1);
        // The record still holds the count from before this launch was added, so it stays one
        // behind the store: 0 against 1 here, 1 against 2 in the second launch.
        EXPECT_EQ(record(g, "cantidad_sesiones"), 0);
        EXPECT_TRUE(core::globals(g).updateServer.crear_user_custom);
    }
    Launch second(save);
    second.start();
    second.run_to_title();
    Game& g = second.game();
    EXPECT_EQ(core::playerprefs_get(g, "cantidad_sesiones"), 2);
    EXPECT_EQ(record(g, "cantidad_sesiones"), 1);
    EXPECT_EQ(second.count_of("INFO: Primer carga finalizada"), 1);
}

TEST_F(Startup, TheFirstSessionGoesToTheTutorialAndALaterOneHome) {
    // Both rounds share one save folder, so the order of the rooms is the order of the launches:
    // the first is the first session, the second a later one.
    for (const char* room : {"room_tutorial", "room_inicio"}) {
        Launch launch(save);
        launch.start();
        launch.run_to_title();
        auto button = launch.game().world().first<ui::obj_button_start_game>();
        ASSERT_TRUE(button);
        button->event_user(10);
        launch.game().step();
        EXPECT_EQ(launch.game().world().room_name(), room);
    }
}

TEST_F(Startup, ReferenceScoresAreSeededOnceAndNotOverwritten) {
    {
        Launch first(save);
        first.start();
        const Value seeded = core::playerprefs_get(first.game(), "top_puntajes");
        ASSERT_TRUE(seeded.is_string());
        // The scores are stored as JSON text, so they are parsed before song 6's pair is counted.
        EXPECT_EQ(Value::parse(seeded.get<std::string>())["6"].size(), 2u);
        // A value unlike the seeded one, so seeding again would show.
        core::playerprefs_set(first.game(), "top_puntajes", "{\"0\":[1,2]}");
    }
    Launch second(save);
    second.start();
    EXPECT_EQ(core::playerprefs_get(second.game(), "top_puntajes"), "{\"0\":[1,2]}");
}

// A store file that is not ours, or whose content was changed by hand.
void damage(const std::filesystem::path& file, bool tamper) {
    std::string text;
    {
        // The scope closes the reader before the same file is rewritten below.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    if (tamper) {
        const auto at = text.find("\"sonido\":1");
        ASSERT_NE(at, std::string::npos);
        // The text searched for has nine characters before its digit, so at + 9 is the 1 itself.
        // Turning it into 0 keeps the length and the form, leaving only the content changed.
        text[at + 9] = '0';
    } else {
        text = "not a store at all";
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST_F(Startup, ADamagedStoreIsKeptAsideAndTheGameStillStarts) {
    for (bool tamper : {false, true}) {
        SCOPED_TRACE(tamper ? "tampered" : "corrupt");
        // Without this the second round would find the .bad file of the first, and the check for
        // it would prove nothing.
        std::filesystem::remove_all(save);
        {
            Launch first(save);
            first.start();
            first.run_to_title();
        }
        const auto file = save / core::kPlayerprefsFile;
        damage(file, tamper);
        Launch again(save);
        again.start();
        again.run_to_title();
        EXPECT_TRUE(std::filesystem::exists(save / "playerprefs.sav.bad"));
        // The logged text begins with a banner and a line break, and count_of matches from the
        // start, so both belong to the prefix.
        EXPECT_GE(again.count_of("$$$$$$$$$$$$$$$$$$$$$\nERROR: playerprefs:"), 1);
        EXPECT_TRUE(again.game().world().exists<ui::obj_button_start_game>());
        // A fresh store again: the session count starts over.
        EXPECT_EQ(core::playerprefs_get(again.game(), "cantidad_sesiones"), 1);
    }
}

}  // namespace
}  // namespace lf::test
