// The display panel's questions: which record to change, which view it acts on, and its two
// values, asked one after the other through the device's text input. An answer that is not a
// number, or a cancelled question, ends the chain and changes nothing more.
#include <string>

#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/display_panel.h"

namespace lf::ui {

namespace {

// Prompts offer whole numbers because parse_prompt_int accepts nothing else; 1279.6 is offered as
// 1280.
std::string whole_text(double v) {
    return std::to_string(static_cast<long long>(std::llround(v)));
}

const char* view_title(const PanelParam& p) {
    return p.valueType == "camera" ? "Cual camara" : "Cual View";
}

}  // namespace

// Queues the questions and asks the first; an unknown index leaves a running chain alone. For a
// record with a valueType, the answers 1, 640 and 360 set cualView to 1 and then call setter(640,
// 360).
void obj_gui_menu::ask_values(size_t index) {
    if (index >= parametros.size()) return;
    chain_.clear();
    const PanelParam& p = parametros[index];
    if (const std::string why = p.unavailable ? p.unavailable() : ""; !why.empty())
        return cancel_chain(p.propName + ": " + why);
    // The view comes first, so cualView is already set when the value questions call the getter.
    if (!parametros[index].valueType.empty()) chain_.push_back({PanelAsk::Kind::View, index, 0});
    chain_.push_back({PanelAsk::Kind::Value, index, 0});
    chain_.push_back({PanelAsk::Kind::Value, index, 1});
    ask_next();
}

// Asks the front question but leaves it queued; take_answer removes it. An empty queue ends the
// chain here.
void obj_gui_menu::ask_next() {
    if (chain_.empty()) return;
    const PanelAsk& ask = chain_.front();
    Dialogs& dialogs = game().platform().device().dialogs();
    if (ask.kind == PanelAsk::Kind::Record) {
        dialog_ = dialogs.ask_text("Cual modificar?", std::to_string(seleccionado));
        return;
    }
    const PanelParam& p = parametros[ask.param];
    if (ask.kind == PanelAsk::Kind::View) {
        dialog_ = dialogs.ask_text(view_title(p), std::to_string(cualView));
        return;
    }
    core::print(game(), 1, "Already values: " + values_text(ask.param));
    const auto now = p.getter();
    dialog_ =
        dialogs.ask_text(p.propName + " - " + p.labels[static_cast<size_t>(ask.component)] + ":",
                         whole_text(now[static_cast<size_t>(ask.component)]));
}

void obj_gui_menu::on_async(const AsyncEvent& event) {
    if (event.kind != AsyncKind::Dialog || !dialog_ || !event.data.is_object()) return;
    const Value id = event.data.value("id", Value());
    // Answers to other dialogs arrive through the same event, so only the id kept in dialog_ is
    // accepted.
    if (!id.is_number_integer() || id.get<int>() != *dialog_) return;
    // Cleared before the answer is taken, since take_answer may open the next question and store
    // its id here.
    dialog_.reset();
    const Value result = event.data.value("result", Value(""));
    // A result that is not text becomes an empty answer, which parse_prompt_int refuses.
    take_answer(result.is_string() ? result.get<std::string>() : "");
}

void obj_gui_menu::take_answer(const std::string& typed) {
    if (chain_.empty()) return;
    // Copied, because pop_front destroys the element.
    const PanelAsk ask = chain_.front();
    chain_.pop_front();
    const auto n = parse_prompt_int(typed);
    if (ask.kind == PanelAsk::Kind::Record) {
        if (n && *n >= 0 && static_cast<size_t>(*n) < parametros.size()) {
            seleccionado = *n;
            // Starts a new chain for the chosen record, so this branch must not fall through to
            // ask_next.
            ask_values(static_cast<size_t>(*n));
        } else {
            core::print(game(), 1, "SELECCION ERRONEA: " + (n ? std::to_string(*n) : typed));
        }
        return;
    }
    const PanelParam& p = parametros[ask.param];
    if (ask.kind == PanelAsk::Kind::View) {
        if (!n || *n < 0 || *n >= kViewCount)
            return cancel_chain(std::string(view_title(p)) + ": not a view number");
        // Takes effect at once and stays even if a later value is refused.
        cualView = *n;
    } else {
        if (!n) return cancel_chain(p.propName + ": not a number, nothing changed");
        typed_[static_cast<size_t>(ask.component)] = *n;
        // The setter waits for the second value, so a chain that stops earlier never applies half
        // a pair.
        if (ask.component == 1) p.setter(typed_[0], typed_[1]);
    }
    ask_next();
}

void obj_gui_menu::cancel_chain(const std::string& why) {
    chain_.clear();
    core::print(game(), 1, why);
}

}  // namespace lf::ui
