// The support ticket as a player writes it in the two text dialogs and as the chat webhook
// receives it: the length and address rules, the escaped JSON body, a receiver that fails, no
// network, and the button gone after eight tickets.
#include "core/translate.h"
#include "platform/root/platform.h"
#include "tests/game/panels/panels_rig.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/support_ticket.h"

namespace lf::test {
namespace {

// Both constants satisfy the length and address rules, so tests about sending are not stopped by
// the checks on the text.
constexpr const char* kTicket = "The song list does not load";  // 27 characters
constexpr const char* kMail = "ana@mail.com";

// Drives the support button through its two dialogs, first the ticket and then the address. The
// dialogs belong to the phone's device, so answers are given there instead of by pointer.
struct Support : PanelsRig {
    Ref<ui::obj_consulta> button;

    void SetUp() override {
        button = game.world().create<ui::obj_consulta>(180, 600, 0);
        frames(40);
    }
    Dialogs& dialogs() { return game.platform().device().dialogs(); }
    // The title of the dialog now open, or "" when none is.
    std::string open_dialog() {
        const Dialog* d = dialogs().current();
        return d ? d->title : "";
    }
    // Answers the dialog open now; confirm = false is a cancel. The two frames let the game take
    // the answer and open the next dialog, so open_dialog() is up to date on return.
    void answer(const std::string& text, bool confirm = true) {
        const Dialog* d = dialogs().current();
        ASSERT_NE(d, nullptr) << "no dialog open for " << text;
        dialogs().answer(d->id, confirm, text);
        frames(2);
    }
    std::string asks(const char* key) { return core::getTranslate(game, key); }
    // Does not look at which dialog is open: if the ticket is refused, the second answer goes to
    // the dialog that asks for the ticket again.
    void write_ticket(const std::string& ticket, const std::string& mail) {
        tap(*button);
        answer(ticket);
        answer(mail);
    }
};

TEST_F(Support, TicketsOfElevenTo499CharactersAreTaken) {
    const struct {
        size_t length;
        const char* character;
        bool taken;
    } cases[] = {{10, "a", false},  {11, "a", true},  {499, "a", true},
                 {500, "a", false}, {10, "ñ", false}, {11, "ñ", true}};  // characters, not bytes
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " x " + c.character);
        tap(*button);
        EXPECT_EQ(open_dialog(), asks("descr_informar_problem"));
        std::string ticket;
        for (size_t i = 0; i < c.length; ++i)
            ticket += c.character;
        answer(ticket);
        // The title tells the outcome: a taken ticket moves on to the address, a refused one
        // brings the question back.
        EXPECT_EQ(open_dialog(), asks(c.taken ? "mail_contacto" : "sugeren_invalid"));
        EXPECT_EQ(button->ticket_valido, c.taken);
        // Cancels whichever dialog followed, so the next case starts from the button.
        answer("", false);
        EXPECT_EQ(open_dialog(), "");
    }
}

TEST_F(Support, AddressesOfNineTo39CharactersWithAnAtAndADotAreTaken) {
    const struct {
        std::string mail;
        bool taken;
    } cases[] = {
        {"a@b.cdef", false},                      // 8
        {"a@b.cdefg", true},                      // 9
        {"a@b.c" + std::string(34, 'x'), true},   // 39
        {"a@b.c" + std::string(35, 'x'), false},  // 40
        {"ana @mail.com", false},                 // a blank
        {"ana@mailcom", false},                   // no dot
        {"ana.mail.com", false},                  // no at
    };
    size_t posts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mail);
        write_ticket(kTicket, c.mail);
        if (c.taken) {
            // The expected total rises only for a taken address, and the check at the loop's end
            // compares it in both branches, so a refused address that was posted anyway fails
            // there.
            wait_for_posts(++posts);
            EXPECT_EQ(open_dialog(), "");
            // Lets the loader with the sent message go before the next case taps the button.
            frames(70);
        } else {
            EXPECT_EQ(open_dialog(), asks("introd_mail_valid"));
            answer("", false);
        }
        EXPECT_EQ(sink.posts().size(), posts);
    }
}

TEST_F(Support, AnEmptyAnswerAsksAgainAndACancelStartsOver) {
    tap(*button);
    // Confirming an empty text is not a cancel: it counts as an invalid ticket and the question
    // returns.
    answer("");
    EXPECT_EQ(open_dialog(), asks("sugeren_invalid"));
    answer(kTicket);
    answer("");
    EXPECT_EQ(open_dialog(), asks("introd_mail_valid"));
    answer("", false);
    // The text to send is built up step by step; the ticket part is already in it when the address
    // is asked for.
    EXPECT_EQ(button->txt_a_enviar, std::string("\nTicket: ") + kTicket)
        << "cancelling the address keeps the ticket";
    tap(*button);
    EXPECT_EQ(button->txt_a_enviar, "") << "the next tap starts over";
    EXPECT_FALSE(button->ticket_valido);
}

TEST_F(Support, TheWebhookGetsEscapedJsonAndTheLogNeverTheAddress) {
    // Holds the three characters the chat treats as markup, and quotes, which matter to JSON.
    write_ticket("<b>Help</b> & <!channel> the \"song\" stops", kMail);
    EXPECT_TRUE(game.world().exists<ui::obj_cargando>()) << "the loader waits for the webhook";
    wait_for_posts(1);
    const auto posts = sink.posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].content_type, "application/json");
    // Parsing without exceptions turns a broken body into a discarded value, so the check below
    // fails with the raw body printed instead of throwing.
    const Value body = Value::parse(posts[0].body, nullptr, false);
    ASSERT_TRUE(body.is_object() && body.size() == 1 && body["text"].is_string()) << posts[0].body;
    const std::string text = body["text"];
    // Just the end is compared; whatever precedes " Message: " is left open. Each &, < and > is
    // escaped once, so < gives &lt; and not &amp;lt;. The quotes come back plain because parsing
    // has undone their JSON escape.
    const std::string tail =
        " Message: \nTicket: &lt;b&gt;Help&lt;/b&gt; &amp; &lt;!channel&gt; the \"song\" "
        "stops\nMail: "
        "ana@mail.com";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(stored("sugerencias"), 1);
    auto loader = game.world().first<ui::obj_cargando>();
    ASSERT_TRUE(loader);
    // The same loader that waited now carries the sent message, and it goes away by itself within
    // the next 65 frames.
    EXPECT_EQ(loader->texto, asks("ticket_enviado"));
    frames(65);
    EXPECT_FALSE(game.world().exists<ui::obj_cargando>());
    EXPECT_TRUE(logged("Enviando ticket:"));
    // The log says a ticket is being sent but holds neither the player's address nor the
    // webhook's.
    EXPECT_FALSE(logged(kMail));
    EXPECT_FALSE(logged(sink.url()));
}

TEST_F(Support, AFailingReceiverOrNoNetworkIsToldAndNotCounted) {
    sink.set_status(500);
    write_ticket(kTicket, kMail);
    wait_for_posts(1);
    // The count rises on a successful reply, not on sending, so a failed ticket does not use up
    // one of the eight.
    EXPECT_EQ(stored("sugerencias"), 0);
    EXPECT_FALSE(game.world().exists<ui::obj_cargando>());
    auto box = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt, asks("ticket_no_enviado"));
    frames(20);
    ASSERT_TRUE(box->boton_ok);
    // Closes the first message, so the box found in the second half is the new one about the
    // network.
    tap(*box->boton_ok);
    frames(30);

    game.platform().device().set_network(false);
    write_ticket(kTicket, kMail);
    frames(5);
    // The one post is the failed one from before; without a network the ticket stops before the
    // webhook.
    EXPECT_EQ(sink.posts().size(), 1u) << "nothing more is posted";
    EXPECT_EQ(stored("sugerencias"), 0);
    EXPECT_FALSE(game.world().exists<ui::obj_cargando>());
    box = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt, asks("necesita_online"));
}

TEST_F(Support, TheEighthTicketIsSentAndThenTheButtonIsGone) {
    // Seven sent already, so this ticket is the last one allowed and brings the count to 8.
    store("sugerencias", 7);
    write_ticket(kTicket, kMail);
    wait_for_posts(1);
    EXPECT_EQ(stored("sugerencias"), 8);
    frames(70);
    EXPECT_TRUE(button.exists()) << "it stays until it is made again";
    // The limit is applied when a button is created: at 8 the creation yields an empty Ref, while
    // the button already on screen is left alone.
    EXPECT_FALSE(game.world().create<ui::obj_consulta>(180, 600, 0));
}

}  // namespace
}  // namespace lf::test
