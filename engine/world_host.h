#pragma once
// What the world asks of the game that owns it: the sprites, the log and the crash handler.
// The Game is the one host; the world reaches it through this, below the game's own header.
#include <string>

#include "engine/ref.h"
#include "platform/log.h"
#include "platform/sprite_info.h"

namespace lf {

// What escaped a handler: the crash handler writes it down, then the run ends.
struct UnhandledError {
    std::string message;
    std::string object;  // the object whose handler threw
    std::string event;
    InstanceId instance = kNoInstance;
};

class WorldHost {
  public:
    virtual SpriteCatalog& sprites() = 0;
    virtual void log(LogLevel level, const std::string& message) = 0;
    virtual void report_unhandled(const UnhandledError& error) = 0;

  protected:
    ~WorldHost() = default;
};

}  // namespace lf
