/*
 * Takes a support ticket through a chain of asynchronous answers. A click opens the first dialog;
 * each answer returns through on_async(), is checked in take_answer() and leads to the next
 * question or to send(). Two ids tie the answers to their requests: msg for the open dialog and
 * posting_ for the running post. The HTTP result ends in sent(), which counts the ticket on
 * success and leaves the loader up until an alarm closes it. The collected text is cleared on
 * every way out of send(), so a failed ticket has to be typed again.
 */
#include "ui/support_ticket.h"

#include "core/error_report.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/device/toasts.h"
#include "platform/root/platform.h"
#include "ui/keyboard_text.h"
#include "ui/loading.h"
#include "ui/messages.h"

namespace lf::ui {

namespace {

constexpr int kConfirmedAlarm = 0;
constexpr double kConfirmedFrames = 60;
constexpr double kPressedSupportScale = 0.9;
constexpr const char* kMailMark = "\nMail: ";

// Plain comparisons work for any char value, including the negative bytes UTF-8 text can hold,
// which std::isspace does not accept.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The ticket as the log may show it: everything before the contact address.
std::string without_mail(const std::string& ticket) {
    // The last mark is the one take_answer() added: an accepted address has no newline, so it
    // cannot contain the mark, while the player's own text may. Without a mark rfind gives npos
    // and the whole text is returned.
    return ticket.substr(0, ticket.rfind(kMailMark));
}

}  // namespace

bool ticket_text_valid(std::string_view text) {
    // Counts characters, not bytes: eleven "ñ" take 22 bytes but count as 11 and pass.
    const std::size_t n = utf8_length(text);
    return n >= 11 && n <= 499;
}

bool ticket_mail_valid(std::string_view text) {
    const std::size_t n = utf8_length(text);
    if (n < 9 || n > 39) return false;
    for (char c : text)
        if (is_blank(c)) return false;
    return text.find('@') != std::string_view::npos && text.find('.') != std::string_view::npos;
}

// One pass over the source, so the ampersand of an entity already written is never escaped again.
// Separate replacements would have to treat "&" first.
std::string escape_chat_markup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// [SECTION] the button ----------------------------------------------------------------------

void obj_consulta::on_create() {
    if (auto spr = game().sprites().find("spr_boton_soporte")) sprite_index = *spr;
    obj_parent_botones::on_create();
    click_gui = 1;
    Game& g = game();
    cant_sugerencias = core::int_or_zero(core::getUserValue(g, "sugerencias", 0));
    // With 7 tickets stored the button still appears; with 8 it destroys itself, and the return
    // keeps the tween and texts from being set up on it.
    if (cant_sugerencias >= kMaxTickets) {
        destroy();
        return;
    }
    image_xscale = image_yscale = 0;
    core::create_animation(*this, 0.5, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    TextParams& title = activeTitle();
    title._text = core::getTranslate(g, "contacto");
    // White, right of the headset icon.
    title._xx = 15;
    title._yy = -9;
    title._colorText = kWhite;
    title._font = 0;
    title._halign = title._valign = 1;
    title._xscale = title._yscale = 0.42;
    TextParams& text = activeText();
    text._text = core::getTranslate(g, "envianos_mensaje");
    text._xx = 15;
    text._yy = 11;
    text._colorText = kWhite;
    text._font = 2;
    text._halign = text._valign = 1;
    text._xscale = text._yscale = 0.34;
    reset_ticket();
}

void obj_consulta::left_pressed(bool playSound) {
    obj_parent_botones::left_pressed(playSound);
    // The base decides whether the press counts; the scale changes only if it set _pressed.
    if (_pressed == 1) applyScale(kPressedSupportScale);
}

void obj_consulta::reset_ticket() {
    ticket_valido = false;
    mail_valido = false;
    email_contacto.clear();
    txt_a_enviar.clear();
}

void obj_consulta::on_click() {
    if (posting_) return;  // one ticket at a time
    // Drops what an earlier, cancelled round left behind, so a new ticket always starts with the
    // first question.
    reset_ticket();
    ask("descr_informar_problem",
        "Do you have a problem? Tell us what's going on below && we'll try to solve it as soon "
        "as possible. Thank you very much!");
}

void obj_consulta::ask(const char* key, const char* english) {
    Game& g = game();
    // Overwrites the stored id, so an answer to an earlier dialog no longer matches and is
    // ignored.
    msg = g.platform().device().dialogs().ask_text(core::getTranslate(g, key, english), "");
}

// [SECTION] the dialogs' answers ------------------------------------------------------------

void obj_consulta::on_async(const AsyncEvent& event) {
    obj_parent_botones::on_async(event);
    if (!event.data.is_object()) return;
    const Value id = event.data.value("id", Value());
    if (!id.is_number_integer()) return;
    if (event.kind == AsyncKind::Http && posting_ && id.get<int64_t>() == *posting_) {
        const bool done = core::number_or_zero(event.data.value("status", Value())) == 0;
        const double http = core::number_or_zero(event.data.value("http_status", Value()));
        // Success needs status 0 and a code from 200 to 299: 204 counts as taken, 302 and 500 do
        // not.
        sent(done && http >= 200 && http < 300);
        return;
    }
    if (event.kind != AsyncKind::Dialog || !msg || id.get<int64_t>() != *msg) return;
    // Cleared before take_answer(), which may open the next dialog and store its id in msg;
    // clearing afterwards would lose that id and its answer.
    msg.reset();
    if (event.data.value("status", false) != true) return;  // cancelled: nothing changes
    const Value result = event.data.value("result", Value(""));
    take_answer(result.is_string() ? result.get<std::string>() : "");
}

// The two flags tell which question the answer belongs to: with ticket_valido false it is the
// problem, after that the address. A bad or empty answer repeats the same question, so "no
// funciona" (11 characters) moves on and "no va" asks again.
void obj_consulta::take_answer(const std::string& answer) {
    if (answer.empty()) {
        if (!ticket_valido)
            ask("sugeren_invalid", "Invalid suggestion, send suggestion");
        else if (!mail_valido)
            ask("introd_mail_valid", "Enter a valid email address");
        else
            reset_ticket();
        return;
    }
    if (!ticket_valido) {
        if (!ticket_text_valid(answer))
            return ask("sugeren_invalid", "Invalid suggestion, send suggestion");
        ticket_valido = true;
        txt_a_enviar += "\nTicket: " + answer;
        return ask("mail_contacto", "Contact mail");
    }
    if (mail_valido) return;
    if (!ticket_mail_valid(answer)) return ask("introd_mail_valid", "Enter a valid email address");
    mail_valido = true;
    email_contacto = answer;
    txt_a_enviar += kMailMark + answer;
    send();
}

// [SECTION] sending -------------------------------------------------------------------------

void obj_consulta::send() {
    Game& g = game();
    const std::string url = core::webhook_url(g, core::kSupportChannel);
    if (!core::scr_os_is_network_connected(g)) {
        core::getTranslate(g, "necesita_online", "Connect to the internet to use this function", 1,
                           kShowBox);
        reset_ticket();
        return;
    }
    if (url.empty()) {
        core::print(g, 2, "support ticket: the setting support_webhook_url is empty; not sent");
        // No post is running here, so sent() finds posting_ empty and shows the failure without
        // closing a loader.
        sent(false);
        reset_ticket();
        return;
    }
    core::print(g, 1, "Enviando ticket:", without_mail(txt_a_enviar));
    // Escaping is applied to the finished message, so it covers the player's texts as well as
    // whatever slack_message() adds.
    const std::string message = escape_chat_markup(core::slack_message(g, txt_a_enviar));
    const HttpHeaders headers = {{"Accept", "application/json"},
                                 {"Content-Type", "application/json"}};
    posting_ = g.platform().http().request("POST", url, headers, core::slack_body(message));
    scr_cargar(g, std::nullopt, false, "", this);
    // Must stay after the message is built, since it empties txt_a_enviar. From here posting_
    // alone marks the ticket as under way.
    reset_ticket();
}

// Ends a post or a refused attempt. Clearing posting_ lets on_click() take a new ticket; whether
// it was set is remembered first, because only a real post has opened the loader.
void obj_consulta::sent(bool ok) {
    Game& g = game();
    const bool waited = posting_.has_value();
    posting_.reset();
    if (!ok) {
        if (waited) scr_descargar(g);
        core::print(g, 2, "support ticket: the webhook did not take it");
        core::getTranslate(g, "ticket_no_enviado", "The ticket could not be sent, try again later",
                           1, kShowBox);
        return;
    }
    // The count is read again instead of using the member, so the stored value is the one raised.
    cant_sugerencias = core::int_or_zero(core::getUserValue(g, "sugerencias", 0)) + 1;
    core::setUserValue(g, "sugerencias", cant_sugerencias);
    if (auto loader = world().first<obj_cargando>())
        loader->texto = core::getTranslate(g, "ticket_enviado", "Ticket sent");
    // The loader stays 60 frames with the confirmation text, then on_alarm() closes it.
    alarm[kConfirmedAlarm] = kConfirmedFrames;
}

void obj_consulta::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index == kConfirmedAlarm) scr_descargar(game());
}

}  // namespace lf::ui
