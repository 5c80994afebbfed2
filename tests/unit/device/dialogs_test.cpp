/*
 * Drives Dialogs without any input events, through scripted answers, a time bound and direct calls
 * to answer. Opening a dialog returns its id, and the reply reaches the AsyncQueue later with that
 * same id. Time is whatever number the test hands to update, so no test waits on a real clock.
 */
#include "platform/device/dialogs.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

// Moves the data out of the taken events and checks on the way that each came from a dialog.
std::vector<Value> drain(AsyncQueue& queue) {
    std::vector<Value> out;
    for (auto& e : queue.take()) {
        EXPECT_EQ(e.kind, AsyncKind::Dialog);
        out.push_back(std::move(e.data));
    }
    return out;
}

TEST(Dialogs, ScriptedAnswersByKind) {
    struct Case {
        DialogKind kind;
        std::string scripted;
        bool status;
        std::string result;
    };
    // "yes" and "no" act as words of command, not as text: on a text input "yes" confirms the
    // initial text and "no" cancels with an empty result, while other words become the typed text.
    // A question counts everything except "yes" as no, and a message reports true even for "no".
    const Case cases[] = {
        {DialogKind::Question, "yes", true, ""},
        {DialogKind::Question, "no", false, ""},
        {DialogKind::Question, "maybe", false, ""},
        {DialogKind::TextInput, "yes", true, "initial"},
        {DialogKind::TextInput, "no", false, ""},
        {DialogKind::TextInput, "hello world", true, "hello world"},
        {DialogKind::Message, "no", true, ""},
        {DialogKind::Message, "yes", true, ""},
    };
    for (const auto& c : cases) {
        AsyncQueue queue;
        Dialogs dialogs(queue, {});
        int id = c.kind == DialogKind::Question    ? dialogs.ask_question("Exit?")
                 : c.kind == DialogKind::TextInput ? dialogs.ask_text("Name", "initial")
                                                   : dialogs.show_message("Hi");
        // Only stores the answer; the update below applies it to the open dialog.
        dialogs.script_answer(c.scripted);
        EXPECT_TRUE(queue.empty()) << "a reply must wait for the update";
        dialogs.update(0);
        auto replies = drain(queue);
        ASSERT_EQ(replies.size(), 1u) << c.scripted;
        EXPECT_EQ(replies[0]["id"], id);
        EXPECT_EQ(replies[0]["status"], c.status) << c.scripted;
        EXPECT_EQ(replies[0]["result"], c.result) << c.scripted;
        EXPECT_EQ(dialogs.current(), nullptr);
    }
}

TEST(Dialogs, ScriptedAnswersWaitForTheNextDialogAndGoInOrder) {
    AsyncQueue queue;
    Dialogs dialogs(queue, {});
    dialogs.script_answer("no");
    dialogs.script_answer("yes");
    dialogs.update(0);
    EXPECT_EQ(dialogs.scripted_count(), 2u) << "no dialog open: nothing is used up";
    int first = dialogs.ask_question("first");
    int second = dialogs.ask_question("second");
    EXPECT_NE(first, second);
    ASSERT_NE(dialogs.current(), nullptr);
    // The dialog opened first stays in front, so it gets the first scripted answer, "no", and the
    // second dialog gets "yes".
    EXPECT_EQ(dialogs.current()->id, first);
    dialogs.update(0);
    dialogs.update(0);
    auto replies = drain(queue);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0]["id"], first);
    EXPECT_EQ(replies[0]["status"], false);
    EXPECT_EQ(replies[1]["id"], second);
    EXPECT_EQ(replies[1]["status"], true);
}

TEST(Dialogs, UnansweredDialogIsAnsweredAfterTheBound) {
    AsyncQueue queue;
    // The default answer is "no", given once a dialog has been in front for 5.
    Dialogs dialogs(queue, {"no", 5});
    dialogs.update(100);
    int id = dialogs.ask_text("Mail", "x");
    dialogs.update(101);  // reaches the front here: the bound counts from now
    // 4.9 after reaching the front at 101, just short of the bound; 106 meets it exactly and is
    // enough.
    dialogs.update(105.9);
    EXPECT_TRUE(queue.empty());
    dialogs.update(106);
    auto replies = drain(queue);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["id"], id);
    EXPECT_EQ(replies[0]["status"], false);
}

TEST(Dialogs, WithoutBoundADialogWaitsForTheAnswer) {
    AsyncQueue queue;
    // A bound of 0 means no bound, so the default "no" is not used even at 1e6.
    Dialogs dialogs(queue, {"no", 0});
    int id = dialogs.ask_text("Ticket", "");
    dialogs.update(0);
    dialogs.update(1e6);
    EXPECT_TRUE(queue.empty());
    // Changes the text of the open dialog without sending a reply.
    EXPECT_TRUE(dialogs.set_text(id, "typed"));
    EXPECT_EQ(dialogs.current()->text, "typed");
    // An id that belongs to no open dialog is refused and leaves the real one open.
    EXPECT_FALSE(dialogs.answer(id + 100, true, ""));
    EXPECT_TRUE(dialogs.answer(id, true, "typed"));
    // The first answer closed the dialog, so its id is no longer known and no second reply is
    // queued.
    EXPECT_FALSE(dialogs.answer(id, true, "again")) << "answered once only";
    auto replies = drain(queue);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["result"], "typed");
    EXPECT_EQ(replies[0]["type"], "text");
}

TEST(Dialogs, AnswerCanReachADialogBehindTheFront) {
    AsyncQueue queue;
    Dialogs dialogs(queue, {});
    int a = dialogs.show_message("a");
    int b = dialogs.ask_question("b");
    EXPECT_FALSE(dialogs.set_text(b, "x")) << "only a text input takes typed text";
    // Answering by id does not need the dialog to be in front: b closes, while a stays current and
    // is the only one left open.
    EXPECT_TRUE(dialogs.answer(b, true, ""));
    EXPECT_EQ(dialogs.current()->id, a);
    EXPECT_EQ(dialogs.open_count(), 1u);
}

}  // namespace
}  // namespace lf
