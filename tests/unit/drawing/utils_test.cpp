// The shared helpers: leading zeros, instance checks, joining, arrays, dates, the song map
// guard and particle bursts from our designs.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/core_globals.h"
#include "core/dates.h"
#include "core/hooks.h"
#include "core/particles.h"
#include "core/print.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::test {
namespace {

// Gives the helpers a calling instance, whose object name appears in the messages they log.
class obj_caller : public Instance {
  public:
    LF_OBJECT(obj_caller)
};

TEST(Utils, LeadingZeros) {
    struct Case {
        long long n;
        int width;
        const char* text;
    };
    // The width is not the final length. At width 3, 9 and 99 become four digits, 0009 and 0099,
    // while 100 already has three digits and gets no zero. A single digit gets one zero at width 1
    // and also at width 0.
    const std::vector<Case> cases = {
        {0, 1, "00"},      {5, 1, "05"},   {9, 1, "09"},    {12, 1, "12"},   {60, 1, "60"},
        {23, 1, "23"},     {9, 3, "0009"}, {99, 3, "0099"}, {100, 3, "100"}, {999, 3, "999"},
        {1234, 3, "1234"}, {7, 2, "007"},  {10, 2, "10"},   {5, 0, "05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::scr_crea_ceros(c.n, c.width), c.text) << c.n << " width " << c.width;
}

TEST(Utils, ImplodeAndArrays) {
    EXPECT_EQ(core::scr_implode("|", core::array(3, 5, 1)), "3|5|1");
    EXPECT_EQ(core::scr_implode(", ", core::array("solo")), "solo");
    // An empty array gives an empty string, and a single element above gives no separator.
    EXPECT_EQ(core::scr_implode("|", Value::array()), "");
    Value a = core::array(7, "x", true);
    // Appends to the array it is given and returns that same object, so the addresses match and
    // the size goes from 3 to 5.
    Value& same = core::array_add(a, 1, 2);
    EXPECT_EQ(&same, &a);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(a[3], 1);
    EXPECT_EQ(a[4], 2);
}

TEST(Utils, UnixTimesRoundTripAndKnownDates) {
    EXPECT_DOUBLE_EQ(core::date_from_unix(0), 25569);
    // 946684800 seconds are 10957 days of 86400, and 25569 + 10957 = 36526. The next check adds
    // 43200 seconds, half a day, hence the .5.
    EXPECT_DOUBLE_EQ(core::date_from_unix(946684800), 36526);
    EXPECT_DOUBLE_EQ(core::date_from_unix(946684800 + 43200), 36526.5);
    // Covers times before 1970 and the last second of a day. Most seconds are not exact as a
    // fraction of a day in a double, so a conversion that simply cut off the fraction could come
    // back one second short.
    for (int64_t t : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{946684799}, int64_t{1700000000},
                      int64_t{1700000001}, int64_t{4102444799}, int64_t{-2208988800}})
        EXPECT_EQ(core::date_to_unix(core::date_from_unix(t)), t) << t;
    // Steps of 37 seconds share no factor with 60, so over more than two days they reach every
    // second of the minute. The assert stops at the first failure instead of reporting thousands.
    for (int64_t t = 1600000000; t < 1600000000 + 200000; t += 37)
        ASSERT_EQ(core::date_to_unix(core::date_from_unix(t)), t) << t;
}

// A started game with one room and no platform attached. Debug output is collected in lines, so
// tests can compare the logged text exactly.
struct GameHelpers : ::testing::Test {
    Game game;
    std::vector<std::string> lines;
    Ref<obj_caller> caller;
    void SetUp() override {
        RoomDef room;
        room.name = "room_inicio";
        game.rooms().add(room);
        game.start("room_inicio");
        core::set_debug_output(game, [this](const std::string& l) { lines.push_back(l); });
        core::install_print(game);
        caller = game.world().create<obj_caller>(0, 0);
    }
};

TEST_F(GameHelpers, InstanceExistsToleratesEmptyReferences) {
    // An undefined value and an empty string both count as no instance, and each logs its own line
    // naming the calling object.
    EXPECT_FALSE(core::scr_instance_exists(*caller, Value()));
    EXPECT_FALSE(core::scr_instance_exists(*caller, ""));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "-------- Corroborar scr_instance_exists con undefined dentro del "
                         "objeto obj_caller",
                         "-------- Corroborar scr_instance_exists con doble comillas dentro "
                         "del objeto obj_caller"}));
    lines.clear();
    auto other = game.world().create<obj_caller>(0, 0);
    // The id is kept because the checks after destroy look up an instance that is gone.
    const InstanceId id = other.id();
    EXPECT_TRUE(core::scr_instance_exists(*caller, id));
    EXPECT_TRUE(core::scr_instance_exists(other));
    other->destroy();
    EXPECT_FALSE(core::scr_instance_exists(*caller, id));
    EXPECT_FALSE(core::scr_instance_exists(other));
    // Only empty references are logged; a reference to a destroyed instance is an ordinary false.
    EXPECT_TRUE(lines.empty());
}

TEST_F(GameHelpers, DestroyingTheSongMapLogsAnErrorAndStillDestroysIt) {
    Value song_map = Value{{"musica7", 1}};
    Value other = Value{{"a", 1}};
    std::vector<std::string> posted;
    core::hooks(game).post_error_report = [&](Game&, const std::string& t) { posted.push_back(t); };
    core::globals(game).actual_room = "room_inicio";
    // Recognises the song map by address, not by content. This works only while the map reaches
    // the guard by reference, since a copy would have another address.
    core::map_guard(game).is_song_map = [&song_map](Game&, const Value& m) {
        return &m == &song_map;
    };
    core::scr_ds_map_destroy(*caller, other);
    // Destroying a map sets the caller's own variable to null.
    EXPECT_TRUE(other.is_null());
    EXPECT_TRUE(posted.empty());
    core::scr_ds_map_destroy(*caller, song_map);
    // The guard reports but does not prevent: the song map is gone as well, with exactly one
    // report posted.
    EXPECT_TRUE(song_map.is_null());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0],
              "ERROR: Eliminando mapa de canciones en Obj: obj_caller Room: room_inicio ");
}

// Like GameHelpers, but with a platform on the source data directory, attached before the game
// starts. The save directory carries the process id and is removed after each test.
struct Particles : ::testing::Test {
    Game game;
    std::vector<std::string> lines;
    void SetUp() override {
        PlatformSetup setup;
        setup.save_dir =
            std::filesystem::temp_directory_path() / ("lf-particles-" + std::to_string(::getpid()));
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        ASSERT_TRUE(p) << error;
        game.attach_platform(std::move(p));
        RoomDef room;
        room.name = "room_inicio";
        game.rooms().add(room);
        game.start("room_inicio");
        core::set_debug_output(game, [this](const std::string& l) { lines.push_back(l); });
        core::install_print(game);
    }
    void TearDown() override { std::filesystem::remove_all(game.platform().setup().save_dir); }
};

TEST_F(Particles, EverySixDesignsMakesALiveSystemAtItsDepth) {
    for (const char* name :
         {"particle_brillo", "particle_circuloGameplay", "particle_dropGameplay",
          "particle_fuegoGameplay", "particle_fuegoGameplayMiss", "particle_gameplayLine"}) {
        auto record = core::createParticle(game, name, -7);
        ASSERT_TRUE(record) << name;
        EXPECT_GT(record->amountEmitters, 0) << name;
        // The stored count has to agree with the emitter list, as the record keeps both.
        EXPECT_EQ(record->amountEmitters, int(record->particleEmitters.size())) << name;
        ASSERT_TRUE(record->particleSystem) << name;
        EXPECT_EQ(record->particleSystem->depth, -7) << name;
        EXPECT_TRUE(record->particleSystem->persistent) << name;
    }
    // An unknown design gives an empty record and a log line that names it, not an exception.
    EXPECT_FALSE(core::createParticle(game, "particle_none", 0));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("particle_none"), std::string::npos);
}

TEST_F(Particles, BurstsMoveTheDesignedRegionAndAddExtraParticles) {
    // particle_gameplayLine: one line emitter from x -30 to 30 at y 0, 6 particles.
    auto record = core::createParticle(game, "particle_gameplayLine", 0);
    ASSERT_TRUE(record);
    // Refers to the system's own list, so its size grows with each burst without being fetched
    // again.
    const auto& live = record->particleSystem->system.particles();
    // The first pair of numbers moves the region in x and the second in y: -30 to 30 becomes 70 to
    // 130, and y 0 becomes 200.
    core::drawParticle(*record, 100, 100, 200, 200);
    ASSERT_EQ(live.size(), 6u);
    for (const auto& p : live) {
        EXPECT_GE(p.x, 70);
        EXPECT_LE(p.x, 130);
        EXPECT_DOUBLE_EQ(p.y, 200);
    }
    // A second burst starts from the design again, not from the last move.
    core::drawParticle(*record, 0, 0, -50, -50, 17);
    // The second burst makes the 6 designed particles plus 17 extra, 23 in all, on top of the 6
    // still alive.
    ASSERT_EQ(live.size(), 6u + 23u);
    // Skips the first six, which still belong to the burst at y 200.
    for (std::size_t i = 6; i < live.size(); ++i) {
        EXPECT_GE(live[i].x, -30);
        EXPECT_LE(live[i].x, 30);
        EXPECT_DOUBLE_EQ(live[i].y, -50);
    }
    // The list behind live belongs to this system, so it is not read from here on.
    record->particleSystem->destroy();
    core::drawParticle(*record, 0, 0, 0, 0);  // a record whose system is gone does nothing
}

}  // namespace
}  // namespace lf::test
