// The message box and its question protocol, the Enter key, and scr_mensaje's kinds.
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/upper_case.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

// Records its two OK alarms and where scripts ran.
class obj_asker : public Instance {
  public:
    LF_OBJECT(obj_asker)
    void on_alarm(int index) override { fired.push_back(index); }
    // Alarm indexes in the order they fired, so an empty list means that no answer reached the
    // asker.
    std::vector<int> fired;
};

// The constructor enters room_inicio because scr_mensaje makes its box there, while in
// room_cancion or room_intro it returns an empty reference that ask() would then dereference.
struct MessageBoxTest : UiTest {
    MessageBoxTest() { go("room_inicio"); }

    // Turns a plain box into a question by filling its fields after creation. That is early
    // enough, because the box makes its buttons later. no_grande picks the asker's alarm: 1 fires
    // alarm 1 and 0 fires alarm 0.
    Ref<ui::obj_scr_mensaje> ask(Ref<obj_asker> asker, int no_grande = 1) {
        auto box = ui::scr_mensaje(game, "¿Seguro?", ui::kShowBox);
        box->soy_yes = 1;
        box->cual_pregunta = asker;
        box->no_grande = no_grande;
        // Each script is handed the instance it runs in and records that name, which lets a test
        // tell the asker's scope from the box's.
        box->queEjecuto = [this](Instance& self) { ran.push_back("ok in " + name(self)); };
        box->queEjecutoCuandoCancelo = [this](Instance& self) {
            ran.push_back("cancel in " + name(self));
        };
        return box;
    }
    static std::string name(Instance& self) { return self.object_name(); }
    // Taps a box button once it stands under its box.
    void tap_button(const Ref<Instance>& b) {
        // Reads the position at the moment of the tap, so the button must already exist; call this
        // after the frames that let the box create it.
        const double bx = b->x, by = b->y;
        tap(bx, by);
    }
    // Entries such as "ok in obj_asker", in running order. It lasts for a whole test, so a loop
    // over several boxes has to clear it each round.
    std::vector<std::string> ran;
};

TEST_F(MessageBoxTest, OkOfAQuestionFiresTheAskersAlarmByNoGrandeAfterItsScript) {
    for (int no_grande : {1, 0}) {
        SCOPED_TRACE(no_grande);
        ran.clear();
        auto asker = game.world().create<obj_asker>(0, 0);
        auto box = ask(asker, no_grande);
        // The buttons appear a quarter second after the box, and 16 frames are enough for that.
        // Tapping earlier would dereference an empty button reference.
        frames(16);
        ASSERT_TRUE(box->boton_ok.exists() && box->boton_no.exists());
        tap_button(box->boton_ok);
        frames(1);
        // The order matters to askers: one frame after the tap the script has run and the alarm is
        // still pending, and the next frame fires it. An asker's alarm can therefore rely on what
        // the script did.
        EXPECT_EQ(ran, (std::vector<std::string>{"ok in obj_asker"}));
        EXPECT_TRUE(asker->fired.empty()) << "the script runs a frame before the alarm";
        frames(1);
        EXPECT_EQ(asker->fired, (std::vector<int>{no_grande}));
        frames(20);
        EXPECT_FALSE(box.exists());
        EXPECT_FALSE(game.world().exists<ui::obj_oscuro>());
    }
}

TEST_F(MessageBoxTest, CancelRunsOnlyItsScriptAndAGoneAskerLeavesTheBoxAsScope) {
    auto asker = game.world().create<obj_asker>(0, 0);
    auto box = ask(asker);
    frames(16);
    // The asker goes after the box is up but before the answer. The script still runs, with the
    // box itself as its scope, which is why the recorded name is obj_scr_mensaje.
    asker->destroy();
    tap_button(box->boton_no);
    frames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel in obj_scr_mensaje"}));
}

TEST_F(MessageBoxTest, ANoticeShowsOkAloneCentredAndFiresNoAlarm) {
    auto asker = game.world().create<obj_asker>(0, 0);
    // soy_yes is left at its default here. Setting cual_pregunta alone does not make a question:
    // there is no second button, and OK leaves the asker's alarms alone.
    auto box = ui::scr_mensaje(game, "Aviso", ui::kShowBox);
    box->cual_pregunta = asker;
    EXPECT_FALSE(box->boton_ok.exists()) << "the buttons come a quarter second later";
    frames(16);
    ASSERT_TRUE(box->boton_ok.exists());
    EXPECT_FALSE(box->boton_no.exists());
    EXPECT_DOUBLE_EQ(box->boton_ok->x, box->x);
    tap_button(box->boton_ok);
    frames(3);
    EXPECT_TRUE(asker->fired.empty());
}

TEST_F(MessageBoxTest, ReleasingEnterClosesEveryBoxWithoutItsAnswers) {
    auto asker = game.world().create<obj_asker>(0, 0);
    auto first = ask(asker);
    auto second = ask(asker);
    frames(16);
    // The key is held for one frame before it is let go, as it is the release that closes the
    // boxes. Both boxes get an asker and scripts so that an answer sent by mistake would show up
    // in ran or fired.
    game.input().key_down(key::Enter);
    frames(1);
    game.input().key_up(key::Enter);
    frames(30);
    EXPECT_FALSE(first.exists());
    EXPECT_FALSE(second.exists());
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(asker->fired.empty());
}

TEST_F(MessageBoxTest, BoxesAreNotMadeInThePlayRoomsOrTheTitle) {
    for (const char* room : {"room_cancion", "room_intro"}) {
        go(room);
        EXPECT_FALSE(ui::scr_mensaje(game, "x", ui::kShowBox).exists()) << room;
    }
    go("room_inicio");
    EXPECT_TRUE(ui::scr_mensaje(game, "x", ui::kShowBox).exists());
    EXPECT_FALSE(ui::scr_mensaje(game, "x", ui::kShowToast).exists());
    // Four calls above pass the text x, yet just one line may carry Type: 2, so the logged line
    // tells the kinds apart. The toast is logged although it yields no box.
    EXPECT_EQ(lines_with("Showing Message with scr_mensaje: x Type: 2"), 1);
}

TEST_F(MessageBoxTest, TheUnderConstructionBoxDefaultsItsText) {
    auto box = game.world().create<ui::obj_mensaje_construccion>(0, 0);
    EXPECT_EQ(box->txt, "en_construccion") << "the key itself when no translation is loaded";
    EXPECT_DOUBLE_EQ(box->y, ui::kMessageBoxY);
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

TEST(UpperCase, AccentedAndPolishLettersAreUpperCasedAndOthersKept) {
    // A fixed offset is not enough for these letters: é (U+00E9) less 0x20 gives É, but ÿ (U+00FF)
    // less 0x20 would give ß, while its capital is U+0178. ß itself stays, and so do symbols and
    // digits.
    const std::pair<const char*, const char*> cases[] = {
        {"en construcción", "EN CONSTRUCCIÓN"},
        {"żółć gęślą", "ŻÓŁĆ GĘŚLĄ"},
        {"straße ÿ", "STRAßE Ÿ"},
        {"déjà vu 123!", "DÉJÀ VU 123!"},
        {"€ ✓", "€ ✓"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ui::utf8_upper(in), out) << in;
}

}  // namespace
}  // namespace lf::test
