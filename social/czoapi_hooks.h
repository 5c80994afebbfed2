#pragma once
// The web-API operations that the core calls after the background account creation and on a
// new push token, registered with start-up.
namespace lf {
class Game;
}

namespace lf::social {

void register_czoapi_hooks(Game& game);

}  // namespace lf::social
