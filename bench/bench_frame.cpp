// One frame of the runtime with 1,000 instances that have step and draw handlers, and the
// cost of the instance queries when other classes fill the world.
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

class obj_bystander : public lf::Instance {
  public:
    LF_OBJECT(obj_bystander)
};

class obj_sought : public lf::Instance {
  public:
    LF_OBJECT(obj_sought)
    int visits = 0;
};

constexpr int kSought = 8;

// A started game holding `others` bystanders, then kSought instances of the class asked for:
// the sought come last, where a scan of every instance finds them latest.
struct QueryWorld {
    lf::Game game;
    explicit QueryWorld(int others) {
        lf::RoomDef room;
        room.name = "room_bench";
        game.rooms().add(room);
        game.start("room_bench");
        for (int i = 0; i < others; ++i)
            game.world().create<obj_bystander>(i % 360, i % 840);
        for (int i = 0; i < kSought; ++i)
            game.world().create<obj_sought>(i, i);
    }
};

void BM_FirstAmongOthers(benchmark::State& state) {
    QueryWorld q(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(q.game.world().first<obj_sought>().get());
    state.counters["others"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FirstAmongOthers)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

void BM_WithAmongOthers(benchmark::State& state) {
    QueryWorld q(static_cast<int>(state.range(0)));
    for (auto _ : state)
        q.game.world().with<obj_sought>([](obj_sought& s) { ++s.visits; });
    state.counters["others"] = static_cast<double>(state.range(0));
    state.counters["visited"] = kSought;
}
BENCHMARK(BM_WithAmongOthers)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace
