#pragma once
// A headless game whose web-API controller talks to a FakeServer on 127.0.0.1, with every
// log line kept, and a plain caller object for the callbacks to run in.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/czoapi.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/fake_server/fake_server.h"

namespace lf::test {

inline constexpr const char* kPassword = "test-pw1";

class obj_caller : public Instance {
  public:
    LF_OBJECT(obj_caller)
};

// A loopback port where nothing listens: requests to it fail on the network.
int closed_port();

class Rig {
  public:
    // Runs before the first room opens (files the controller reads at its creation).
    using Prepare = std::function<void(Game&, const std::filesystem::path& save_dir)>;
    explicit Rig(std::vector<std::string> overrides = {}, const Prepare& prepare = {});
    ~Rig();

    Game& game() { return game_; }
    FakeServer& server() { return server_; }
    core::obj_czoapi& controller();
    Ref<obj_caller> make_caller();
    // Steps frames until done() holds, at most `limit`; false when it never did.
    bool step_until(const std::function<bool()>& done, int limit = 120);
    // The requests the server received at an API endpoint ("user/private").
    std::vector<LoggedRequest> received(const std::string& endpoint) const;
    // Sets the player record's server token.
    void sign_in(const Value& token);
    std::string base() const { return server_.base_url(); }

    std::vector<std::string> lines;

  private:
    FakeServer server_;
    std::filesystem::path save_dir_;
    Game game_;
};

}  // namespace lf::test
