// A handler that throws in a headless run leaves crash.txt and ends the run; the next start
// posts the file to the error webhook and deletes it, unless it is offline or the post fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>

#include "app/game_setup.h"
#include "core/crash_report.h"
#include "core/error_report.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/webhook_sink/webhook_sink.h"

namespace lf::test {
namespace {

// Four launches of the game over one save folder show how a crash travels from one run to the
// next. The faulty object throws inside its step, the running game stops with exit code 1 and
// crash.txt stays behind, and the following Launch deals with that file on its way to the title.
// The webhook sink belongs to the fixture and outlives the launches, so its list of posts adds up
// across them.
class obj_faulty : public Instance {
  public:
    LF_OBJECT(obj_faulty)
    void on_step() override { throw std::runtime_error("lane 9 does not exist"); }
};

// One launch of the whole game over a save folder.
struct Launch {
    Game game;
    std::vector<std::string> lines;
    // Throws when the platform can't be opened, because gtest's ASSERT macros can't be used in a
    // constructor. The log callback holds this, so a Launch has to stay where it was built. It is
    // installed before setup_game so that lines logged during setup are kept too.
    Launch(const std::filesystem::path& save, std::vector<std::string> overrides) {
        PlatformSetup setup;
        setup.save_dir = save;
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        setup.overrides = std::move(overrides);
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        if (!p) throw std::runtime_error(error);
        game.attach_platform(std::move(p));
        core::set_debug_output(game, [this](const std::string& l) { lines.push_back(l); });
        setup_game(game);
        core::register_error_reporting(game);
    }
    bool logged(const std::string& start) const {
        for (const auto& l : lines)
            if (l.starts_with(start)) return true;
        return false;
    }
    // Steps until the loading-finished line appears, for at most 1200 frames, and gives up early
    // if the game stops. A failed ASSERT here returns from this helper alone; the calling test
    // goes on.
    void to_title() {
        for (int i = 0; i < 1200 && game.running() && !logged("INFO: ---- CARGA FINALIZADA"); ++i)
            game.step();
        ASSERT_TRUE(logged("INFO: ---- CARGA FINALIZADA"));
    }
};

struct Crash : ::testing::Test {
    // The process id and test name keep tests that run in parallel out of each other's folder.
    std::filesystem::path save = std::filesystem::temp_directory_path() /
                                 ("lf-crash-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    WebhookSink sink;
    void SetUp() override { std::filesystem::remove_all(save); }
    void TearDown() override { std::filesystem::remove_all(save); }
    bool crash_file() const { return std::filesystem::exists(save / core::kCrashFile); }
    std::string webhook() const { return "error_webhook_url=" + sink.url(); }

    // The launch is a local, so its game is gone before the next one opens the same folder. The
    // file is asserted before its text is dereferenced.
    void crash_once() {
        Launch run(save, {webhook()});
        run.to_title();
        run.game.world().create<obj_faulty>(0, 0);
        run.game.run_frames(5);
        EXPECT_FALSE(run.game.running());
        EXPECT_EQ(run.game.exit_code(), 1);
        ASSERT_TRUE(crash_file());
        const auto text = run.game.platform().files().read_text(core::kCrashFile);
        EXPECT_NE(text->find("lane 9 does not exist"), std::string::npos);
        EXPECT_NE(text->find("obj_faulty"), std::string::npos);
    }
    // Counts just the posts that carry the thrown message, so other reports don't disturb the
    // figure.
    std::size_t crash_posts() const {
        std::size_t n = 0;
        for (const auto& post : sink.posts())
            n += post.body.find("lane 9 does not exist") != std::string::npos;
        return n;
    }
};

TEST_F(Crash, TheNextStartPostsTheCrashFileAndDeletesIt) {
    crash_once();
    EXPECT_EQ(crash_posts(), 0u);
    Launch next(save, {webhook()});
    next.to_title();
    EXPECT_EQ(crash_posts(), 1u);
    EXPECT_FALSE(crash_file());
    EXPECT_TRUE(next.game.running());
}

TEST_F(Crash, TheFileWaitsWhileOfflineOrWhenThePostFails) {
    crash_once();
    {
        Launch offline(save, {webhook(), "network=false"});
        offline.to_title();
    }
    // The whole list is checked here: offline, no post of any kind may go out.
    EXPECT_EQ(sink.posts().size(), 0u);
    EXPECT_TRUE(crash_file());
    sink.set_status(503);
    {
        Launch failing(save, {webhook()});
        failing.to_title();
    }
    EXPECT_EQ(crash_posts(), 1u);
    EXPECT_TRUE(crash_file());
    sink.set_status(200);
    {
        Launch later(save, {webhook()});
        later.to_title();
    }
    // The total includes the attempt answered with 503: one failed post plus one accepted post
    // makes 2.
    EXPECT_EQ(crash_posts(), 2u);
    EXPECT_FALSE(crash_file());
}

}  // namespace
}  // namespace lf::test
