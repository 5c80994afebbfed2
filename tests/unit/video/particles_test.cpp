/*
 * Tests particles from simulation through drawing to loading from JSON. The simulation tests pass
 * in their own seeded generator, so a burst can be repeated and its particles checked after a
 * known number of steps. The drawing test steps a system and reads pixels back from the canvas.
 * The design tests parse JSON into a system, or into an error text with no system, and also load
 * the shipped design files.
 */
#include <filesystem>

#include "platform/video/particle_design.h"
#include "video_fixture.h"

namespace lf::test {

namespace {

// Wide ranges for size, speed, direction and life make each particle depend on the generator. The
// emitter refers to its type by index 0, the type added just before it, and asks for 12 particles.
ParticleSystem spark_system() {
    ParticleSystem sys(-195);
    ParticleType t;
    t.size = {4, 6};
    t.speed = {1, 3};
    t.direction = {0, 360};
    t.life = {10, 20};
    t.gravity = 0.5;
    t.colours = {0xFFFFFF, 0x00FFFF, 0x0000FF};
    t.alphas = {1, 1, 0};
    sys.add_type(t);
    sys.add_emitter({{90, 110, 190, 210, EmitterShape::ellipse, Distribution::gaussian}, 0, 12});
    return sys;
}

TEST(Particles, SeededBurstRepeatsExactly) {
    // Each run builds its own generator and system, so nothing carries over and the seed alone
    // decides the outcome.
    auto run = [](unsigned seed) {
        std::mt19937 rng(seed);
        ParticleSystem sys = spark_system();
        sys.burst(0, sys.emitters()[0].count, rng);
        // Five steps stay below the shortest life of 10, so all 12 particles survive and can be
        // compared by index.
        for (int i = 0; i < 5; ++i)
            sys.step();
        return sys.particles();
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_EQ(a.size(), b.size());
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].size, b[i].size);
        differs = differs || a[i].x != c[i].x;
    }
    EXPECT_TRUE(differs);
}

TEST(Particles, MotionGravityAndLife) {
    ParticleSystem sys;
    ParticleType t;
    t.speed = {2, 2};
    t.direction = {90, 90};  // up
    t.gravity = 0.5;         // down
    t.life = {4, 4};
    t.size = {10, 10};
    t.size_change = -1;
    sys.add_type(t);
    std::mt19937 rng(1);
    // The region has no extent and each range has equal ends, so all three particles start at (50,
    // 100) and move alike whatever the seed.
    sys.burst_type(0, {50, 50, 100, 100}, 3, rng);
    sys.step();
    ASSERT_EQ(sys.particles().size(), 3u);
    const Particle& p = sys.particles()[0];
    EXPECT_DOUBLE_EQ(p.x, 50);
    // Y grows downwards: speed 2 upwards takes 2 off and gravity adds 0.5 within the same first
    // step, giving 98.5.
    EXPECT_NEAR(p.y, 100 - 2 + 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(p.size, 9);
    for (int i = 0; i < 2; ++i)
        sys.step();
    EXPECT_EQ(sys.particles().size(), 3u);
    sys.step();  // the fourth frame ends their life
    EXPECT_TRUE(sys.particles().empty());
}

TEST(Particles, RegionsKeepPointsInside) {
    std::mt19937 rng(3);
    for (auto shape : {EmitterShape::rectangle, EmitterShape::ellipse, EmitterShape::line})
        for (auto dist : {Distribution::linear, Distribution::gaussian})
            for (int i = 0; i < 500; ++i) {
                PointF p = sample_region({10, 30, 100, 140, shape, dist}, rng);
                ASSERT_GE(p.x, 10);
                ASSERT_LE(p.x, 30);
                ASSERT_GE(p.y, 100);
                ASSERT_LE(p.y, 140);
                // The line runs along the region's diagonal from (10, 100) to (30, 140), so y
                // climbs two for each one of x: x = 15 must give y = 110.
                if (shape == EmitterShape::line) {
                    ASSERT_NEAR((p.x - 10) * 2, p.y - 100, 1e-9);
                }
                if (shape == EmitterShape::ellipse) {
                    // The ellipse has its centre at (20, 120) and radii 10 and 20. Its edge gives
                    // 1, while the box corner (30, 140) would pass the bounds above but give 2
                    // here.
                    double r = std::pow((p.x - 20) / 10, 2) + std::pow((p.y - 120) / 20, 2);
                    ASSERT_LE(r, 1 + 1e-9);
                }
            }
}

TEST_F(VideoTest, ParticlesDrawWithColourOverLife) {
    ParticleSystem sys;
    ParticleType t;
    t.shape = ParticleShape::square;
    t.size = {10, 10};
    t.life = {10, 10};
    t.colours = {0x0000FF, 0x00FF00, 0xFF0000};
    sys.add_type(t);
    std::mt19937 rng(1);
    sys.burst_type(0, {100, 100, 100, 100}, 1, rng);
    sys.draw(*video_);
    expect_near(at(100, 100), {255, 0, 0, 255});
    // Five of ten life steps is exactly halfway, where the middle colour, green, shows unmixed.
    for (int i = 0; i < 5; ++i)
        sys.step();
    video_->begin_frame(0);
    sys.draw(*video_);
    expect_near(at(100, 100), {0, 255, 0, 255});
    EXPECT_EQ(video_->state().colour, 0xFFFFFF);  // drawing state left as it was
}

TEST(ParticleDesign, ShippedDesignsLoad) {
    SpriteCatalog sprites;
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(LANEFALL_DATA_DIR) + "/particles")) {
        // The catalogue is empty, so a design that names a sprite would come back with an error
        // here.
        ParticleDesign d = load_particle_design(entry.path().string(), sprites, 0);
        EXPECT_EQ(d.error, "") << entry.path();
        ASSERT_TRUE(d.system) << entry.path();
        EXPECT_FALSE(d.system->emitters().empty()) << entry.path();
        ++files;
    }
    // Without this count an empty directory would pass, as the loop would check nothing.
    EXPECT_GT(files, 0);
}

TEST(ParticleDesign, ReadsTypesAndEmittersAndNamesFaults) {
    SpriteCatalog sprites;
    Value good = Value::parse(R"({
      "types": {"dot": {"shape": "ring", "size": [2, 3], "colours": ["#FF0000"],
                        "alphas": [1, 0], "life": 12}},
      "emitters": [{"region": [0, 10, 0, 20], "shape": "line", "distribution": "gaussian",
                    "type": "dot", "count": 4}]})");
    ParticleDesign d = parse_particle_design(good, sprites, -60);
    ASSERT_TRUE(d.system) << d.error;
    EXPECT_EQ(d.system->depth(), -60);
    const ParticleType& t = d.system->types()[0];
    EXPECT_EQ(t.shape, ParticleShape::ring);
    // A single colour fills all three slots, and #FF0000 turns into 0x0000FF because colours are
    // held as 0xBBGGRR.
    EXPECT_EQ(t.colours[2], 0x0000FF);
    EXPECT_EQ(t.alphas[2], 0);
    EXPECT_EQ(t.life.min, 12);
    EXPECT_EQ(d.system->emitters()[0].region.shape, EmitterShape::line);
    EXPECT_EQ(d.system->emitters()[0].count, 4);

    struct Case {
        const char* json;
        const char* error_part;
    } cases[] = {
        {R"({"types": {"a": {"shape": "blob"}}, "emitters": []})", "blob"},
        {R"({"types": {"a": {"colours": ["red"]}}, "emitters": []})", "colour"},
        {R"({"types": {"a": {"shape": "sprite", "sprite": "spr_none"}}, "emitters": []})",
         "spr_none"},
        {R"({"types": {}, "emitters": [{"region": [0, 1, 0, 1], "type": "b"}]})", "unknown type"},
        {R"({"types": {}, "emitters": [{"region": [0, 1], "type": "b"}]})", "region"},
        {R"({"emitters": []})", "types"},
    };
    // A failed parse must give no system and a message naming the culprit. The short region also
    // comes with an undeclared type, yet the message must mention the region.
    for (const auto& c : cases) {
        ParticleDesign bad = parse_particle_design(Value::parse(c.json), sprites, 0);
        EXPECT_FALSE(bad.system) << c.json;
        EXPECT_NE(bad.error.find(c.error_part), std::string::npos) << c.json << " -> " << bad.error;
    }
    // The byte pairs swap ends: 05, 64, FB is read as red, green, blue and stored as FB, 64, 05.
    // The leading # is required.
    EXPECT_EQ(parse_hex_colour("#0564FB"), 0xFB6405);
    EXPECT_FALSE(parse_hex_colour("0564FB"));
}

}  // namespace

}  // namespace lf::test
