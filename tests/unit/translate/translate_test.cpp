// Looking texts up by key on devices of different languages, the "%%" value, showing a text,
// the localised pictures and the loading tips.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/loading_tips.h"
#include "core/print.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::test {
namespace {

// Reads the shipped file directly, without going through core, so the expected texts come from the
// data itself. Retranslating a text in translate.json therefore leaves the lookup tests valid.
Value shipped_texts() {
    std::ifstream in(LANEFALL_SOURCE_DATA_DIR "/translate.json");
    std::stringstream text;
    text << in.rdbuf();
    return Value::parse(text.str());
}

class obj_picture : public Instance {
  public:
    LF_OBJECT(obj_picture)
};

// A phone whose device speaks `language`, with its texts loaded as start-up loads them.
struct Speaker {
    Game game;
    std::vector<std::string> lines;
    // The order of the steps matters. The platform has to be attached and the room started first,
    // and the log sink and print have to be in place before initTranslateSystem, since the tests
    // read the lines that loading logs.
    explicit Speaker(const std::string& language, bool testing = false) {
        PlatformSetup setup;
        // The process id keeps test programs that run side by side apart, and the language keeps
        // two Speakers in one test apart. Two live Speakers of the same language would share the
        // directory, and the first to go would delete it for the other.
        setup.save_dir = std::filesystem::temp_directory_path() /
                         ("lf-translate-" + std::to_string(::getpid()) + "-" + language);
        setup.data_dir = LANEFALL_SOURCE_DATA_DIR;
        setup.overrides = {"language=" + language};
        std::string error;
        auto p = Platform::open(game.platform_host(), setup, error);
        // Thrown as an exception because a constructor has no result to return; gtest reports it
        // as a failure of the running test, with the platform's own message.
        if (!p) throw std::runtime_error(error);
        game.attach_platform(std::move(p));
        RoomDef room;
        room.name = "room_inicio";
        game.rooms().add(room);
        game.start("room_inicio");
        // The sink holds `this`, so a Speaker has to stay at one address for as long as its game
        // can log.
        core::set_debug_output(game, [this](const std::string& l) { lines.push_back(l); });
        core::install_print(game);
        core::globals(game).testing = testing;
        core::initTranslateSystem(game);
    }
    // The body runs before the members are destroyed, so the game can still be asked for the
    // directory to remove.
    ~Speaker() { std::filesystem::remove_all(game.platform().setup().save_dir); }
    std::string t(const std::string& key, const Value& def = Value()) {
        return core::getTranslate(game, key, def);
    }
};

TEST(Translate, LookupsOnDevicesOfEachKind) {
    const Value file = shipped_texts();
    struct Case {
        const char* device;
        const char* key;
        Value def;
        std::string expected;
    };
    // An existing key ignores the default. For a missing key the device matters: "en" gives back
    // "Fallback", while "es" with the same default gives the key itself. With no default the key
    // comes back on either kind of device. The last row shows that a numeric default is returned
    // as text, 12 as "12".
    const std::vector<Case> cases = {
        {"fr", "jugar", "PLAY", file["jugar"]["fr"]},
        {"es", "jugar", "PLAY", file["jugar"]["es"]},
        {"pl", "jugar", Value(), file["jugar"]["pl"]},
        {"ja", "jugar", "PLAY", file["jugar"]["en"]},  // a language the file lacks: English
        {"en", "no_such_key", "Fallback", "Fallback"},
        {"es", "no_such_key", "Fallback", "no_such_key"},
        {"en", "no_such_key", Value(), "no_such_key"},
        {"ja", "no_such_key", Value(), "no_such_key"},
        {"en", "no_such_key", 12, "12"},
    };
    for (const Case& c : cases) {
        Speaker s(c.device);
        EXPECT_EQ(s.t(c.key, c.def), c.expected) << c.device << " " << c.key;
    }
}

TEST(Translate, LoadingIsLoggedWithTheLanguageLoaded) {
    Speaker fr("fr");
    // front() is the very first line because the sink was set before loading. The expected lines
    // end in a space, which is part of what is logged.
    EXPECT_EQ(fr.lines.front(), "INFO: Cargando traducciones ");
    EXPECT_EQ(fr.lines.back(), "INFO: Traducciones cargadas para fr ");
    Speaker ja("ja");
    EXPECT_EQ(ja.lines.back(), "INFO: Traducciones cargadas para en ");
    // The device language and the language loaded are separate: IDIOMA still says "ja" although
    // the English texts were taken.
    EXPECT_EQ(core::IDIOMA(ja.game), "ja");
}

TEST(Translate, TheFirstDoublePercentTakesTheDefault) {
    Speaker s("en");
    // The loaded struct maps a key straight to one text, so a test can add an entry without giving
    // all languages.
    core::globals(s.game).translateStruct["twice"] = "from %% to %%";
    EXPECT_EQ(s.t("twice", 5), "from 5 to %%");
    // With no default there is nothing to insert, and both marks stay in the text.
    EXPECT_EQ(s.t("twice"), "from %% to %%");
    // Checks the insertion on a shipped text without fixing its wording: the value must appear and
    // no mark may be left over.
    const std::string limit = s.t("ingr_maximo", "20");
    EXPECT_NE(limit.find("20"), std::string::npos) << limit;
    EXPECT_EQ(limit.find("%%"), std::string::npos) << limit;
}

TEST(Translate, ShowingGoesToTheOverlayOrTheMessageKit) {
    Speaker s("en");
    std::vector<std::pair<std::string, int>> shown;
    std::vector<std::string> overlay;
    core::translate_display(s.game).scr_mensaje = [&](Game&, const std::string& text, int kind) {
        shown.emplace_back(text, kind);
    };
    core::hooks(s.game).scr_cargar = [&](Game&, const std::string& text) {
        overlay.push_back(text);
    };
    const std::string wait = s.t("aguarde", "Wait a moment");
    // The fourth argument asks for showing and the fifth picks the kind. Neither 2 nor 0 shows
    // anything, so a test for "not zero" in place of "equal to 1" would fail here.
    EXPECT_EQ(core::getTranslate(s.game, "aguarde", "Wait a moment", 2), wait);
    EXPECT_EQ(core::getTranslate(s.game, "aguarde", "Wait a moment", 0, 1), wait);
    EXPECT_TRUE(shown.empty() && overlay.empty()) << "shown without show = 1";
    // Kind 4 goes to the overlay and kind 2 to the message kit. The call that leaves the kind out
    // arrives at the kit as kind 3, which is why `shown` ends with {wait, 3}.
    core::getTranslate(s.game, "aguarde", "Wait a moment", 1, 4);
    core::getTranslate(s.game, "aguarde", "Wait a moment", 1, 2);
    core::getTranslate(s.game, "aguarde", "Wait a moment", 1);
    EXPECT_EQ(overlay, std::vector<std::string>{wait});
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{wait, 2}, {wait, 3}}));
}

TEST(Translate, PicturesWithWordsShowTheSpanishFrameOnlyInSpanish) {
    for (const auto& [device, frame] :
         std::vector<std::pair<std::string, int>>{{"es", 0}, {"en", 1}, {"de", 1}, {"ja", 1}}) {
        Speaker s(device);
        auto picture = s.game.world().create<obj_picture>(0, 0);
        // Starts on a frame that is neither 0 nor 1, so each device has to cause a real change.
        picture->image_index = 3;
        core::set_image(*picture, 1);
        EXPECT_EQ(picture->image_index, frame) << device;
    }
}

TEST(Translate, TestModeNamesTheFirstKeyThatLacksALanguage) {
    const Value full = {{"es", "a"}, {"en", "a"}, {"pt", "a"}, {"fr", "a"},
                        {"it", "a"}, {"de", "a"}, {"nl", "a"}, {"pl", "a"}};
    Value partial = full;
    partial.erase("nl");
    // The result is the key, a slash and the language. "c" has no texts at all, but "b" comes
    // before it and is the one named. An empty string means that nothing is missing.
    EXPECT_EQ(core::first_missing_text(Value{{"a", full}, {"b", partial}, {"c", Value()}}), "b/nl");
    EXPECT_EQ(core::first_missing_text(Value{{"a", full}}), "");
    EXPECT_EQ(core::first_missing_text(shipped_texts()), "");
}

TEST(LoadingTips, SpanishDevicesGetSpanishTipsOthersEnglish) {
    for (const auto& [device, spanish] :
         std::vector<std::pair<std::string, bool>>{{"es", true}, {"en", false}, {"ja", false}}) {
        Speaker s(device);
        auto tip = s.game.world().create<core::obj_frases>(180, 294);
        const auto& list = spanish ? core::spanish_tips() : core::english_tips();
        EXPECT_EQ(tip->texts, list) << device;
        // One less than the forty tips, so it is the last index of the list and not its length.
        EXPECT_EQ(tip->cantidad, 39);
        EXPECT_NE(std::find(list.begin(), list.end(), tip->texto), list.end()) << device;
        EXPECT_EQ(s.lines.back(), "INFO: Cantidad de frases: 39 ");
    }
}

TEST(LoadingTips, EveryTipCanBeChosen) {
    Speaker s("en");
    std::set<std::string> seen;
    // Stops once all forty have been seen. With even draws, the chance that some tip is still
    // unseen after 2000 tries is far below one in a billion, so a failure points to a tip that
    // can't be drawn, such as the first or last of the list.
    for (int i = 0; i < 2000 && seen.size() < 40; ++i)
        seen.insert(s.game.world().create<core::obj_frases>(0, 0)->texto);
    EXPECT_EQ(seen.size(), 40u);
}

}  // namespace
}  // namespace lf::test
