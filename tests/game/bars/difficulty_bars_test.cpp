// The bars on the difficulty screen, reached from the song list with taps: the top bar dimmed
// at once and still answering, the bottom bar gone.
#include <gtest/gtest.h>

#include "songs/song_state.h"
#include "tests/game/song_list/song_list_rig.h"
#include "ui/bar_buttons.h"
#include "ui/bars.h"
#include "ui/user_badge.h"

namespace lf::test {
namespace {

using DifficultyBars = SongListTest;

TEST_F(DifficultyBars, TheTopBarIsDimmedButAnswersAndTheBottomBarIsGone) {
    at_home();
    songs::store_song_unlocked(*g, 3);
    g->run_frames(150);  // the bars have popped in
    auto play = g->world().first<ui::obj_botonplay>();
    ASSERT_TRUE(play);
    tap_screen(play->x, play->y);
    g->run_frames(30);
    ASSERT_EQ(g->world().room_name(), "room_menu");
    auto* card = card_of(3);
    ASSERT_NE(card, nullptr);
    scroll_to(*card);
    tap(card->botonplay);
    g->run_frames(2);
    ASSERT_EQ(g->world().room_name(), "room_dificultad");
    auto badge = g->world().first<ui::obj_usuario>();
    auto home = g->world().first<ui::obj_boton_home>();
    EXPECT_DOUBLE_EQ(badge->image_alpha, ui::kDimmedBarAlpha) << "at once";
    g->run_frames(30);
    EXPECT_TRUE(badge->mostrar);
    EXPECT_DOUBLE_EQ(badge->image_alpha, ui::kDimmedBarAlpha) << "and it stays so";
    EXPECT_FALSE(home->mostrar);
    EXPECT_DOUBLE_EQ(home->image_alpha, 0);
    tap_screen(badge->x, badge->y);
    g->run_frames(20);
    EXPECT_TRUE(badge->open()) << "the dimmed bar still answers";
    EXPECT_EQ(g->world().room_name(), "room_dificultad") << "a press on the bar is not outside";
    tap_screen(300, 116);  // in the band, off every element
    g->run_frames(5);
    EXPECT_EQ(g->world().room_name(), "room_menu") << "a press outside the popup still leaves";
}

}  // namespace
}  // namespace lf::test
