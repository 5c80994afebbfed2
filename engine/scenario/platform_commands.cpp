/*
 * Registers script commands whose lambdas check their words and pass the request on to the
 * Platform or its device. A returned text is an error that makes ScriptRunner stop the script;
 * nullopt lets it go on. The lambdas hold the Platform by reference, so it must outlive the
 * runner's use of them.
 */
#include "engine/scenario/platform_commands.h"

#include "platform/root/platform.h"

namespace lf {

void add_platform_commands(ScriptRunner& runner, Platform& platform) {
    runner.add_command("network",
                       [&](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1 || (a[0] != "on" && a[0] != "off"))
                               return "network needs on or off";
                           platform.device().set_network(a[0] == "on");
                           return std::nullopt;
                       });
    runner.add_command("answer",
                       [&](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.empty()) return "answer needs yes, no or a text";
                           std::string text;
                           // The runner has already split the line at blanks; joining with single
                           // blanks turns answer blue car back into the one text "blue car".
                           for (size_t i = 0; i < a.size(); ++i)
                               text += (i ? " " : "") + a[i];
                           platform.device().dialogs().script_answer(text);
                           return std::nullopt;
                       });
    runner.add_command("screenshot",
                       [&](const std::vector<std::string>& a) -> std::optional<std::string> {
                           if (a.size() != 1) return "screenshot needs a file name";
                           std::string error;
                           if (!platform.screenshot(a[0], error)) return error;
                           return std::nullopt;
                       });
}

}  // namespace lf
