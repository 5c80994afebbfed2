// One frame of the runtime with 1,000 instances that have step and draw handlers.
#include <benchmark/benchmark.h>

#include "engine/game.h"

namespace {

class obj_mover : public lf::Instance {
  public:
    LF_OBJECT(obj_mover)
    double speed = 1;
    double drawn = 0;
    void on_step() override {
        y += speed;
        if (y > 840) y = 0;
    }
    void on_draw() override { drawn += x + y; }
};

void BM_FrameWith1000Instances(benchmark::State& state) {
    lf::Game game;
    lf::RoomDef room;
    room.name = "room_bench";
    game.rooms().add(room);
    game.start("room_bench");
    for (int i = 0; i < 1000; ++i)
        game.world().create<obj_mover>(i % 360, i % 840, i % 7,
                                       [i](obj_mover& m) { m.speed = 1 + i % 3; });
    for (auto _ : state)
        game.step();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.counters["instances"] = 1000;
}
BENCHMARK(BM_FrameWith1000Instances)->Unit(benchmark::kMicrosecond);

}  // namespace
