#pragma once
// The loading tip shown while a song is prepared: one of 40 tips in Spanish on a Spanish
// device, else in English, chosen at creation and drawn under the loading animation.
#include <string>
#include <vector>

#include "engine/instance.h"

namespace lf::core {

const std::vector<std::string>& spanish_tips();
const std::vector<std::string>& english_tips();

class obj_frases : public Instance {
  public:
    LF_OBJECT(obj_frases)
    void on_create() override;
    void on_draw() override;

    std::vector<std::string> texts;
    int cantidad = -1;
    std::string texto;
};

}  // namespace lf::core
