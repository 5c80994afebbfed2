#pragma once
// The web-API operations that the core and the room controller call: the locale after the
// account creation, a new push token, and the background account creation at room start.
namespace lf {
class Game;
}

namespace lf::social {

void register_czoapi_hooks(Game& game);

}  // namespace lf::social
