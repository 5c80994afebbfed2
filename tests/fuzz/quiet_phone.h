#pragma once
// A headless game over a save area of its own that drops its log lines (fuzzing makes many),
// made once per process and kept for every input.
#include <string>
#include <utility>

#include "core/print.h"
#include "tests/support/phone/phone.h"

namespace lf::fuzz {

class QuietPhone : public test::Phone {
  public:
    explicit QuietPhone(const std::string& name, test::PhoneOptions options = {})
        : Phone(name, std::move(options)) {
        core::set_debug_output(game(), [](const std::string&) {});
    }
};

}  // namespace lf::fuzz
