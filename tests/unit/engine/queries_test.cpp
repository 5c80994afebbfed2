// Queries by class walk per-class buckets: these check that the buckets hold exactly the live
// instances of their class and its descendants, in creation order, through creation and
// destruction during a walk and through room changes, and that handles never outlive their
// instance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "trace.h"

namespace lf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A mix-in that is not an instance: queries reach it across the hierarchy.
class Tagged {
  public:
    virtual ~Tagged() = default;
    int tag_value = 7;
};

class obj_plain : public Instance {
  public:
    LF_OBJECT(obj_plain)
};

class obj_tagged_child : public obj_tracer_child, public Tagged {
  public:
    LF_OBJECT(obj_tagged_child)
};

// Same name as its parent: name look-ups see both, class look-ups tell them apart.
class obj_unnamed_child : public obj_plain {};

template <class T>
std::vector<InstanceId> ids(World& w) {
    std::vector<InstanceId> out;
    for (const auto& r : w.every<T>())
        out.push_back(r.id());
    return out;
}

template <class T>
std::vector<InstanceId> walked(World& w) {
    std::vector<InstanceId> out;
    w.with<T>([&](T& t) { out.push_back(t.id()); });
    return out;
}

struct QueriesTest : ::testing::Test {
    Game g;
    void SetUp() override {
        add_room(g, "room_a");
        add_room(g, "room_b");
        g.start("room_a");
    }
};

// Each class's query lists it and its descendants in creation order, whether the class was
// first asked for before or after its instances were made.
TEST_F(QueriesTest, EachClassSeesItselfAndItsDescendantsInCreationOrder) {
    for (bool asked_first : {true, false}) {
        Game game;
        add_room(game, "room_a");
        game.start("room_a");
        World& w = game.world();
        if (asked_first) {
            EXPECT_EQ(w.count<obj_tracer>() + w.count<obj_tracer_child>() + w.count<Tagged>() +
                          w.count<obj_plain>() + w.count<Instance>(),
                      0);
            EXPECT_FALSE(w.first_named("obj_plain").exists());
        }
        std::vector<InstanceId> all, tracers, children, tagged, plain;
        const auto made = [&](InstanceId id, std::initializer_list<std::vector<InstanceId>*> in) {
            all.push_back(id);
            for (auto* list : in)
                list->push_back(id);
        };
        made(w.create<obj_tagged_child>(0, 0).id(), {&tracers, &children, &tagged});
        made(w.create<obj_plain>(0, 0).id(), {&plain});
        made(w.create<obj_tracer_child>(0, 0).id(), {&tracers, &children});
        made(w.create<obj_tracer>(0, 0).id(), {&tracers});
        made(w.create<obj_unnamed_child>(0, 0).id(), {&plain});
        made(w.create<obj_tagged_child>(0, 0).id(), {&tracers, &children, &tagged});
        SCOPED_TRACE(asked_first ? "asked before" : "asked after");
        EXPECT_EQ(ids<Instance>(w), all);
        EXPECT_EQ(ids<obj_tracer>(w), tracers);
        EXPECT_EQ(ids<obj_tracer_child>(w), children);
        EXPECT_EQ(ids<obj_plain>(w), plain);
        EXPECT_EQ(w.count<obj_unnamed_child>(), 1);
        ASSERT_EQ(ids<Tagged>(w), tagged);
        EXPECT_EQ(w.first<Tagged>()->tag_value, 7);
        EXPECT_EQ(w.first<obj_tracer_child>().id(), children[0]);
        EXPECT_EQ(w.first_named("obj_plain").id(), plain[0]);
        EXPECT_EQ(w.first_named("obj_tracer").id(), tracers[2]);  // its children have own names
    }
}

// Made during a walk: not visited by it, but at once in its class's queries, and in the
// next walk in creation order. Destroyed during a walk: skipped, and gone from every query.
TEST_F(QueriesTest, AWalkKeepsItsSnapshotWhileQueriesSeeTheWorldAsItIs) {
    World& w = g.world();
    auto a = w.create<obj_tracer>(0, 0);
    auto b = w.create<obj_tracer_child>(1, 0);
    auto c = w.create<obj_tracer>(2, 0);
    std::vector<InstanceId> visited, newcomers;
    w.with<obj_tracer>([&](obj_tracer& t) {
        visited.push_back(t.id());
        if (t.id() != a.id()) return;
        b->destroy();
        newcomers.push_back(w.create<obj_tracer_child>(3, 0).id());
        newcomers.push_back(w.create<obj_tracer>(4, 0).id());
        // asked for inside the walk, a class never asked for before
        EXPECT_EQ(w.count<obj_tracer_child>(), 1);
        EXPECT_EQ(w.first<obj_tracer_child>().id(), newcomers[0]);
        EXPECT_EQ(w.count<obj_tracer>(), 4);
    });
    EXPECT_THAT(visited, ElementsAre(a.id(), c.id()));
    EXPECT_THAT(walked<obj_tracer>(w), ElementsAre(a.id(), c.id(), newcomers[0], newcomers[1]));
    EXPECT_THAT(ids<obj_tracer_child>(w), ElementsAre(newcomers[0]));
    EXPECT_FALSE(b.exists());
    // the freed instance must not linger in any bucket (the sanitizer build catches a read)
    g.step();
    EXPECT_EQ(w.count<Instance>(), 4);
}

TEST_F(QueriesTest, ARoomChangeEmptiesTheBucketsOfAllButThePersistent) {
    World& w = g.world();
    auto kept = w.create<obj_tracer_child>(0, 0);
    kept->persistent = true;
    auto gone = w.create<obj_tracer>(0, 0);
    auto named_gone = w.create<obj_plain>(0, 0);
    EXPECT_EQ(w.count<obj_tracer>(), 2);
    EXPECT_TRUE(w.first_named("obj_plain").exists());
    w.room_goto("room_b");
    g.step();
    EXPECT_FALSE(gone.exists());
    EXPECT_FALSE(named_gone.exists());
    auto fresh = w.create<obj_tracer>(0, 0);
    EXPECT_THAT(ids<obj_tracer>(w), ElementsAre(kept.id(), fresh.id()));
    EXPECT_THAT(ids<obj_tracer_child>(w), ElementsAre(kept.id()));
    EXPECT_THAT(ids<obj_plain>(w), IsEmpty());
    EXPECT_FALSE(w.first_named("obj_plain").exists());
}

// A handle read after its instance died reads as null, even once the memory and the world's
// slot for it serve other instances; looking its id up again finds nothing either.
TEST_F(QueriesTest, ADeadHandleStaysNullWhileItsSlotServesOthers) {
    World& w = g.world();
    auto destroyed = w.create<obj_tracer>(0, 0);
    auto left_behind = w.create<obj_tracer_child>(0, 0);
    Ref<Instance> as_base = destroyed;
    Ref<Tagged> tagged = w.create<obj_tagged_child>(0, 0).as<Tagged>();
    ASSERT_TRUE(tagged.exists());
    destroyed->destroy();
    tagged.as<Instance>()->destroy();
    w.room_goto("room_b");
    g.step();
    std::vector<Ref<obj_tracer>> newcomers;
    for (int i = 0; i < 10; ++i)
        newcomers.push_back(w.create<obj_tracer>(0, 0));
    for (const Ref<Instance>& dead :
         {Ref<Instance>(destroyed), as_base, Ref<Instance>(left_behind)}) {
        EXPECT_EQ(dead.get(), nullptr) << dead.id();
        EXPECT_FALSE(Ref<Instance>(&w, dead.id()).exists()) << dead.id();
        EXPECT_FALSE(dead.as<obj_tracer>().exists()) << dead.id();
    }
    EXPECT_FALSE(tagged.exists());
    EXPECT_THROW(left_behind->x = 1, DeadInstanceError);
    // a handle made from an id binds to the live instance, as its own class or a base
    const Ref<Instance> by_id(&w, newcomers[3].id());
    EXPECT_EQ(by_id.get(), newcomers[3].get());
    EXPECT_EQ(by_id.as<obj_tracer>(), newcomers[3]);
    EXPECT_FALSE(Ref<obj_tracer_child>(&w, newcomers[3].id()).exists());
    EXPECT_EQ(newcomers[3]->ref<obj_tracer>().get(), newcomers[3].get());
}

TEST_F(QueriesTest, AControllerHeldByHandleIsLookedForAgainOnlyOnceItIsGone) {
    World& w = g.world();
    Ref<obj_tracer> held;
    EXPECT_FALSE(w.controller(held).exists());
    auto first = w.create<obj_tracer>(0, 0);
    auto second = w.create<obj_tracer>(0, 0);
    EXPECT_EQ(w.controller(held), first);
    first->destroy();
    EXPECT_EQ(w.controller(held), second);
    EXPECT_EQ(held, second);
}

}  // namespace
}  // namespace lf::test
