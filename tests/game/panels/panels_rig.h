#pragma once
// A phone on the home room with a chat webhook of its own for support tickets, driven frame by
// frame through the input path; its log, analytics and device answers are at hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "tests/support/phone/phone.h"
#include "tests/support/webhook_sink/webhook_sink.h"

namespace lf::test {

class PanelsRig : public ::testing::Test {
  protected:
    PanelsRig();

    void tap(double x, double y);
    void tap(const Instance& inst) { tap(inst.x, inst.y); }
    void frames(int n) { game.run_frames(n); }
    // Steps until the sink holds `count` posts (bounded).
    void wait_for_posts(size_t count);
    // The names of the analytics events so far, with their parameters after a blank.
    std::vector<std::string> events();
    bool logged(const std::string& text) const;
    double stored(const std::string& key);
    void store(const std::string& key, double value);

    WebhookSink sink;
    Phone phone;
    Game& game;
    std::vector<std::string> log;
};

}  // namespace lf::test
