// Remote values across launches: what the first launch takes, what later launches keep, the
// value groups, rounding, and the analytics the configuration step sends.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/playerprefs.h"
#include "core/remote_config.h"
#include "launch.h"

namespace lf::test {
namespace {

struct RemoteValues : ::testing::Test {
    std::filesystem::path save =
        fresh_dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    void TearDown() override { std::filesystem::remove_all(save); }

    // One launch to its title decision with these remote values (null: the fetch fails).
    // `check` runs while the game is still up.
    template <class Check>
    void launch(const Value& remote, Check check, std::vector<std::string> overrides = {}) {
        Launch l(save, std::move(overrides));
        l.platform().services().remote_config().set_provider([remote](ConfigDone done) {
            done(remote.is_object() ? std::optional<Value>(remote) : std::nullopt);
        });
        l.start();
        l.run_to_title();
        check(l);
    }
    static Value stored(Launch& l, const char* key) { return core::playerprefs_get(l.game(), key); }
    static Value config(Launch& l, const char* key) { return core::getConfigValue(l.game(), key); }
    static std::vector<std::string> events(Launch& l) {
        std::vector<std::string> out;
        for (const auto& e : l.platform().services().analytics().events())
            out.push_back(e.name + (e.params_json.empty() ? "" : " " + e.params_json));
        return out;
    }
};

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(RemoteValues, AFirstLaunchWithoutRemoteValuesUsesTheBuiltInDefaults) {
    launch(Value(), [](Launch& l) {
        EXPECT_EQ(stored(l, "diamantes"), 9);
        EXPECT_EQ(stored(l, "estrellas"), 2);
        EXPECT_EQ(config(l, "ordenamiento"), "0-1-2-3-4-5-6");
        EXPECT_EQ(config(l, "canciones_cantidad_gratuitas"), 1);
        EXPECT_EQ(config(l, "canciones_costo"), 3);
        EXPECT_EQ(config(l, "tiempo_encuesta"), 21600);
        EXPECT_EQ(core::globals(l.game()).cantidad_vidas, 30);
        // a failed fetch still ends the configuration step
        EXPECT_FALSE(core::globals(l.game()).loading);
        const auto sent = events(l);
        EXPECT_TRUE(has(sent, "primer_sesion_iniciada"));
        EXPECT_TRUE(has(sent, "cantidad_sesiones {\"value\":\"0\"}"));
        EXPECT_FALSE(has(sent, "segunda_sesion"));
    });
}

TEST_F(RemoteValues, LaterLaunchesKeepStoredFirstLaunchValuesUnlessAGroupSetsThem) {
    launch(Value{{"canciones_costo", 3}, {"monedas_diamantes", 20}}, [](Launch& l) {
        EXPECT_EQ(stored(l, "diamantes"), 20);  // taken in the first launch
    });
    launch(Value{{"canciones_costo", 5}, {"monedas_diamantes", 50}}, [](Launch& l) {
        EXPECT_EQ(config(l, "canciones_costo"), 3);  // the stored price stays
        EXPECT_EQ(stored(l, "diamantes"), 20);
    });
    launch(Value{{"canciones_costo", 5}, {"grupo_valores", "{\"canciones_costo\":7}"}},
           [](Launch& l) {
               EXPECT_EQ(config(l, "canciones_costo"), 7);
               EXPECT_EQ(stored(l, "canciones_costo"), 7);
               EXPECT_TRUE(has(events(l), "segunda_sesion"));  // the third launch
           });
}

TEST_F(RemoteValues, FetchedNumbersAreRoundedButGroupMembersKeepTheirType) {
    launch(Value{{"ux_vidas", 29.6}}, [](Launch& l) {
        EXPECT_EQ(core::globals(l.game()).cantidad_vidas, 30);
        EXPECT_EQ(stored(l, "ux_vidas"), 30);
    });
    launch(Value{{"ux_vidas", 29.6}, {"grupo_valores", "{\"ux_vidas\":29.6,\"extra\":{\"a\":1}}"}},
           [](Launch& l) {
               EXPECT_EQ(config(l, "ux_vidas"), 29.6);
               EXPECT_EQ(config(l, "extra"), "{\"a\":1}");  // a nested record as its text
           });
}

TEST_F(RemoteValues, StartingDiamondsApplyWhileTheyWereNeverStored) {
    launch(Value(),
           [](Launch& l) {
               core::playerprefs_delete(l.game(), "diamantes");
               core::playerprefs_set(l.game(), "sonido",
                                     1);  // a deletion reaches the file with a set
           },
           {"network=false"});
    launch(Value{{"monedas_diamantes", 12}}, [](Launch& l) {
        EXPECT_EQ(stored(l, "diamantes"), 12);  // not the first launch, but never stored
    });
}

TEST_F(RemoteValues, OfflineRunsSendNoAnalyticsAndStillFinishLoading) {
    launch(Value{{"ux_vidas", 25}},
           [](Launch& l) {
               EXPECT_TRUE(events(l).empty());
               EXPECT_FALSE(core::globals(l.game()).loading);
           },
           {"network=false"});
}

}  // namespace
}  // namespace lf::test
