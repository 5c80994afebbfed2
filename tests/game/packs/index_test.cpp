// The pack index as the store merges it: only format version 1, reference scores kept only
// when none were stored, each descriptor member of its type (others logged and skipped),
// never-installed packs dropped when the index drops them and installed ones kept.
#include <gtest/gtest.h>

#include "core/playerprefs.h"
#include "songs/dlc_index.h"
#include "tests/game/packs/pack_rig.h"

namespace lf::test {
namespace {

using PackIndex = PackTest;

TEST_F(PackIndex, MergesVersionOneOnlyAndKeepsTheFirstReferenceScores) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    // Scores that are already stored would keep the first index below from storing its own.
    core::playerprefs_delete(g, "top_puntajes");
    const std::string order = core::playerprefs_get(g, "ordenamiento").get<std::string>();

    // Apart from its version, this index holds a pack, an order and scores that could be merged,
    // so each of them shows whether a refused index leaves a trace.
    const Value old_format = {{"version", 2},
                              {"dlc", {{"musica12_dlc", {{"version", 1}}}}},
                              {"ordenamiento", {12, 0}},
                              {"puntajes", {{"12", {1, 2}}}}};
    // The merge returns the name of what was wrong, or an empty text when the index was taken.
    EXPECT_EQ(songs::dlc_merge_index(g, old_format), "version");
    EXPECT_TRUE(songs::dlc_get_descriptor(g, "musica12_dlc").is_null());
    EXPECT_FALSE(core::playerprefs_has(g, "top_puntajes"));
    EXPECT_EQ(core::playerprefs_get(g, "ordenamiento"), order);

    // Only song 7 has a number for a key and two scores. The key x, the text for song 8 and the
    // single score for song 9 are dropped with one log line each, hence the 3 below.
    const Value first = {
        {"version", 1},
        {"dlc", Value::object()},
        {"puntajes", {{"7", {50, 100}}, {"x", {1, 2}}, {"8", "high"}, {"9", {1}}}}};
    EXPECT_EQ(songs::dlc_merge_index(g, first), "");
    // The scores are stored as JSON text, so the comparison is with the exact string.
    EXPECT_EQ(core::playerprefs_get(g, "top_puntajes"), "{\"7\":[50,100]}")
        << "only song numbers with two scores are kept";
    EXPECT_EQ(log_lines_with("reference scores of"), 3);
    // Well formed and of the right version, so the merge succeeds. The scores 1 and 1 for song 7
    // are still ignored because 50 and 100 are already there.
    const Value later = {{"version", 1}, {"dlc", Value::object()}, {"puntajes", {{"7", {1, 1}}}}};
    EXPECT_EQ(songs::dlc_merge_index(g, later), "");
    EXPECT_EQ(core::playerprefs_get(g, "top_puntajes"), "{\"7\":[50,100]}") << "never replaced";
}

TEST_F(PackIndex, ChecksEachMemberAndKeepsInstalledPacksTheIndexDropped) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    // Song 8 becomes the installed pack that is missing from the index below.
    songs::scr_descargar_cancion(g, 8);
    ASSERT_TRUE(downloads_done(g));

    // Pack 10 mixes four members of the wrong type with good ones, and pack 11 is good throughout.
    // The last four are refused whole: no version, a fractional version, a path in the name, and a
    // text in place of a map.
    const Value index = {
        {"version", 1},
        {"dlc",
         {{"musica10_dlc",
           {{"label", 5},
            {"minutos", "3"},
            {"segundos", 1.5},
            {"type", 7},
            {"version", 1},
            {"artist", "kept"}}},
          {"musica11_dlc",
           {{"label", "Eleven"}, {"minutos", 2}, {"segundos", 5}, {"type", 2}, {"version", 3}}},
          {"musica12_dlc", {{"label", "No version"}}},
          {"musica13_dlc", {{"version", 1.5}}},
          {"../musica14_dlc", {{"version", 1}}},
          {"musica15_dlc", "not a map"}}}};
    EXPECT_EQ(songs::dlc_merge_index(g, index), "");
    const Value ten = songs::dlc_get_descriptor(g, "musica10_dlc");
    // A member of the wrong type is left out altogether, not replaced by a default, while the rest
    // of the pack is kept.
    for (const char* member : {"label", "minutos", "segundos", "type"})
        EXPECT_FALSE(ten.contains(member)) << member;
    EXPECT_EQ(ten["artist"], "kept");
    // The version in the index is stored as remote_version. The pack's own version stays 0 until
    // it is installed.
    EXPECT_EQ(ten["version"], 0);
    EXPECT_EQ(ten["remote_version"], 1);
    EXPECT_EQ(log_lines_with("musica10_dlc: member"), 4);
    const Value eleven = songs::dlc_get_descriptor(g, "musica11_dlc");
    EXPECT_EQ(eleven["label"], "Eleven");
    EXPECT_EQ(eleven["type"], 2);
    EXPECT_EQ(eleven["remote_version"], 3);
    for (const char* name : {"musica12_dlc", "musica13_dlc", "../musica14_dlc", "musica15_dlc"})
        EXPECT_TRUE(songs::dlc_get_descriptor(g, name).is_null()) << name;
    EXPECT_EQ(log_lines_with("skipped (bad name or version)"), 4);
    // Song 7 was listed by the server at the start but never downloaded, so it goes with the new
    // index, while song 8 stays because it is installed.
    EXPECT_TRUE(songs::dlc_get_descriptor(g, "musica7_dlc").is_null())
        << "never installed and no longer listed";
    EXPECT_EQ(songs::dlc_get_descriptor(g, "musica8_dlc")["version"], 1)
        << "installed packs stay when the index drops them";
    EXPECT_TRUE(songs::dlc_get_updated_at(g).is_number());
}

}  // namespace
}  // namespace lf::test
