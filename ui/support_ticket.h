#pragma once
// The support button: a screen button that takes a ticket in two text dialogs (the problem,
// then a contact address) and posts it to the support webhook. The ticket is counted and
// confirmed only once the webhook has taken it; offline nothing is sent and the player is told
// that it needs the network. After eight tickets the button no longer appears.
//
// The player's texts go into the webhook body through the JSON library, with the chat markup
// characters escaped; the contact address never reaches the log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/button.h"

namespace lf::ui {

inline constexpr int kMaxTickets = 8;

// 11 to 499 characters.
bool ticket_text_valid(std::string_view text);
// 9 to 39 characters with an "@" and a "." and no blank.
bool ticket_mail_valid(std::string_view text);
// "&", "<" and ">" as the chat service's entities, so a ticket cannot mention or format.
std::string escape_chat_markup(std::string_view text);

class obj_consulta : public obj_parent_botones {
  public:
    LF_OBJECT(obj_consulta)
    void on_create() override;
    void on_click() override;
    void on_alarm(int index) override;
    void on_async(const AsyncEvent& event) override;
    void left_pressed(bool playSound = true) override;

    bool ticket_valido = false;
    bool mail_valido = false;
    std::string email_contacto;
    std::string txt_a_enviar;
    int cant_sugerencias = 0;
    std::optional<int> msg;

  private:
    void reset_ticket();
    void ask(const char* key, const char* english);
    void take_answer(const std::string& answer);
    void send();
    void sent(bool ok);

    std::optional<int64_t> posting_;
};

}  // namespace lf::ui
