/*
 * Feeds hand-made SDL events to route_to_dialog and checks what an open dialog takes for itself,
 * what it answers and what is left for the game. Results are read in two places: the AsyncQueue
 * that receives the replies, and Dialogs::current(), which is null once nothing is open. The
 * mapping from window to canvas is passed in as a function, so no window is needed.
 */
#include "platform/device/dialog_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace lf {
namespace {

// Window and canvas coincide here, so a click at a button's canvas centre lands on that button.
const WindowToCanvas kSame = [](double x, double y) { return std::optional(std::pair{x, y}); };
// An empty result marks every click as lying outside the canvas, whatever its coordinates.
const WindowToCanvas kLetterbox = [](double, double) {
    return std::optional<std::pair<double, double>>();
};

SDL_Event click_at(double x, double y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = int(x), e.button.y = int(y);
    return e;
}

SDL_Event key_down(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most size - 1 bytes into a zeroed event, so even a text that is cut still ends in
    // a zero byte.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

double centre_x(const DialogBox& b) {
    return b.x + b.w / 2;
}
double centre_y(const DialogBox& b) {
    return b.y + b.h / 2;
}

TEST(DialogInput, ClicksAndKeysAnswerTheOpenQuestion) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool answered;
        bool yes;
    };
    Dialog question;
    question.kind = DialogKind::Question;
    // The boxes come from a Dialog with only its kind set, so the click cases hold as long as the
    // layout does not depend on the text or id.
    const DialogButtons b = dialog_buttons(question);
    ASSERT_TRUE(b.has_no);
    const Case cases[] = {
        {"yes button", click_at(centre_x(b.yes), centre_y(b.yes)), true, true},
        {"no button", click_at(centre_x(b.no), centre_y(b.no)), true, false},
        {"beside the buttons", click_at(5, 5), false, false},
        {"enter", key_down(SDLK_RETURN), true, true},
        {"escape", key_down(SDLK_ESCAPE), true, false},
        {"back", key_down(SDLK_AC_BACK), true, false},
        {"another key", key_down(SDLK_a), false, false},
    };
    for (const Case& c : cases) {
        AsyncQueue queue;
        Dialogs dialogs(queue, {});
        dialogs.ask_question("Exit?");
        // The result is true for unanswered cases too: an open dialog swallows the click at (5, 5)
        // and the A key.
        EXPECT_TRUE(route_to_dialog(dialogs, c.event, kSame)) << c.what;
        auto replies = queue.take();
        ASSERT_EQ(replies.size(), c.answered ? 1u : 0u) << c.what;
        if (c.answered) {
            EXPECT_EQ(replies[0].data["status"], c.yes) << c.what;
        }
        EXPECT_EQ(dialogs.current() == nullptr, c.answered) << c.what;
    }
}

TEST(DialogInput, TypingEditsATextInputByWholeCharacters) {
    AsyncQueue queue;
    Dialogs dialogs(queue, {});
    dialogs.ask_text("Name", "");
    // Backspace must remove both bytes of the last letter, taking five bytes down to three.
    // Removing one byte would leave a stray \xC3 at the end.
    for (const SDL_Event& e : {typed("a"), typed("\xC3\xA9"), typed("\xC3\xB1"),
                               key_down(SDLK_BACKSPACE), key_down(SDLK_RETURN)})
        EXPECT_TRUE(route_to_dialog(dialogs, e, kSame));
    auto replies = queue.take();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].data["result"], "a\xC3\xA9");
}

TEST(DialogInput, EventsReachTheGameOnlyWithoutADialog) {
    AsyncQueue queue;
    Dialogs dialogs(queue, {});
    EXPECT_FALSE(route_to_dialog(dialogs, key_down(SDLK_RETURN), kSame));
    dialogs.show_message("Hi");
    // A click outside the canvas is swallowed and leaves the message open.
    EXPECT_TRUE(route_to_dialog(dialogs, click_at(0, 0), kLetterbox));
    EXPECT_NE(dialogs.current(), nullptr);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quit passes through even though the message is still open.
    EXPECT_FALSE(route_to_dialog(dialogs, quit, kSame));
}

}  // namespace
}  // namespace lf
