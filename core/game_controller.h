#pragma once
// The persistent holder of the online tables and of the playing song stream, present in
// every room for the whole run.
#include <optional>

#include "engine/instance.h"
#include "platform/audio/audio_types.h"

namespace lf::core {

class obj_gameController : public Instance {
  public:
    LF_OBJECT(obj_gameController)
    void on_create() override;
    void on_step() override;  // testing_keys.cpp
    void on_room_end() override;

    std::optional<AssetId> stream_id;  // a stream made from a song file
    int stream = 0;
    int reintentos = 0;
    // Tournament entry prices by tournament kind, from the configuration.
    double torneos_precio_entrada_0 = 3, torneos_precio_entrada_1 = 2, torneos_precio_entrada_2 = 1;
    void visit_fields(FieldVisitor& v) override {
        Instance::visit_fields(v);
        v.visit("reintentos", reintentos) &&
            v.visit("torneos_precio_entrada_0", torneos_precio_entrada_0) &&
            v.visit("torneos_precio_entrada_1", torneos_precio_entrada_1) &&
            v.visit("torneos_precio_entrada_2", torneos_precio_entrada_2);
    }
};

}  // namespace lf::core
