// List builders: which caption shows, the entries' places and records, the preparation hook,
// and the notification list that builds itself as it is made.
#include "ui/list_builder.h"
#include "core/core_globals.h"
#include "families_fixture.h"

namespace lf::test {
namespace {

using ListBuilderTest = FamiliesTest;

struct Caption {
    const char* texto_1;
    const char* texto_2;
    int cantidad;
    const char* shown;
};

// texto_2 is used when cantidad is zero or less and texto_2 has text; otherwise texto_1 is used,
// even if blank. So -1 counts as empty, and a list of 2 with a blank header shows nothing rather
// than "Nothing here".
TEST_F(ListBuilderTest, TheEmptyTextReplacesTheHeaderOnlyWhileTheListIsEmpty) {
    const Caption cases[] = {
        {"Friends", "No friends yet", 0, "No friends yet"},
        {"Friends", "No friends yet", 3, "Friends"},
        {"Friends", "No friends yet", -1, "No friends yet"},
        {"Friends", "", 0, "Friends"},
        {"", "Nothing here", 2, ""},
        {"", "", 0, ""},
    };
    // One builder serves all the rows, which works because caption() answers from the fields as
    // they are at the call.
    auto builder = game.world().create<ui::obj_parent_crea_botones>(20, 200, 0);
    for (const Caption& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texto_1 << "/" << c.texto_2 << "/" << c.cantidad);
        builder->texto_1 = c.texto_1;
        builder->texto_2 = c.texto_2;
        builder->cantidad = c.cantidad;
        EXPECT_EQ(builder->caption(), c.shown);
    }
}

TEST_F(ListBuilderTest, TheFriendBuildersCaptionsAndTheRequestCount) {
    // This builder departs from the rule above: its caption keeps the header with the count in
    // brackets whether or not there are requests, and follows cantidad as it changes.
    auto requests = game.world().create<ui::obj_crea_botones_aceptar_amigos>(0, 0, 0);
    EXPECT_EQ(requests->caption(), "solicitudes_amistad (0)") << "the count shows when empty";
    requests->cantidad = 3;
    EXPECT_EQ(requests->caption(), "solicitudes_amistad (3)");
    auto friends = game.world().create<ui::obj_muestra_amigos>(0, 0, 0);
    EXPECT_EQ(friends->caption(), "no_tienes_amigos");
    friends->cantidad = 2;
    EXPECT_EQ(friends->caption(), "amigos");
    auto recent = game.world().create<ui::obj_crea_botones_ultimos_conectados>(0, 0, 0);
    EXPECT_EQ(recent->caption(), "conocer_personas");
}

// An entry that keeps a text member of its record and finishes itself.
class obj_test_entrada : public obj_test_boton, public ui::ListEntry {
  public:
    LF_OBJECT(obj_test_entrada)
    bool set_member(const std::string& name, const Value& value) override {
        // A false result says that the member was not taken. A record's escalaBoton is turned down
        // here, and the test below finds its number in the field of that name instead.
        if (name != "_title" || !value.is_string()) return false;
        _title = value.get<std::string>();
        return true;
    }
    // finished becomes true only if the title is already in place, so it also proves that the
    // record is applied before this hook runs.
    void setCustomValues() override { finished = !_title.empty(); }
    std::string _title;
    bool finished = false;
};

TEST_F(ListBuilderTest, EntriesAreMadeOneStepApartWithTheirRecordsAndTheSharedTextRecords) {
    auto builder = game.world().create<ui::obj_parent_crea_botones>(40, 100, -5);
    builder->cual_objeto = ui::entry_kind<obj_test_entrada>("spr_boton_menu");
    builder->cantidad = 3;
    // marginYY is left unset on purpose: the build fills it with the entry sprite's height. The
    // entries then step by (4, 56), so the third stands at (48, 212).
    builder->marginXX = 4;
    // Two records for three entries. The third is still built, just without a title, so a short
    // array must not stop the build or be read past its end.
    builder->botonParams =
        Value::array({Value{{"_title", "one"}, {"escalaBoton", 2}}, Value{{"_title", "two"}}});
    builder->event_user(ui::kBuildListEvent);
    EXPECT_EQ(lines_with("Preparando variables obj_parent_crea_botones"), 1);
    ASSERT_TRUE(builder->marginYY);
    EXPECT_DOUBLE_EQ(*builder->marginYY, 56) << "the entry sprite's height";

    // The checks by index rely on the entries coming back in the order they were made.
    auto entries = game.world().every<obj_test_entrada>();
    ASSERT_EQ(entries.size(), 3u);
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(entries[i]->x, 40 + 4.0 * i);
        EXPECT_DOUBLE_EQ(entries[i]->y, 100 + 56.0 * i);
        EXPECT_DOUBLE_EQ(entries[i]->depth, -5);
        EXPECT_TRUE(entries[i]->textParams && entries[i]->titleParams);
    }
    EXPECT_EQ(entries[0]->_title, "one");
    EXPECT_DOUBLE_EQ(entries[0]->escalaBoton, 2) << "numbers go into the fields of that name";
    EXPECT_EQ(entries[1]->_title, "two");
    EXPECT_TRUE(entries[1]->finished);
    EXPECT_FALSE(entries[2]->finished) << "no record for the third";
    EXPECT_EQ(lines_with("_title => one"), 1);
}

TEST_F(ListBuilderTest, ABuilderWithoutAnEntryKindBuildsNothingAndSaysSo) {
    auto builder = game.world().create<ui::obj_parent_crea_botones>(0, 0, 0);
    builder->cantidad = 2;
    // Turning this off leaves out textParams alone. titleParams is still made, although with no
    // entry kind the build produces no entries and logs a line instead.
    builder->mustUseText = false;
    builder->event_user(ui::kBuildListEvent);
    EXPECT_FALSE(builder->textParams);
    EXPECT_TRUE(builder->titleParams);
    EXPECT_EQ(lines_with("has 2 entries and no entry kind"), 1);
}

TEST_F(ListBuilderTest, TheNotificationListBuildsAsItIsMadeABalloonAndTenPixelsApart) {
    // The records must be in the globals before the list is created, since creation is when it
    // reads them and builds.
    core::globals(game).userNotifications =
        Value::array({Value{{"_title", "a"}}, Value{{"_title", "b"}}});
    // The entry kind has to be given in the creation callback. The list builds itself while it is
    // being made, so setting cual_objeto on the returned reference would come too late. No build
    // event is sent here, unlike for the plain builder.
    auto list = game.world().create<ui::obj_crea_botones_notificaciones>(
        180, 150, 0, [](ui::obj_parent_crea_botones& b) {
            b.cual_objeto = ui::entry_kind<obj_test_entrada>("spr_globo_notificacion");
        });
    auto entries = game.world().every<obj_test_entrada>();
    ASSERT_EQ(entries.size(), 2u);
    // The step is the entry sprite's height of 96 plus a gap of 10, so 106 pixels.
    EXPECT_DOUBLE_EQ(entries[1]->y - entries[0]->y, 96 + 10);
    EXPECT_EQ(entries[1]->_title, "b");
    EXPECT_EQ(list->caption(), "");

    // With an empty array cantidad becomes 0, and the caption changes from blank to the "none"
    // text. No entry kind is given, and none is needed as there is nothing to build.
    core::globals(game).userNotifications = Value::array();
    auto empty = game.world().create<ui::obj_crea_botones_notificaciones>(180, 150, 0);
    EXPECT_EQ(empty->cantidad, 0);
    EXPECT_EQ(empty->caption(), "no_tienes_notificaciones");
}

}  // namespace
}  // namespace lf::test
