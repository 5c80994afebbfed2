// The on-screen keyboard as a player uses it: opened from a text field, typed on with taps and
// with a hardware keyboard, confirmed or cancelled; and the shipped layout file it is built from.
#include <filesystem>

#include "core/translate.h"
#include "platform/files/ini_file.h"
#include "platform/root/platform.h"
#include "social/profile_room.h"
#include "social/profile_save.h"
#include "tests/game/keyboard/keyboard_rig.h"
#include "ui/back_controller.h"
#include "ui/keyboard_layout.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

using Keyboard = KeyboardRig;

TEST_F(Keyboard, TheShippedLayoutMakesAllThirtyNineKeysApartAndBelowTheBox) {
    const auto places = ui::load_key_places(game);
    // The size is asserted first, so front() below cannot be called on an empty list.
    ASSERT_EQ(places.size(), ui::kKeyLabels.size());
    EXPECT_EQ(log_lines_with("teclado.ini"), 0);
    EXPECT_EQ(places.front().label, "borrar") << "made from the last label to the first";

    auto box = open_keyboard();
    ASSERT_TRUE(box);
    const auto keys = game.world().every<ui::obj_parent_teclado>();
    ASSERT_EQ(keys.size(), ui::kKeyLabels.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const BoundingBox a = keys[i]->bbox();
        SCOPED_TRACE(keys[i]->l);
        EXPECT_GE(a.left, 0);
        EXPECT_LE(a.right, kCanvasWidth);
        EXPECT_LE(a.bottom, kCanvasHeight);
        // Starting at i + 1 compares each pair once and no key with itself: 39 keys give 741
        // pairs.
        for (size_t j = i + 1; j < keys.size(); ++j) {
            const BoundingBox b = keys[j]->bbox();
            // Two boxes are apart if there is a gap on at least one axis. The comparison is
            // strict, so boxes that share an edge count as overlapping.
            const bool apart =
                a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top;
            EXPECT_TRUE(apart) << "overlaps " << keys[j]->l;
        }
    }
    EXPECT_GT(keys.back()->bbox().top, box->bbox().bottom) << "the keys stand below the box";
}

TEST_F(Keyboard, ALabelWithoutAKeyObjectIsLoggedAndLeftOut) {
    // Section [objetos] maps a label to its object, and a section named after the label holds the
    // place. Here "q" is complete, "w" has an unreadable x and no y, and "e" names an object that
    // is not a key.
    const IniFile file = IniFile::parse(
        "[q]\nx = 10\ny = 20\n[w]\nx = nan\n[objetos]\nq = obj_key_comun\nw = obj_key_abajo\n"
        "e = obj_boton_home\n");
    const auto places = ui::read_key_places(game, file);
    ASSERT_EQ(places.size(), 2u);
    // "w" comes before "q" although the file lists "q" first: the order is that of the label list
    // walked backwards, not that of the file.
    EXPECT_EQ(places[0].label, "w");
    EXPECT_EQ(places[0].x, 0) << "an unreadable value reads 0";
    EXPECT_EQ(places[1].label, "q");
    EXPECT_EQ(places[1].x, 10);
    EXPECT_EQ(places[1].y, 20);
    EXPECT_EQ(log_lines_with("\"obj_boton_home\", no key object for the label \"e\""), 1);
    // Of the 39 labels two get a place. The other 37 are logged once each: "e" for its wrong
    // object and 36 that the file does not mention.
    EXPECT_EQ(log_lines_with("no key object for the label"), 37);
}

TEST_F(Keyboard, TypingStopsAtTheLimitForBothCharacterKeys) {
    for (const char* label : {"a", "7"}) {
        SCOPED_TRACE(label);
        auto box = open_keyboard();
        ASSERT_TRUE(box);
        box->texto = "";
        // Sixteen taps against a limit of 15, so the last one must be dropped.
        for (int i = 0; i < 16; ++i)
            tap_key(label);
        EXPECT_EQ(box->texto, std::string(15, label[0]));
        // The box is closed through its own alarm instead of Enter or Back. It has to be gone
        // before the next round, which opens a new one.
        box->alarm[ui::kTextBoxCloseAlarm] = 1;
        frames(30);
        EXPECT_FALSE(game.world().exists<ui::obj_texto>());
    }
}

TEST_F(Keyboard, ShiftGivesOneCapitalOnLettersAndStaysOnOverDigits) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    box->texto = "";
    // Shift holds for one letter only: "a" uses it up and "b" is small again.
    tap_key("shift");
    type("ab");
    EXPECT_EQ(box->texto, "Ab");
    tap_key("shift");
    // Digits do not use Shift up, so after "12" the "c" is still a capital and "d" is not, giving
    // "Ab12Cd".
    type("12");
    EXPECT_EQ(key("a")->mayusc, 1) << "digits keep shift on";
    type("cd");
    EXPECT_EQ(box->texto, "Ab12Cd");
    tap_key("shift");
    tap_key("shift");
    type("e");
    EXPECT_EQ(box->texto, "Ab12Cde") << "a second Shift turns it off";
}

TEST_F(Keyboard, KeysStayOnTheScreenLayerWhenTheCameraScrolls) {
    World& w = game.world();
    w.views_enabled = true;
    w.views[0].visible = true;
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    box->texto = "";
    // The camera moves after the keyboard is open. If the keys were hit-tested in room
    // coordinates, taps at their own x and y would now miss by 600.
    w.views[0].camera_y = 600;
    tap_key("shift");
    type("z");
    EXPECT_EQ(box->texto, "Z");
    // "borrar" takes the "Z" away again, and "x" comes out small because "z" had used up the
    // Shift.
    tap_key("borrar");
    type("x");
    EXPECT_EQ(box->texto, "x");
}

TEST_F(Keyboard, ConfirmChecksTheLengthAndHandsTheTextToTheField) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    // These limits bound the confirmed text: three characters are refused below, four are
    // accepted.
    EXPECT_EQ(box->minimo, 4);
    EXPECT_EQ(box->maximo, 15);
    EXPECT_EQ(box->texto, "User1234") << "the field's value is preset";
    // Typing adds to the preset value, so the text is emptied first.
    box->texto = "";
    type("abc");
    tap_key("enter");
    auto message = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->txt, core::getTranslate(game, "ingr_minimo", 4));
    // The comparison above would also hold if the translation had lost its number on both sides,
    // so the digit itself is looked for.
    EXPECT_NE(message->txt.find('4'), std::string::npos);
    // This tap must be swallowed while the message is open. After the message is gone the same key
    // works, and "abcd" just reaches the minimum of 4.
    type("d");
    EXPECT_EQ(box->texto, "abc") << "keys do not type under a message box";
    message->destroy();
    frames(2);
    EXPECT_TRUE(box.exists()) << "the box stays for correction";
    type("d");
    tap_key("enter");
    frames(30);
    EXPECT_FALSE(box.exists());
    EXPECT_FALSE(game.world().exists<ui::obj_parent_teclado>());
    EXPECT_EQ(name_field->texto, "abcd");
    // The flag is set because "abcd" differs from the earlier "User1234".
    EXPECT_EQ(save->cambios_sin_guardar, 1);
}

TEST_F(Keyboard, TooLongAPresetTextIsRefusedWithTheLimit) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    // In UTF-8 the three ñ and two ú take two bytes each, 20 bytes in all, so a byte count would
    // refuse this text at a limit of 15.
    box->texto = "ñandú-ñandú-ñan";  // 15 characters, more bytes
    tap_key("enter");
    frames(30);
    EXPECT_FALSE(box.exists()) << "characters are counted, not bytes";
    EXPECT_EQ(name_field->texto, "ñandú-ñandú-ñan");

    box = open_keyboard();
    // Sixteen characters, one too many. The text is set directly because the keys stop at 15 and
    // could not produce it.
    box->texto = "sixteen-letters!";
    tap_key("enter");
    auto message = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->txt, core::getTranslate(game, "ingr_maximo", 15));
    EXPECT_TRUE(box.exists());
}

TEST_F(Keyboard, DeleteRemovesOneAtATapAndEmptiesFifteenInTwoSeconds) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    // Fourteen ASCII letters and a two-byte ñ. Removing a single byte would leave a broken
    // character at the end.
    box->texto = "abcdefghijklmnñ";
    auto del = key("borrar");
    tap(del->x, del->y);
    EXPECT_EQ(box->texto, "abcdefghijklmn") << "one whole character";
    box->texto = "abcdefghijklmno";
    // At 60 frames a second this is half a second: one character goes at the press and one after
    // 20 frames, so 15 become 13.
    hold(del->x, del->y, 30);
    EXPECT_EQ(box->texto, "abcdefghijklm") << "one at the press, one more after 1/3 s";
    box->texto = "abcdefghijklmno";
    // Two seconds at the slow pace of one per 20 frames would remove about 7 characters. Emptying
    // all 15 shows that the repeat speeds up while the key is held.
    hold(del->x, del->y, 120);
    EXPECT_EQ(box->texto, "");
    EXPECT_EQ(del->rapido, 0) << "the fast mode ends with the release";
    tap(del->x, del->y);
    EXPECT_EQ(box->texto, "") << "an empty text stays empty";
}

TEST_F(Keyboard, ATapWellAboveTheKeysCancelsAndATapOnTheBoxDoesNot) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    type("xy");
    tap(180, box->y);
    frames(5);
    EXPECT_TRUE(box.exists());
    // A closing box is given 30 frames elsewhere, so its existence after 5 would say little alone;
    // unavez is checked as well.
    EXPECT_EQ(box->unavez, 0);
    // The name field stands at y = 200, so this point is clear of the keys and of the box.
    tap(180, 120);
    frames(30);
    EXPECT_FALSE(box.exists());
    EXPECT_FALSE(game.world().exists<ui::obj_parent_teclado>());
    EXPECT_EQ(name_field->texto, "User1234") << "a cancel hands nothing over";
    EXPECT_EQ(save->cambios_sin_guardar, 0);
}

TEST_F(Keyboard, TheBackKeyCancelsWithoutHandingOver) {
    // The rig does not create obj_back, and this test needs it for the key to act as Back.
    ui::create_obj_back(game);
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    type("zz");
    press_hardware(key::Backspace);
    EXPECT_EQ(box->texto, "User1234zz") << "Backspace is the Back key, not a delete";
    frames(30);
    EXPECT_FALSE(box.exists());
    EXPECT_FALSE(game.world().exists<ui::obj_parent_teclado>());
    EXPECT_EQ(name_field->texto, "User1234");

    // tap() takes only two steps, so the box is open while its keys are still to come. The 40
    // frames after Back would show any key that was made late for a closed box.
    tap(*name_field);
    ASSERT_TRUE(game.world().exists<ui::obj_texto>());
    press_hardware(key::Backspace);  // before the keys are made
    frames(40);
    EXPECT_FALSE(game.world().exists<ui::obj_texto>());
    EXPECT_FALSE(game.world().exists<ui::obj_parent_teclado>()) << "no key is left behind";
}

TEST_F(Keyboard, AHardwareKeyTypesAndReturnConfirmsButNotUnderAMessage) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    box->texto = "";
    press_hardware(key::of_char('e'));
    EXPECT_EQ(box->texto, "e");
    // Shift is pressed and released before the letter, so it acts as a one-time switch like the
    // key on the screen and is not held down.
    press_hardware(key::Shift);
    press_hardware(key::of_char('e'));
    EXPECT_EQ(box->texto, "eE");
    // "eE" has two characters, below the minimum of 4, so this opens the message that the next two
    // presses must not double.
    press_hardware(key::Enter);
    ASSERT_EQ(game.world().count<ui::obj_scr_mensaje>(), 1) << "too short";
    press_hardware(key::Enter);
    press_hardware(key::Enter);
    EXPECT_EQ(game.world().count<ui::obj_scr_mensaje>(), 1) << "Return does not stack boxes";
    game.world().first<ui::obj_scr_mensaje>()->destroy();
    frames(2);
    // Two more letters bring the text to the minimum. They are small because the capital had used
    // up the Shift.
    for (char c : std::string("ee"))
        press_hardware(key::of_char(c));
    press_hardware(key::Enter);
    frames(30);
    EXPECT_FALSE(box.exists());
    EXPECT_EQ(name_field->texto, "eEee");
}

TEST_F(Keyboard, TheSameValueAgainLeavesTheSaveButtonAsItWas) {
    auto box = open_keyboard();
    ASSERT_TRUE(box);
    // Confirming an unchanged value closes the box but must not mark the profile as changed.
    // Deleting one character afterwards gives "User123", a real change, and the flag goes to 1.
    tap_key("enter");  // "User1234" as preset
    frames(30);
    EXPECT_EQ(save->cambios_sin_guardar, 0);
    EXPECT_EQ(name_field->texto, "User1234");
    box = open_keyboard();
    tap_key("borrar");
    tap_key("enter");
    frames(30);
    EXPECT_EQ(name_field->texto, "User123");
    EXPECT_EQ(save->cambios_sin_guardar, 1);
}

TEST_F(Keyboard, TheMailFieldGivesFeedbackButOpensNothing) {
    // The resting scale is read before the press, as the feedback is measured against it.
    const double rest = mail_field->image_xscale;
    game.input().pointer_down(0, mail_field->x, mail_field->y);
    game.step();
    EXPECT_LT(mail_field->image_xscale, rest) << "press feedback";
    game.input().pointer_up(0, mail_field->x, mail_field->y);
    frames(20);
    EXPECT_FALSE(game.world().exists<ui::obj_texto>());
}

TEST_F(Keyboard, TheKeyboardOverTheProfileScreenIsKeptAsAScreenshot) {
    // The rig's game starts with its own room only, so the profile room is added before
    // room_goto() can name it.
    game.rooms().add(social::profile_room(game));
    game.world().room_goto(social::kProfileRoom);
    frames(30);
    Ref<ui::obj_texto_clickeable> field;
    // The screen may hold several text fields, so the one for the user name is picked by its key
    // and not by its position.
    for (const auto& f : game.world().every<ui::obj_texto_clickeable>())
        if (f->key == "username") field = f;
    ASSERT_TRUE(field);
    tap(*field);
    frames(30);
    auto box = game.world().first<ui::obj_texto>();
    ASSERT_TRUE(box);
    box->texto = "";
    tap_key("shift");
    type("lanefall");
    EXPECT_EQ(box->texto, "Lanefall");
    const auto dir = std::filesystem::path(ARTEFACT_DIR);
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(game.platform().screenshot((dir / "keyboard.png").string(), error)) << error;
}

}  // namespace
}  // namespace lf::test
