/*
 * Holds open dialogs in open_, oldest first, and turns each reply into an event on queue_. The
 * public openers go through open(), which appends; update() works on the front dialog alone, by
 * way of answer_with() and answer(). answer() also takes the id of a dialog further back, and it
 * is where a dialog leaves open_. Scripted and timed replies happen only inside update(), so it
 * has to be called repeatedly with a rising clock.
 */
#include "platform/device/dialogs.h"

#include <algorithm>

namespace lf {

namespace {

const char* kind_name(DialogKind kind) {
    switch (kind) {
        case DialogKind::Message:
            return "message";
        case DialogKind::Question:
            return "question";
        case DialogKind::TextInput:
            return "text";
    }
    return "message";
}

}  // namespace

int Dialogs::show_message(std::string text) {
    return open(DialogKind::Message, "", std::move(text));
}

int Dialogs::ask_question(std::string text) {
    return open(DialogKind::Question, "", std::move(text));
}

int Dialogs::ask_text(std::string title, std::string initial_text) {
    return open(DialogKind::TextInput, std::move(title), std::move(initial_text));
}

int Dialogs::open(DialogKind kind, std::string title, std::string text) {
    Dialog dialog;
    dialog.id = next_id();
    dialog.kind = kind;
    dialog.title = std::move(title);
    dialog.text = std::move(text);
    open_.push_back(std::move(dialog));
    return open_.back().id;
}

bool Dialogs::set_text(int id, std::string text) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](auto& d) { return d.id == id; });
    if (it == open_.end() || it->kind != DialogKind::TextInput) return false;
    it->text = std::move(text);
    return true;
}

bool Dialogs::answer(int id, bool yes, const std::string& text) {
    auto it = std::find_if(open_.begin(), open_.end(), [&](auto& d) { return d.id == id; });
    if (it == open_.end()) return false;
    // A message has only OK; a cancelled text input hands back nothing.
    bool status = it->kind == DialogKind::Message || yes;
    // Copied before the erase below, since answer_with() may pass the dialog's own text by
    // reference.
    std::string result = it->kind == DialogKind::TextInput && status ? text : "";
    queue_.push(
        AsyncKind::Dialog,
        Value{{"type", kind_name(it->kind)}, {"id", id}, {"status", status}, {"result", result}});
    open_.erase(it);
    return true;
}

// "yes" confirms (a text input keeps its text), "no" declines or cancels, any other text is
// typed into a text input and confirmed, and declines a question.
void Dialogs::answer_with(const std::string& scripted) {
    // open_ must not be empty here; update() checks that first.
    const Dialog& d = open_.front();
    if (scripted == "yes") {
        answer(d.id, true, d.text);
    } else if (scripted == "no") {
        answer(d.id, false, "");
    } else {
        answer(d.id, d.kind != DialogKind::Question, scripted);
    }
}

void Dialogs::update(double now) {
    if (open_.empty()) return;
    // A scripted reply goes ahead of the timer, one per update, and stays queued while no dialog
    // is open.
    if (!scripted_.empty()) {
        std::string next = std::move(scripted_.front());
        scripted_.pop_front();
        answer_with(next);
        return;
    }
    Dialog& front = open_.front();
    // The wait runs from this first stamp: with a limit of 5 and a stamp of 10, the first update
    // at 15 or later answers.
    if (front.shown_at < 0) front.shown_at = now;
    if (policy_.auto_answer_seconds > 0 && now - front.shown_at >= policy_.auto_answer_seconds) {
        answer_with(policy_.auto_answer);
    }
}

}  // namespace lf
