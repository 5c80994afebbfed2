#pragma once
// A scenario script's host for a Game that a test has set up itself: a frame is one step, and
// the script's printed lines are dropped.
#include <string>

#include "engine/game.h"
#include "engine/scenario/script.h"

namespace lf::test {

class GameHost : public ScriptHost {
  public:
    explicit GameHost(Game& game) : game_(game) {}
    Game& game() override { return game_; }
    void step() override { game_.step(); }
    void print(const std::string&) override {}

  private:
    Game& game_;
};

}  // namespace lf::test
