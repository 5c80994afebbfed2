#pragma once
// In-game modal dialogs: a message, a yes/no question or a text input. Opening one returns its
// id at once; the reply arrives later as an AsyncKind::Dialog event {id, status, result, type}.
// Dialogs stack: the oldest open one is shown and answered first. A headless run answers a
// dialog nobody answers after a bounded time, so no wait lasts forever.
#include <deque>
#include <optional>
#include <string>

#include "platform/async_event.h"

namespace lf {

enum class DialogKind { Message, Question, TextInput };

struct Dialog {
    int id = 0;
    DialogKind kind = DialogKind::Message;
    std::string title;     // text input only
    std::string text;      // the message, the question, or the text typed so far
    double shown_at = -1;  // when it reached the front; -1 until then
};

struct DialogPolicy {
    // Answer given to a dialog left unanswered for auto_answer_seconds; <= 0 seconds: never.
    std::string auto_answer = "no";
    double auto_answer_seconds = 0;
};

class Dialogs {
  public:
    Dialogs(AsyncQueue& queue, DialogPolicy policy) : queue_(queue), policy_(std::move(policy)) {}

    int show_message(std::string text);
    int ask_question(std::string text);
    int ask_text(std::string title, std::string initial_text);

    // The dialog to draw and route input to, or null when none is open.
    const Dialog* current() const { return open_.empty() ? nullptr : &open_.front(); }
    size_t open_count() const { return open_.size(); }
    // Replaces the typed text of an open text input (the app's key routing).
    bool set_text(int id, std::string text);
    // Answers an open dialog: yes/confirm or no/cancel; text is a text input's result.
    // False when no dialog with that id is open.
    bool answer(int id, bool yes, const std::string& text);
    // Queues an answer ("yes", "no" or a text) for the next dialog, given on the next update.
    void script_answer(std::string answer) { scripted_.push_back(std::move(answer)); }
    size_t scripted_count() const { return scripted_.size(); }

    void update(double now);
    // Ids for other device replies, from the same sequence so they never collide.
    int next_id() { return next_id_++; }

  private:
    int open(DialogKind kind, std::string title, std::string text);
    void answer_with(const std::string& scripted);

    AsyncQueue& queue_;
    DialogPolicy policy_;
    std::deque<Dialog> open_;
    std::deque<std::string> scripted_;
    int next_id_ = 1;
};

}  // namespace lf
